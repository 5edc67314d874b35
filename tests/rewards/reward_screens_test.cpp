// The daily-mission and level-up reward screens: headers, the three codes applied once at OPEN
// with their thumbnails, caps, THANKS closing once and renewing the mission, and the screens
// kept on top when the layers are re-ordered.
#include <string>
#include <vector>

#include "rewards/collections.h"
#include "rewards_fixture.h"
#include "table/particles.h"

namespace {

using collections::Kind;

// The tests set the reward codes on root, open a screen, press OPEN, then compare root's totals
// and collection progress with what the screen displays. The lookups search root on each call
// instead of keeping a pointer, so after a close they give null and not a stale screen.
class RewardScreensTest : public RewardsFixture {
protected:
  POPUP_reward_screen_dailymission* mission() const { return find_screen<POPUP_reward_screen_dailymission>(*root); }
  POPUP_reward_screen_levelup* levelup() const { return find_screen<POPUP_reward_screen_levelup>(*root); }
  int32_t progress(Kind kind, size_t index) {
    return collections::progress(kind, collections::list_of(*root, kind), index);
  }
  bool usable(Kind kind, size_t index) { return collections::unlocked(kind, collections::list_of(*root, kind), index); }
  // The pickers take the first locked entry.
  static void first_locked_pickers() { services().random.queue({0, 0, 0, 0, 0, 0}); }
  // The codes are stored on root before the screen is built, and the setup queue is drained so
  // that queued setup work has run before the test looks for parts.
  void open_mission(std::vector<int32_t> codes) {
    root->GLB_ARR_REWARD_MISSION = std::move(codes);
    root->CONSTRUCT_POPUP_DAILYMISSION_REWARD();
    setup_queue().drain();
  }
  void open_levelup(std::vector<int32_t> codes) {
    root->GLB_ARR_REWARD_LEVELUP = std::move(codes);
    root->CONSTRUCT_POPUP_LEVELUP_REWARD();
    setup_queue().drain();
  }
};

// Codes 1, 2 and 3 add 10 to a back card, 5 to a background and 1 to a pack. The back card picked
// is index 2 and the other two are index 1, the first locked entries after a normal start.
TEST_F(RewardScreensTest, MissionOpenAppliesThePiecesOnceAndShowsThem) {
  root->GLB_MISSON_ID = 1;
  root->REFRESH_DAILYMISSION_DISPLAY();
  open_mission({1, 2, 3});
  EXPECT_EQ(text("popup_reward_screen_dailymission/LOGO_COLLECTION/tf_info_mission"), "4x ''PAIR OF ACE''");
  // The zeros are queued after the screen is built and just before OPEN, so that the picks made by
  // OPEN are the ones that use them.
  first_locked_pickers();
  mission()->call_OPEN_CHEST();
  EXPECT_EQ(progress(Kind::BackCards, 2), 10);
  EXPECT_EQ(progress(Kind::Backgrounds, 1), 5);
  EXPECT_EQ(progress(Kind::PacksOfCards, 1), 1);
  const std::string s = "popup_reward_screen_dailymission/sprite_reward_thumb_";
  const std::vector<std::pair<std::string, std::string>> shown_texts{
      {"+10%", "Back Card"}, {"+5%", "Backgrounds"}, {"+1", "Pack of Card"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(text(s + std::to_string(i) + "/tf_amount_txt"), shown_texts[i].first);
    EXPECT_EQ(text(s + std::to_string(i) + "/tf_type_reward_txt"), shown_texts[i].second);
  }
  EXPECT_FALSE(shown("popup_reward_screen_dailymission/CHEST"));
  mission()->call_OPEN_CHEST();  // a second OPEN changes nothing
  EXPECT_EQ(progress(Kind::BackCards, 2), 10);
  EXPECT_EQ(progress(Kind::Backgrounds, 1), 5);
  EXPECT_EQ(progress(Kind::PacksOfCards, 1), 1);
  // Thumbnails are numbered from 0, so a part numbered 3 would mean the second OPEN had added to
  // the three already there.
  EXPECT_EQ(at(s + "3"), nullptr);
}

// The payout comes at OPEN and the mission is renewed at the close. The cash is checked again at
// the end because neither the second THANKS nor the close may pay again.
TEST_F(RewardScreensTest, ThanksClosesOnceRefreshesAndRenewsTheMission) {
  root->GLB_MISSION_SCORE = 4;
  open_mission({5, 5, 4});
  const double cash = root->GLB_CASH_AMOUNT;
  const int32_t clovers = root->GLB_CLOVER_amount;
  tap("popup_reward_screen_dailymission/BTN_OPEN");
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + 400);
  EXPECT_EQ(root->GLB_CLOVER_amount, clovers + 300);
  EXPECT_FALSE(shown("popup_reward_screen_dailymission/BTN_THANKS"));
  advance(200);
  EXPECT_TRUE(shown("popup_reward_screen_dailymission/BTN_THANKS"));
  advance(1000);
  EXPECT_EQ(root->GLB_MISSION_SCORE, 4);  // the finished mission stays until the close
  tap("popup_reward_screen_dailymission/BTN_THANKS");
  advance(100);
  tap("popup_reward_screen_dailymission/BTN_THANKS");  // restarts the press; still one close
  // This is 250 ms after the first press but 150 ms after the second, and the screen is still
  // there. The next 100 ms take it to 250 ms after the second press, when it must be gone.
  advance(150);
  EXPECT_NE(mission(), nullptr);
  advance(100);
  EXPECT_EQ(mission(), nullptr);
  EXPECT_EQ(root->GLB_MISSION_SCORE, 0);
  EXPECT_DOUBLE_EQ(root->GLB_CASH_AMOUNT, cash + 400);
}

TEST_F(RewardScreensTest, LevelUpCapsABackAtItsFullValueAndItsCellShowsTheUseButton) {
  root->GLB_LEVEL_XP_PLAYER = 2;
  // The back card starts 5 short of its full 100, so the reward must land exactly on 100 and
  // unlock it.
  root->GLB_Array_ITEMS_data[2].Qantity = int32_t{95};
  open_levelup({1, 6, 6});
  EXPECT_EQ(text("popup_reward_screen_levelup/BLOCK_info_levelup/tf_info_level_txt"), "LEVEL 2!");
  // Set after the screen is built, so the growth has to start from the value found at OPEN. Code 6
  // comes twice and compounds: 49900 plus 5% is 52395, and 5% more is 55014.75, stored as 55014.
  root->GLB_PIGGY_MAX_REACH = 49900;
  first_locked_pickers();
  levelup()->call_OPEN_STAR();
  EXPECT_EQ(progress(Kind::BackCards, 2), 100);
  EXPECT_TRUE(usable(Kind::BackCards, 2));
  EXPECT_EQ(root->GLB_PIGGY_MAX_REACH, 55014);  // 49900 -> 52395 -> 55014, fractions dropped
  EXPECT_EQ(text("popup_reward_screen_levelup/sprite_reward_thumb_0/tf_amount_txt"), "+5%");
  EXPECT_EQ(text("popup_reward_screen_levelup/sprite_reward_thumb_1/tf_type_reward_txt"), "Piggy Size");
  advance(1300);
  tap("popup_reward_screen_levelup/BTN_THANKS");
  advance(300);
  // The collections are opened only once the reward screen is gone. Their cell must then agree
  // with the progress: 100% and a use button.
  ASSERT_EQ(levelup(), nullptr);

  open_collections();
  const std::string cells = "popup_backcard_collection/scroll_window/scroll_container/";
  EXPECT_EQ(text(cells + "block_info_backcard2/tf_percentage_txt"), "100%");
  EXPECT_NE(at(cells + "btn_use_backcard2"), nullptr);
}

// Entry one is index 0. With the whole kind unlocked at 52, code 3 would make it 53, so the result
// has to be held at 52 and the entry has to stay usable.
TEST_F(RewardScreensTest, APieceWithNoLockedEntryLeftGoesToEntryOneAtItsCap) {
  for (CollectionEntry& e : root->GLB_Array_PACKOFCARDS_data) e.Qantity = int32_t{52}, e.Unlocked = int32_t{1};
  open_levelup({3, 4, 5});
  tap("popup_reward_screen_levelup/BTN_OPEN");
  EXPECT_EQ(progress(Kind::PacksOfCards, 0), 52);
  EXPECT_TRUE(usable(Kind::PacksOfCards, 0));
}

// The level-up screen is opened last, so after the re-ordering it must be first from the top with
// the mission screen directly beneath it.
TEST_F(RewardScreensTest, RewardScreensStayOnTopWhenTheLayersAreReordered) {
  clear_missing_part_warnings();
  root->CONSTRUCT_POPUP_IAP();  // a listed box opened before
  add_named("info_BOX_win");    // a listed piece that lay above it
  setup_queue().drain();
  open_mission({4, 4, 4});
  open_levelup({5, 5, 5});
  root->Make_sure_UI_layers_well_ordered();
  // The screens' own confetti and powder fly above them; the screens are topmost beneath those.
  auto screens_from_top = [this] {
    std::vector<DisplayObject*> out;
    // The last child is drawn on top, so the walk runs from the highest index down to 0.
    for (int i = root->numChildren() - 1; i >= 0; --i)
      if (!dynamic_cast<ParticleEmitter*>(root->getChildAt(i))) out.push_back(root->getChildAt(i));
    return out;
  };
  EXPECT_EQ(screens_from_top().at(0), levelup());
  EXPECT_EQ(screens_from_top().at(1), mission());
  // Asked for again, the mission screen comes to the top, still one copy, OPEN reachable.
  root->CONSTRUCT_POPUP_DAILYMISSION_REWARD();
  EXPECT_EQ(screens_from_top().at(0), mission());
  EXPECT_EQ(count_named("popup_reward_screen_dailymission"), 1);
  // The hit test returns the topmost object at the button's centre. If another layer covered OPEN,
  // that object would lie outside the mission screen.
  const Point open = centre(at("popup_reward_screen_dailymission/BTN_OPEN"));
  EXPECT_TRUE(mission()->contains(services().stage->object_under(open.x, open.y)));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(missing_part_warnings().empty()) << missing_part_warnings().front();
}

}  // namespace
