// The connection-bonus screen: its countdown, the readiness edge, the refused early claim, the
// ladder's wrap from the last step, a double tap that pays once, and the gift notice's way to
// the shop.
#include <string>
#include <vector>

#include "platform/sdl/render.h"
#include "rewards/bonus_rules.h"
#include "rewards/popup_bonusconnect.h"
#include "rewards/popup_gift_notice.h"
#include "rewards_fixture.h"

namespace {

class BonusScreenTest : public RewardsFixture {
protected:
  // Opens the screen with the last claim `ago_ms` before now and lets the box slide in.
  POPUP_bonusconnect* open_with_claim_ago(double ago_ms) {
    root->GLB_lastDate_BonusConnex_claimed = Date(Date().getTime() - ago_ms);
    root->CONSTRUCT_POPUP_BONUS_CONNECTION();
    setup_queue().drain();
    return find_screen<POPUP_bonusconnect>(*root);
  }
  std::string countdown() const { return text("popup_bonusconnect/UI_box/timer_txt"); }
  void claim() { tap("popup_bonusconnect/UI_box/BTN_CLAIM"); }
  void settle() { advance(1000); }
  double stored_day() { return services().stores->open(bonus::bonus_store).get("_connexion_day").as_number(); }
};

TEST_F(BonusScreenTest, TheLobbyButtonOpensTheLadderWithItsArt) {
  tap("popup_gameplay_selector/BTN_bonus_connect");
  auto* screen = find_screen<POPUP_bonusconnect>(*root);
  ASSERT_NE(screen, nullptr);
  settle();
  EXPECT_TRUE(shown("popup_bonusconnect/UI_box/BTN_CLAIM"));
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

// Whatever the day, the gauge's gold shows only inside its track: points near the corners of
// the mask's rectangle, outside the track's round ends, stay dark, while the lowest cell and,
// on the last day, the topmost one are lit.
TEST_F(BonusScreenTest, TheGaugeFillStaysInsideItsTrack) {
  const Stage& stage = *services().stage;
  auto gold = [](uint32_t p) { return (p >> 24) > 200 && ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 120; };
  for (int day : {0, 3, 6}) {
    SCOPED_TRACE(day);
    root->GLB_connexion_day = day;
    open_with_claim_ago(3600000);
    settle();
    OffscreenRenderer shot(stage.stageWidth(), stage.stageHeight());
    ASSERT_TRUE(shot.ok());
    shot.draw(*services().stage);
    const std::vector<uint32_t> px = shot.pixels();
    auto at_point = [&](double x, double y) {
      return px[static_cast<size_t>(y) * static_cast<size_t>(stage.stageWidth()) + static_cast<size_t>(x)];
    };
    const Rect m = at("popup_bonusconnect/UI_box/mask_gauge")->bounds_in(&stage);
    EXPECT_FALSE(gold(at_point(m.x + 3, m.bottom() - 3)));
    EXPECT_FALSE(gold(at_point(m.right() - 3, m.bottom() - 3)));
    EXPECT_TRUE(gold(at_point(m.x + m.width / 2, m.bottom() - m.height / 14)));
    if (day == 6) {
      EXPECT_FALSE(gold(at_point(m.x + 3, m.y + 3)));
      EXPECT_FALSE(gold(at_point(m.right() - 3, m.y + 3)));
      EXPECT_TRUE(gold(at_point(m.x + m.width / 2, m.y + m.height / 14)));
    }
    close_screen<POPUP_bonusconnect>(*root);
    settle();
  }
}

TEST_F(BonusScreenTest, CountdownAndTheReadinessEdge) {
  const double left = (2 * 3600 + 5 * 60 + 9) * 1000.0;
  open_with_claim_ago(bonus::BONUS_WAIT_MS - left);
  EXPECT_EQ(countdown(), "( Next in: 02:05:09 )");
  EXPECT_FALSE(root->GLB_BONUS_CONNEXION_READY);
  close_screen<POPUP_bonusconnect>(*root);
  settle();

  // Exactly 24 hours after the claim it is not ready yet; a millisecond later it is.
  auto* screen = open_with_claim_ago(bonus::BONUS_WAIT_MS);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(root->GLB_BONUS_CONNEXION_READY);
  EXPECT_NE(countdown(), "Bonus available!");
  EXPECT_DOUBLE_EQ(at("popup_bonusconnect/UI_box/BTN_CLAIM")->alpha, 0.6);
  advance(1000);  // the screen's own tick
  EXPECT_EQ(countdown(), "Bonus available!");
  EXPECT_TRUE(root->GLB_BONUS_CONNEXION_READY);
  EXPECT_DOUBLE_EQ(at("popup_bonusconnect/UI_box/BTN_CLAIM")->alpha, 1.0);
}

TEST_F(BonusScreenTest, AnEarlyClaimIsRefusedAndChangesNothing) {
  open_with_claim_ago(3600000);
  settle();
  const double cash = root->GLB_CASH_AMOUNT;
  const double claimed = root->GLB_lastDate_BonusConnex_claimed.getTime();
  claim();
  EXPECT_EQ(band_text(), "Bonus not available yet!");
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash);
  EXPECT_EQ(root->GLB_lastDate_BonusConnex_claimed.getTime(), claimed);
  EXPECT_NE(find_screen<POPUP_bonusconnect>(*root), nullptr);
}

// The last step pays 3000 and wraps to the first; two quick taps pay once.
TEST_F(BonusScreenTest, LastStepWrapsAndADoubleTapPaysOnce) {
  root->GLB_connexion_day = 6;
  open_with_claim_ago(bonus::BONUS_WAIT_MS + 5000);
  for (int n = 1; n <= 7; ++n)
    EXPECT_DOUBLE_EQ(at("popup_bonusconnect/UI_box/arrow_green_D" + std::to_string(n))->alpha, 1.0);
  settle();
  const double cash = root->GLB_CASH_AMOUNT;
  const DisplayObject* button = at("popup_bonusconnect/UI_box/BTN_CLAIM");
  const Point p = centre(button);
  tap_at(p);
  tap_at(p);
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + 3000);
  EXPECT_EQ(root->GLB_connexion_day, 0);
  EXPECT_EQ(stored_day(), 0);
  settle();
  EXPECT_EQ(find_screen<POPUP_bonusconnect>(*root), nullptr);

  open_with_claim_ago(bonus::BONUS_WAIT_MS + 1);
  EXPECT_DOUBLE_EQ(at("popup_bonusconnect/UI_box/arrow_green_D1")->alpha, 1.0);
  EXPECT_DOUBLE_EQ(at("popup_bonusconnect/UI_box/arrow_green_D2")->alpha, 0.5);
  settle();
  claim();
  EXPECT_EQ(root->GLB_CASH_AMOUNT, cash + 3000 + 800);
  EXPECT_EQ(stored_day(), 1);
}

TEST_F(BonusScreenTest, TheGiftNoticeLeadsToTheShop) {
  root->CONSTRUCT_POPUP_GIFT_INFO();
  root->GLB_POPUP_GIFT_INFO = true;
  setup_queue().drain();
  ASSERT_NE(find_screen<POPUP_Gift_notice>(*root), nullptr);
  tap("popup_Gift_notice/UI_box/Btn_close_goto_iap");
  settle();
  EXPECT_EQ(find_screen<POPUP_Gift_notice>(*root), nullptr);
  EXPECT_NE(root->getChildByName("popup_IAP"), nullptr);
  EXPECT_FALSE(root->GLB_POPUP_GIFT_INFO);
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

}  // namespace
