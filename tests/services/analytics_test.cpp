// The analytics events: one GET each with exactly `event` and `api_key`, the event text a JSON
// array written by a real writer, sent only when the host and key are set.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/game_fixture.h"

namespace {

// Boots the game over a fake HTTP service and reads back the analytics requests its root object
// sends. A request is taken apart as a receiving server would do it, its envelope is checked in
// one shared place, and the single JSON event inside goes to the test, which compares it with the
// game's fields. Every test starts with a host and a key set. Where a test depends on the answer
// to a request, it has to advance the clock after sending.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Turns "a%20b+c" into "a b c". A percent sign without two characters after it is copied as it
// stands; two that do not start with a hex digit make stoi throw, so the input is expected to be
// properly encoded.
std::string percent_decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else if (text[i] == '+') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

// The request as a server sees it: path and decoded query variables.
struct Seen {
  std::string base;
  // A multimap keeps repeated names, so a value that leaked out as a second api_key shows up as a
  // count of 2.
  std::multimap<std::string, std::string> query;
};
// Splits at the separators first and decodes afterwards. In the other order an encoded "&" or "="
// inside a value would be taken for a separator.
Seen decode(const HttpRequest& request) {
  const std::string url = Http::full_url(request);
  Seen seen;
  const size_t q = url.find('?');
  seen.base = url.substr(0, q);
  std::string rest = q == std::string::npos ? "" : url.substr(q + 1);
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    const std::string pair = rest.substr(0, amp);
    // Only the first "=" divides the pair; later ones stay in the value.
    const size_t eq = pair.find('=');
    seen.query.emplace(percent_decode(pair.substr(0, eq)),
                       eq == std::string::npos ? "" : percent_decode(pair.substr(eq + 1)));
    rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
  }
  return seen;
}

class AnalyticsTest : public GameFixture {
protected:
  AnalyticsTest() : GameFixture({.folder = "vp_analytics"}) {}
  void SetUp() override {
    // The base set-up runs first because the settings written below belong to the services it
    // provides.
    GameFixture::SetUp();
    services().settings.set("analytics_host", "events.example.test");
    services().settings.set("analytics_key", kKey);
  }
  // The cast is unchecked and relies on the fixture having installed a FakeHttp.
  FakeHttp& http() { return static_cast<FakeHttp&>(*services().http); }
  // Other traffic of the game is filtered out by path, and the order of sending is kept, so the
  // back of the list is the newest event.
  std::vector<HttpRequest> events() const {
    std::vector<HttpRequest> out;
    for (const FakeHttp::Sent& s : static_cast<FakeHttp&>(*services().http).sent())
      if (s.request.url.find("/httpapi") != std::string::npos) out.push_back(s.request);
    return out;
  }
  // The last event sent: checks the request's shape and returns its one object.
  nlohmann::json last_event(std::string* raw = nullptr) {
    std::vector<HttpRequest> sent = events();
    EXPECT_FALSE(sent.empty());
    // A function that returns a value cannot use ASSERT, so each failure that would make the next
    // step invalid is recorded and answered with an empty result.
    if (sent.empty()) return {};
    EXPECT_EQ(sent.back().method, HttpRequest::Method::Get);
    Seen seen = decode(sent.back());
    EXPECT_EQ(seen.base, "https://events.example.test/httpapi");
    EXPECT_EQ(seen.query.size(), 2u);
    EXPECT_EQ(seen.query.count("event"), 1u);
    EXPECT_EQ(seen.query.count("api_key"), 1u);
    if (seen.query.count("api_key")) {
      EXPECT_EQ(seen.query.find("api_key")->second, kKey);
    }
    const std::string text = seen.query.count("event") ? seen.query.find("event")->second : "";
    if (raw) *raw = text;
    // With exceptions off, malformed text yields a discarded value that is no array, so it fails
    // the check below with the text in the message.
    nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
    EXPECT_TRUE(array.is_array() && array.size() == 1) << text;
    if (!array.is_array() || array.size() != 1) return {};
    EXPECT_EQ(array[0].size(), 6u);
    return array[0];
  }
};

TEST_F(AnalyticsTest, NothingIsSentWithoutHostOrKey) {
  for (const char* cleared : {"analytics_host", "analytics_key"}) {
    services().settings.set("analytics_host", "events.example.test");
    services().settings.set("analytics_key", kKey);
    // Both settings were just restored, so each round lacks exactly one of them.
    services().settings.set(cleared, "");
    const size_t before = http().sent().size();
    // Boots only in the first round. The count was taken before it, so the summary of the start
    // itself is covered too.
    if (!root) boot_normal();
    root->COLLECT_DATA_n_SEND_AMPLITUDE();
    root->SEND_AMPLITUDE_GAMEPLAY_SELECTED();
    root->SEND_AMPLITUDE_TOURNAMENT_DATA();
    for (size_t i = before; i < http().sent().size(); ++i)
      EXPECT_EQ(http().sent()[i].request.url.find("/httpapi"), std::string::npos) << cleared;
  }
}

