// The fill gauges at empty, half and full (and past full), the piggy gauge losing "full" when
// the bank is emptied, the coin band's text and timing, and the jackpot screen's amount.
#include "table/gauges.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "table/coin_band.h"

namespace {

// Drives the gauges, the coin band and the jackpot screen through calls on the root and reads the
// results back from the display tree. A test puts amounts into the root's GLB_ fields, calls the
// matching refresh, update or construct method, then looks children up by name. Newly added
// objects need setup_queue().drain() before their parts are read, and the coin band moves on by
// advance(), which counts in milliseconds. The cases of one table share one root, so each starts
// from the state the one before it left.
class Gauges : public GameFixture {
protected:
  Gauges() : GameFixture({.folder = "vp_gauges", .random_seed = std::nullopt}) {}

  // A fatal failure in the base SetUp only returns from that function, so it is checked here
  // before the root is touched.
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    add_root_with_artwork();
  }
  // The queue is drained before returning, so the gauge's children can be read at once. The
  // reference relies on the container keeping the gauge, because the local pointer ends here.
  template <class T>
  T& add_gauge(const std::string& name) {
    auto gauge = std::make_shared<T>();
    gauge->name = name;
    root->container_table_info_gain->addChild(gauge);
    setup_queue().drain();
    return *gauge;
  }
  static std::string text_of(const Sprite& gauge, const std::string& name) {
    auto* t = gauge.child_as<TextField>(name);
    return t ? t->text() : "<none>";
  }
  // A missing "full_info" counts as not shown, so a false result does not prove that the child
  // exists.
  static bool full_info_shown(const Sprite& gauge) {
    DisplayObject* info = gauge.getChildByName("full_info");
    return info && info->visible;
  }
};

struct GaugeCase {
  std::string what;
  std::function<void(GAME_ROOT&)> set;
  double bar_x;  // the mask's x plus the shown part of its width
  std::string text;
  bool full_info;
};

// The bar's x is 20 + 136 times the filled share: 24950 of 49900 gives 20 + 68 = 88, and so does
// 125 of 250. A clover amount of 550 stops at 156 although its text still says 550. At full, the
// piggy blanks its amount while the clover keeps it.
TEST_F(Gauges, PiggyAndCloverAtEmptyHalfFullAndBeyond) {
  auto& piggy = add_gauge<RIZUZOR_piggy_gauge>("rizuzor_piggy_gauge");
  auto& clover = add_gauge<RIZUZOR_gauge_clover>("rizuzor_gauge_clover");
  // Both masks stand at x 20 and are 136 wide.
  const std::vector<GaugeCase> piggy_cases = {
      {"empty", [](GAME_ROOT& r) { r.GLB_PIGGY_TOTAL_AMOUNT = 0; }, 20, "0.00", false},
      {"half", [](GAME_ROOT& r) { r.GLB_PIGGY_TOTAL_AMOUNT = 24950; }, 88, "24,950", false},
      {"full", [](GAME_ROOT& r) { r.GLB_PIGGY_TOTAL_AMOUNT = 49900; }, 156, "", true},
      {"emptied", [](GAME_ROOT& r) { r.GLB_PIGGY_TOTAL_AMOUNT = 0; }, 20, "0.00", false},
  };
  // The order matters: "emptied" runs straight after "full" on the same gauge, so the text has to
  // come back and the full sign has to go.
  for (const GaugeCase& c : piggy_cases) {
    SCOPED_TRACE("piggy " + c.what);
    c.set(*root);
    root->REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
    EXPECT_NEAR(piggy.getChildByName("BAR_LVL_PIGGY_BANK")->x, c.bar_x, 1e-9);
    EXPECT_EQ(text_of(piggy, "piggy_amount_txt"), c.text);
    EXPECT_EQ(full_info_shown(piggy), c.full_info);
  }
  const std::vector<GaugeCase> clover_cases = {
      {"empty", [](GAME_ROOT& r) { r.GLB_CLOVER_amount = 0; }, 20, "0", false},
      {"half", [](GAME_ROOT& r) { r.GLB_CLOVER_amount = 125; }, 88, "125", false},
      {"full", [](GAME_ROOT& r) { r.GLB_CLOVER_amount = 250; }, 156, "250", true},
      {"beyond", [](GAME_ROOT& r) { r.GLB_CLOVER_amount = 550; }, 156, "550", true},
  };
  for (const GaugeCase& c : clover_cases) {
    SCOPED_TRACE("clover " + c.what);
    c.set(*root);
    root->REFRESH_CLOVER_AMOUNT_RIZUZOR_GAUGE();
    EXPECT_NEAR(clover.getChildByName("BAR_LVL_CLOVER")->x, c.bar_x, 1e-9);
    EXPECT_EQ(text_of(clover, "Clover_amount_txt"), c.text);
    EXPECT_EQ(full_info_shown(clover), c.full_info);
    // The shown amount is the outlined picture of the field, which itself stays hidden.
    EXPECT_FALSE(clover.getChildByName("Clover_amount_txt")->visible);
    auto* holder = clover.child_as<Sprite>("clover_txt_container");
    // One child after every refresh means that the new picture replaces the last one instead of
    // piling up on it.
    ASSERT_EQ(holder->numChildren(), 1);
    auto* picture = dynamic_cast<Bitmap*>(holder->getChildAt(0));
    ASSERT_NE(picture, nullptr);
    const auto* field = clover.child_as<TextField>("Clover_amount_txt");
    EXPECT_GE(picture->art_width, field->fieldWidth + 20);
    EXPECT_GE(picture->art_height, field->fieldHeight + 20);
  }
  // The bar shows only inside the mask, wherever it stands.
  DisplayObject* bar = clover.getChildByName("BAR_LVL_CLOVER");
  // The last case left the bar's x at 156, the mask's right edge, yet the visible part runs from
  // 20 to 156: the bar's art reaches left from its x.
  ASSERT_TRUE(bar->maskRect.has_value());
  Rect seen = bar->bounds_in(&clover);
  EXPECT_NEAR(seen.x, 20, 1e-9);
  EXPECT_NEAR(seen.width, 136, 1e-9);
}

