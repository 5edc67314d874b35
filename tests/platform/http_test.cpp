/*
 * Checks the URL helpers, the fake HTTP client and the browser's filter on addresses. The fake
 * client runs on a manual clock: send records the request, and its answer arrives when the test
 * advances the time far enough. FakeHttpTest installs a headless set of services over a temporary
 * folder, and a test that installs another set points sv and http at the new one.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"
#include "platform/browser.h"
#include "platform/services.h"

namespace {

TEST(HttpTest, UrlEncodingKeepsOnlyUnreservedCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},       {"a b", "a%20b"}, {"&=?/#+%", "%26%3D%3F%2F%23%2B%25"}, {"é", "%C3%A9"},
      {std::string("\0\n", 2), "%00%0A"}, {"", ""},
  };
  for (const auto& [plain, encoded] : cases) EXPECT_EQ(Http::url_encode(plain), encoded);
  EXPECT_EQ(Http::encode_query({{"a", "1"}, {"b", "2"}, {"name", "Jo & Al"}}), "a=1&b=2&name=Jo%20%26%20Al");
}

TEST(HttpTest, FullUrlJoinsTheQuery) {
  // The separator is "?" without a query, "&" after an existing one and nothing after a bare
  // trailing "?"; a fragment stays last, as in "p?k=v%26#top".
  const std::pair<std::string, std::string> cases[] = {
      {"https://h/p", "https://h/p?k=v%26"},
      {"https://h/p?x=1", "https://h/p?x=1&k=v%26"},
      {"https://h/p?", "https://h/p?k=v%26"},
      {"https://h/p#top", "https://h/p?k=v%26#top"},
  };
  for (const auto& [url, full] : cases) {
    HttpRequest request{HttpRequest::Method::Get, url, {{"k", "v&"}}};
    EXPECT_EQ(Http::full_url(request), full);
  }
  EXPECT_EQ(Http::full_url({HttpRequest::Method::Head, "https://h/p?x", {}}), "https://h/p?x");
}

class FakeHttpTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = make_temp_folder("vp_http");
    ASSERT_FALSE(root.empty());
    sv = &install_headless_services(root, 1767225600000.0);
    http = dynamic_cast<FakeHttp*>(sv->http.get());
    ASSERT_NE(http, nullptr);
  }
  void TearDown() override {
    // The services go first, while the folder they were given still exists.
    reset_services();
    std::filesystem::remove_all(root);
  }
  std::string root;
  Services* sv = nullptr;
  FakeHttp* http = nullptr;
};

TEST_F(FakeHttpTest, AnswersOnTheClockWithTheStatusAtSending) {
  std::vector<int> answers;
  auto record = [&answers](const HttpResponse& r) { answers.push_back(r.status); };
  http->answer_delay_ms = 0;
  http->send({HttpRequest::Method::Head, "https://www.google.com/", {}}, record);
  EXPECT_TRUE(answers.empty());  // never inside send
  // Moving the clock by 0 is enough for an answer with no delay, but it does take that call.
  sv->manual_clock->advance(0);
  EXPECT_EQ(answers, std::vector<int>{200});

  http->answer_delay_ms = 50;
  // The status is fixed at sending: this request answers 0 although the setting is back at 200
  // before the 50 ms are over.
  http->answer_status = 0;
  http->send({HttpRequest::Method::Get, "https://a/", {{"k", "1"}}}, record);
  http->answer_status = 200;
  int dropped = http->send({HttpRequest::Method::Get, "https://b/", {}}, record);
  http->cancel(dropped);
  http->cancel(12345);  // unknown id: nothing
  sv->manual_clock->advance(49);
  EXPECT_EQ(answers.size(), 1u);
  sv->manual_clock->advance(1);
  EXPECT_EQ(answers, (std::vector<int>{200, 0}));
  sv->manual_clock->advance(1000);
  EXPECT_EQ(answers.size(), 2u);
  // A cancelled request never calls back but still counts as sent: 1 before, plus these 2.
  ASSERT_EQ(http->sent().size(), 3u);
  EXPECT_EQ(Http::full_url(http->sent()[1].request), "https://a/?k=1");
}

TEST_F(FakeHttpTest, HeadlessSetIsFreshAndReadsSettings) {
  sv->stores->open("Rizuzor_values").set("a", StoreValue(int32_t{1}));
  ASSERT_TRUE(sv->stores->open("Rizuzor_values").flush());
  EXPECT_TRUE(std::filesystem::exists(root + "/stores/Rizuzor_values.json"));
  EXPECT_EQ(sv->clock->now_ms(), 1767225600000.0);
  sv->manual_clock->advance(1500);
  EXPECT_EQ(Date().getTime(), 1767225601500.0);
  EXPECT_EQ(sv->stage->stageWidth(), 1136);
  EXPECT_EQ(sv->stage->stageHeight(), 640);

  ASSERT_TRUE(sv->files->write_text("settings.json", R"({"terms_url": "https://example.org/terms"})"));
  // The checks on the new set pass through the disk: it finds settings.json and the flushed store
  // in the same folder.
  Services& fresh = install_headless_services(root, 0);
  EXPECT_EQ(fresh.settings.get("terms_url"), "https://example.org/terms");
  EXPECT_EQ(fresh.stores->open("Rizuzor_values").get("a"), StoreValue(int32_t{1}));
  EXPECT_EQ(&services(), &fresh);
  sv = &fresh;
  http = dynamic_cast<FakeHttp*>(fresh.http.get());
  EXPECT_TRUE(http->sent().empty());
}

TEST(BrowserTest, OpensOnlyWebAddresses) {
  // The scheme may be in capitals, but a host must follow it, and a space, a line break or a
  // leading character spoils the address.
  const std::pair<std::string, bool> cases[] = {
      {"https://example.org/terms", true},
      {"HTTP://example.org", true},
      {"http://x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://ex ample.org", false},
      {"https://example.org/\n--flag", false},
      {" https://example.org", false},
      {"-https://example.org", false},
      {"", false},
  };
  Browser browser;
  std::vector<std::string> expected;
  for (const auto& [url, ok] : cases) {
    EXPECT_EQ(browser.open(url), ok) << url;
    if (ok) expected.push_back(url);
  }
  EXPECT_EQ(browser.opened(), expected);
}

}  // namespace