TEST_F(AnalyticsTest, StartSummaryAndItsNumbers) {
  boot_normal();
  std::string raw;
  nlohmann::json e = last_event(&raw);  // the normal start's summary
  EXPECT_EQ(e["event_type"], "See_you_soon_Poker");
  EXPECT_EQ(e["platform"], "Web");
  EXPECT_EQ(e["user_id"], root->GLB_User_ID);
  ASSERT_TRUE(e["time"].is_number_integer());
  EXPECT_GE(e["time"].get<int64_t>(), static_cast<int64_t>(start_ms));
  EXPECT_LE(e["time"].get<int64_t>(), static_cast<int64_t>(services().clock->now_ms()));
  const nlohmann::json& p = e["user_properties"];
  EXPECT_EQ(p.size(), 21u);
  // No session length exists yet at the start, and it is sent as null rather than 0.
  EXPECT_TRUE(p["timespan_session"].is_null());
  EXPECT_EQ(p["Time_Away"], 0);
  EXPECT_EQ(p["CurrentVersion"], "1.4.0");
  EXPECT_EQ(p["Last_day_play"], 5);
  // A large number such as the time, written with an exponent, would contain "e+".
  EXPECT_EQ(raw.find("e+"), std::string::npos) << raw;

  // Cash with a fraction keeps it; whole numbers carry neither ".0" nor an exponent.
  struct Case {
    double cash;
    const char* text;
  };
  // The comma after the whole numbers is part of the match, so "1800.0" would not pass for "1800".
  for (Case c :
       {Case{1800.5, "\"coins\":1800.5"}, Case{1800, "\"coins\":1800,"}, Case{54000000, "\"coins\":54000000,"}}) {
    root->GLB_CASH_AMOUNT = c.cash;
    root->GLB_Timeplayed_Session = 12;
    root->COLLECT_DATA_n_SEND_AMPLITUDE();
    nlohmann::json summary = last_event(&raw);
    EXPECT_NE(raw.find(c.text), std::string::npos) << raw;
    EXPECT_TRUE(summary["user_properties"]["timespan_session"].is_number_integer()) << raw;
  }
}

TEST_F(AnalyticsTest, GrantFlagClearsOnlyWhenASummaryCompletes) {
  boot_normal();
  advance(200);  // the start-up summary completes first
  root->GLB_Stats_IAP_purchased = 1;
  http().answer_status = 0;  // offline: the flag stays
  root->COLLECT_DATA_n_SEND_AMPLITUDE();
  // The event is read before the clock moves, so this shows what was sent, independently of the
  // answer.
  EXPECT_EQ(last_event()["user_properties"]["IAP_purchased"], 1);
  advance(200);
  EXPECT_EQ(root->GLB_Stats_IAP_purchased, 1);
  http().answer_status = 200;
  root->COLLECT_DATA_n_SEND_AMPLITUDE();
  EXPECT_EQ(last_event()["user_properties"]["IAP_purchased"], 1);
  advance(200);
  // Cleared only now, after a send that was answered with 200; the next summary must therefore
  // report 0.
  EXPECT_EQ(root->GLB_Stats_IAP_purchased, 0);
  root->COLLECT_DATA_n_SEND_AMPLITUDE();
  EXPECT_EQ(last_event()["user_properties"]["IAP_purchased"], 0);
}

TEST_F(AnalyticsTest, GameModeNamesTheOpenedVariantWithThree) {
  boot_normal();
  for (const char* variant : {"DEUCES_WILD", "TOURNAMENT", "LUCKY_CLOVER_GAME"}) {
    const size_t before = events().size();
    // One variant goes through the real button, to show that opening the play screen sends the
    // event; the others set the field and call the sender directly.
    if (std::string(variant) == "DEUCES_WILD") {
      tap("popup_gameplay_selector/UI_box/btn_deuces_wild");  // the play screen opens
      advance(500);
    } else {
      root->GLB_GAMEPLAY_SELECTED = variant;
      root->SEND_AMPLITUDE_GAMEPLAY_SELECTED();
    }
    EXPECT_EQ(events().size(), before + 1) << variant;
    nlohmann::json e = last_event();
    EXPECT_EQ(e["event_type"], "gamemode_type");
    const nlohmann::json& p = e["user_properties"];
    EXPECT_EQ(p.size(), 22u);
    // For TOURNAMENT the key G_TOURNAMENT must be 3 and the remaining 21 must be 0.
    for (const auto& [key, value] : p.items()) EXPECT_EQ(value, key == std::string("G_") + variant ? 3 : 0) << key;
  }
}

TEST_F(AnalyticsTest, TournamentStanding) {
  boot_normal();
  root->GLB_TOURNAMENT_RANK_PLAYER = 7;
  root->GLB_ROUND_AMOUNT_TOURNAMENT = 3;
  root->SEND_AMPLITUDE_TOURNAMENT_DATA();
  nlohmann::json e = last_event();
  EXPECT_EQ(e["event_type"], "tournament_tracking");
  // Compares the whole object, so an additional property fails as much as a wrong value.
  EXPECT_EQ(e["user_properties"], (nlohmann::json{{"coins", root->GLB_CASH_AMOUNT},
                                                  {"Tournament_end_rank", 0},
                                                  {"Tournament_current_rank", 7},
                                                  {"Tournament_round", 3}}));
}

// Quotes, ampersands, pluses, hashes, spaces and escapes neither break nor change the request.
TEST_F(AnalyticsTest, SpecialCharactersRoundTrip) {
  boot_normal();
  // The literal "%20" has to come back as three characters, which works only if the percent sign
  // itself was encoded. A line break, a control character and a two-byte UTF-8 letter are included
  // as well.
  const std::string id = "a\"b&c=d+e#f g%20\\h/\n\x01 \xc3\xa9";
  // Sent unencoded, this would add a second api_key to the query, and last_event() would count
  // two.
  const std::string locale = "fr_FR&api_key=x#+ \"";
  root->GLB_User_ID = id;
  root->GLB_Language = locale;
  root->SEND_AMPLITUDE_GAMEPLAY_SELECTED();
  nlohmann::json e = last_event();
  EXPECT_EQ(e["user_id"], id);
  EXPECT_EQ(e["country"], locale);
}

}  // namespace