TEST_F(Gauges, BarGaugesTakeTheirClassAndShowStarsAndMission) {
  // The bar's cash box holds the catalogue's plain gauges; the first update gives them their class.
  std::shared_ptr<MovieClip> box = services().symbols.create("HUD_box_cash_info");
  root->addChild(box);
  setup_queue().drain();
  struct Case {
    std::string name;
    std::function<void(GAME_ROOT&)> set;
    double bar_x;  // star mask: x 2, 120 wide; mission mask: x 2, 184 wide
    std::string text;
  };
  // The star maximum of 10 and the mission goal of 4 are set once and stay for the later cases.
  // Half full gives 2 + 60 = 62 for the stars and 2 + 92 = 94 for the mission. Past the goal the
  // bar stops at 122 or 186, but the mission text still counts on to 5/4.
  const std::vector<Case> cases = {
      {"GAUGE_STAR_AMOUNT",
       [](GAME_ROOT& r) {
         r.GLB_STAR_AMOUNT = 0;
         r.GLB_STAR_MAX_REACH = 10;
       },
       2, ""},
      {"GAUGE_STAR_AMOUNT", [](GAME_ROOT& r) { r.GLB_STAR_AMOUNT = 5; }, 62, ""},
      {"GAUGE_STAR_AMOUNT", [](GAME_ROOT& r) { r.GLB_STAR_AMOUNT = 12; }, 122, ""},
      {"GAUGE_MISSION",
       [](GAME_ROOT& r) {
         r.GLB_MISSION_SCORE = 0;
         r.GLB_MISSION_SCORE_TO_REACH = 4;
       },
       2, "0/4"},
      {"GAUGE_MISSION", [](GAME_ROOT& r) { r.GLB_MISSION_SCORE = 2; }, 94, "2/4"},
      {"GAUGE_MISSION", [](GAME_ROOT& r) { r.GLB_MISSION_SCORE = 4; }, 186, "4/4"},
      {"GAUGE_MISSION", [](GAME_ROOT& r) { r.GLB_MISSION_SCORE = 5; }, 186, "5/4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.text);
    c.set(*root);
    root->update_gauge_posing(*box->getChildByName(c.name));
    // Looked up again after the update: an object cannot change its class, so the typed gauge is a
    // new one under the old name.
    auto* gauge = dynamic_cast<RizuzorGauge*>(box->getChildByName(c.name));
    ASSERT_NE(gauge, nullptr);
    EXPECT_NEAR(gauge->getChildByName("BAR_LVL_PIGGY_BANK")->x, c.bar_x, 1e-9);
    if (!c.text.empty()) {
      EXPECT_EQ(text_of(*gauge, "tf_mission_info_txt"), c.text);
      EXPECT_EQ(dynamic_cast<RIZUZOR_gauge_mission*>(gauge)->mission_status, c.text);
    }
  }
}

TEST_F(Gauges, CoinBandShowsTheHundredthsAndLeavesAfterItsLastTrigger) {
  root->CONSTRUCT_BLOCK_notif_coin_win(250);
  setup_queue().drain();
  auto* band = root->child_as<BLOCK_notif_tracing_coin_win>("block_notif_tracing_coin_win");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->child_as<TextField>("coins_txt")->text(), "+ 250");
  EXPECT_TRUE(band->Tracing_ON);
  advance(600);
  EXPECT_DOUBLE_EQ(band->y, 0);

  advance(400);  // 1.0 s: a second win replays the band with its amount
  // The band already on the root is reused, so the pointer stays good and the text changes without
  // a drain.
  root->CONSTRUCT_BLOCK_notif_coin_win(500);
  EXPECT_EQ(band->child_as<TextField>("coins_txt")->text(), "+ 500");
  EXPECT_EQ(band->amount_win_txt, "500");
  // The first win's wait would have ended at 1.2 s. The band still showing at 2.1 s means that the
  // second win started the wait anew.
  advance(1100);  // 1.1 s after the second trigger: still shown
  EXPECT_TRUE(band->Tracing_ON);
  advance(100);  // 1.2 s: sliding away
  EXPECT_FALSE(band->Tracing_ON);
  // Tracing_ON drops when the slide begins, while the band is still a child of the root. From the
  // next advance on, look it up by name, as it may be gone.
  ASSERT_NE(root->getChildByName("block_notif_tracing_coin_win"), nullptr);
  advance(300);
  EXPECT_EQ(root->getChildByName("block_notif_tracing_coin_win"), nullptr);
}

TEST_F(Gauges, JackpotScreenShowsTheAmountWon) {
  root->GLB_JACKPOT_AMOUNT = 61234.6;
  // Copied first, because collecting the win sets the jackpot back to 55200, and the screen has to
  // show the amount before that.
  const double won = root->GLB_JACKPOT_AMOUNT;
  root->USER_GET_GAINS_JACKPOT();
  root->Construct_POPUP_GAIN_JACKPOT(won);
  setup_queue().drain();
  auto* amount = dynamic_cast<TextField*>(root->find_path("popup_jackpot/UI_box/coin_amount_txt"));
  ASSERT_NE(amount, nullptr);
  // Rounded to a whole number, 61234.6 to 61235, and without the thousands comma that the piggy
  // gauge uses.
  EXPECT_EQ(amount->text(), "61235");
  EXPECT_EQ(root->GLB_JACKPOT_AMOUNT, 55200);
}

}  // namespace
