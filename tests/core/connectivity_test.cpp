// The connectivity probe, the offline icon and the no-network message.
#include "core/probe_url.h"
#include "services/connectivity_notices.h"
#include "startup_fixture.h"

namespace {

// The tests set the fake server's answer first, then cause a probe by boot() or a network change,
// then advance the clock so that the answer can arrive.
class ConnectivityTest : public StartupFixture {};

TEST_F(ConnectivityTest, OfflineAtStartShowsTheIconUntilOnline) {
  // Must be set before boot(), which already sends the first probe. Status 0 plays the part of no
  // connection, and 200 that of being online.
  http().answer_status = 0;
  GAME_ROOT& game = boot();
  ASSERT_EQ(http().sent().size(), 1u);
  EXPECT_EQ(http().sent()[0].request.method, HttpRequest::Method::Head);
  EXPECT_EQ(http().sent()[0].request.url, "https://www.google.com/");
  advance(100);
  EXPECT_FALSE(game.I_C);
  EXPECT_EQ(game.monitor, 0);  // stopped at its first status
  DisplayObject* icon = game.getChildByName("popup_IC_btn_notifier");
  ASSERT_TRUE(icon);
  Rect r = icon->local_bounds();
  // The icon's right edge, not its origin, must touch the stage edge, so the bounds are added to
  // x.
  EXPECT_DOUBLE_EQ(icon->x + r.right(), services().stage->stageWidth());
  EXPECT_EQ(game.getChildIndex(icon), game.numChildren() - 1);

  // Each network change sends a fresh probe, so this repeats the offline report while the icon is
  // already up.
  services().lifecycle.raise_network_change();  // still offline: no second icon
  advance(100);
  std::vector<std::string> names = child_names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "popup_IC_btn_notifier"), 1);

  http().answer_status = 200;
  services().lifecycle.raise_network_change();
  advance(100);
  EXPECT_TRUE(game.I_C);
  EXPECT_FALSE(game.getChildByName("popup_IC_btn_notifier"));
  EXPECT_EQ(game.monitor, 0);
  // One probe from boot() and one from each of the two network changes.
  ASSERT_EQ(http().sent().size(), 3u);
  for (const FakeHttp::Sent& sent : http().sent()) EXPECT_EQ(sent.request.url.rfind("https://", 0), 0u);
}

// A network change replaces the start-up probe: the old one is stopped and its late answer ignored.
TEST_F(ConnectivityTest, ReplacedProbeIsStopped) {
  http().answer_status = 0;
  GAME_ROOT& game = boot();
  http().answer_status = 200;
  // No advance() comes between boot() and this change, so the start-up probe can still be waiting
  // when it is replaced.
  services().lifecycle.raise_network_change();
  advance(200);
  EXPECT_TRUE(game.I_C);
  EXPECT_FALSE(game.getChildByName("popup_IC_btn_notifier"));
}

TEST_F(ConnectivityTest, MainMenuCoverFollowsTheReports) {
  GAME_ROOT& game = boot();
  // Lets the start-up probe report before the menu exists, so only the two later reports can act
  // on the cover.
  advance(100);
  auto menu = std::make_shared<Sprite>();
  menu->name = "popup_gameplay_selector";
  auto box = std::make_shared<Sprite>();
  box->name = "UI_box";
  auto card = std::make_shared<Sprite>();
  card->name = "btn_tournament";
  auto cover = std::make_shared<Sprite>();
  cover->name = "BTN_NO_INTERNET_TOURNA";
  // Starts hidden, so the first expectation below proves that the offline report showed it.
  cover->visible = false;
  card->addChild(cover);
  box->addChild(card);
  menu->addChild(box);
  game.addChild(menu);
  http().answer_status = 0;
  services().lifecycle.raise_network_change();
  advance(100);
  EXPECT_TRUE(cover->visible);
  http().answer_status = 200;
  services().lifecycle.raise_network_change();
  advance(100);
  EXPECT_FALSE(cover->visible);
}

TEST_F(ConnectivityTest, ProbeAddressIsAlwaysHttps) {
  // Plain http is raised to https whatever its letter case, a bare host gains the scheme, and
  // outer spaces are trimmed. A port's colon is not taken for a scheme. Other schemes, inner
  // spaces and a missing host give an empty address.
  const std::pair<const char*, const char*> cases[] = {
      {"https://example.org/", "https://example.org/"},
      {"http://example.org/", "https://example.org/"},
      {"HTTP://example.org/x", "https://example.org/x"},
      {"example.org", "https://example.org"},
      {"example.org:8443/", "https://example.org:8443/"},
      {"  https://example.org/  ", "https://example.org/"},
      {"", ""},
      {"ftp://example.org/", ""},
      {"file:///etc/passwd", ""},
      {"mailto:x@example.org", ""},
      {"https://exa mple.org/", ""},
      {"http://", ""},
  };
  for (const auto& [setting, url] : cases) EXPECT_EQ(probe_https_url(setting), url) << setting;
}

TEST_F(ConnectivityTest, NoProbeWithoutAnAddress) {
  // Set before boot(), because the start-up probe goes out there.
  services().settings.set("probe_url", "");
  GAME_ROOT& game = boot();
  advance(1000);
  EXPECT_TRUE(http().sent().empty());
  // The flag stays false without any report, yet no icon appears: a false flag alone does not
  // bring it up.
  EXPECT_FALSE(game.I_C);
  EXPECT_FALSE(game.getChildByName("popup_IC_btn_notifier"));
}

TEST_F(ConnectivityTest, NoNetworkMessageOpensOnceAndClosesOnOk) {
  services().stage->resize(1920, 1080);
  GAME_ROOT& game = boot();
  game.popup_IC_msg_launcher();
  game.popup_IC_msg_launcher();
  // Both requests were made before the queued set-ups run, so the second must be refused while the
  // first is still waiting.
  setup_queue().drain();
  std::vector<std::string> names = child_names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "popup_msg_IC_infostatus"), 1);
  auto* message = game.child_as<popup_msg_IC_status>("popup_msg_IC_infostatus");
  ASSERT_TRUE(message);
  EXPECT_DOUBLE_EQ(message->scaleX, game.DEVICE_RATIO);
  EXPECT_EQ(message->txt_popup, "<P>No network available... <br>Please check your Internet Connection !</P>");
  // The message must be gone as soon as this call returns, as the clock is not advanced before the
  // check.
  message->autokill_msgBasic();
  EXPECT_FALSE(game.getChildByName("popup_msg_IC_infostatus"));
}

}  // namespace
