// Stars and levels, the reward draws, and the daily mission counted from final hands.
#include <string>
#include <vector>

#include "../engine/root_fixture.h"
#include "platform/text.h"

namespace {

// Drives the game root through star awards, reward draws and the daily mission, with random
// numbers queued beforehand so that the outcome of a draw is known. A test sets globals on the
// root, calls the game's own methods, then reads back the globals or the texts in the bottom bar.
// A level-up and a reached mission target both end in a draw of three reward codes, kept in
// separate arrays. Queued numbers are consumed in order, so a path that draws one more or one less
// shifts the later results; several tests therefore check that the queue ends empty.
class StarsMissionsTest : public RootFixture {
protected:
  // Plays the hand as a final hand: CHECK_COMBINATION counts the mission before the results.
  void final_hand(const std::string& cards) {
    // The cards and the round step must both be in place before the check, which counts a hand at
    // step 2 but not at step 1.
    set_hand(cards);
    root->GLB_ROUND_STEP = 2;
    root->CHECK_COMBINATION();
  }
  // Sets the mission directly, so no random number is used up. The refresh then loads the title
  // and target that belong to the id; without it the target of the previous mission would still
  // apply.
  void start_mission(int32_t id) {
    root->GLB_MISSON_ID = id;
    root->GLB_MISSION_SCORE = 0;
    root->REFRESH_DAILYMISSION_DISPLAY();
  }
  // Builds a collection whose entries differ only in their lock state. Ids count from 1, so an
  // entry's id is its index plus one.
  static std::vector<CollectionEntry> collection(const std::vector<StoreValue>& unlocked) {
    std::vector<CollectionEntry> list;
    for (size_t i = 0; i < unlocked.size(); ++i) list.push_back({std::to_string(i + 1), "item", "0", unlocked[i]});
    return list;
  }
  // Draining the setup queue finishes any building still waiting there before a test looks up the
  // bar's fields.
  void open_bar() {
    root->CONSTRUCTOR_PAN_BOTTOM_HUD_ACTIONPHASE();
    setup_queue().drain();
  }
  std::string text_at(const std::string& path) const {
    auto* field = dynamic_cast<TextField*>(root->find_path(path));
    return field ? field->text() : "<none>";
  }
};

TEST_F(StarsMissionsTest, PaidWinsGatherStarsUntilTheLevelUpDrawsItsRewards) {
  services().random.queue({0.1, 0.5, 0.9});  // the level-up's three fillers: 4, 5, 6
  std::vector<int32_t> stars;
  for (int i = 0; i < 3; ++i) {
    root->INCREASE_STAR_AMOUNT();
    stars.push_back(root->GLB_STAR_AMOUNT);
  }
  // The third award passes the level 1 target of 10, so the count goes back to 0 and no surplus is
  // carried over.
  EXPECT_EQ(stars, (std::vector<int32_t>{5, 9, 0}));
  EXPECT_EQ(root->GLB_LEVEL_XP_PLAYER, 2);
  EXPECT_EQ(root->GLB_STAR_MAX_REACH, 10);  // not recomputed until the next award
  EXPECT_EQ(root->GLB_ARR_REWARD_LEVELUP, (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(services().random.queued(), 0u);
}

TEST_F(StarsMissionsTest, TargetFollowsTheLevelAtEachAwardAndTheBarShowsIt) {
  open_bar();
  root->GLB_LEVEL_XP_PLAYER = 3;
  root->GLB_STAR_AMOUNT = 20;
  root->UPDATE_DISPLAY_LVL();
  EXPECT_EQ(text_at("bottom_HUD_Actionphase/BOX_Cash_info/LVL_amount_txt"), "Lvl 3");
  // Redrawing the level does not touch the target. The next award works it out from the level
  // before comparing: 10 at level 1, 30 at level 3.
  EXPECT_EQ(root->GLB_STAR_MAX_REACH, 250);
  root->INCREASE_STAR_AMOUNT();
  EXPECT_EQ(root->GLB_STAR_AMOUNT, 24);
  EXPECT_EQ(root->GLB_STAR_MAX_REACH, 30);
  // 28 stars, then 32: past the target, level 4 and the extra stars are lost.
  services().random.queue({0, 0, 0});
  root->INCREASE_STAR_AMOUNT();
  root->INCREASE_STAR_AMOUNT();
  EXPECT_EQ(root->GLB_LEVEL_XP_PLAYER, 4);
  EXPECT_EQ(root->GLB_STAR_AMOUNT, 0);
  EXPECT_EQ(text_at("bottom_HUD_Actionphase/BOX_Cash_info/LVL_amount_txt"), "Lvl 4");
}

// Locked states of the three collections, the launcher, the queued draws and the codes.
TEST_F(StarsMissionsTest, RewardCodesFollowTheLockedCollections) {
  // The draws are listed in the order they are consumed. A locked back card takes none, a locked
  // background or pack takes one chance draw, and each place left takes one filler draw u, giving
  // 4 + floor(3u). A missed chance therefore costs an extra number: 0.34 misses 1 in 3, then three
  // times 0.5 gives 5, 5, 5.
  struct Case {
    const char* name;
    bool back_locked, background_locked, pack_locked, mission;
    std::vector<double> draws;
    std::vector<int32_t> codes;
  };
  const Case cases[] = {
      {"all complete", false, false, false, false, {0.0, 0.4, 0.99}, {4, 5, 6}},
      {"back card locked: code 1 for sure", true, false, false, false, {0.0, 0.99}, {1, 4, 6}},
      {"background, level-up 1 in 3 drawn", false, true, false, false, {0.33, 0.5, 0.5}, {2, 5, 5}},
      {"background, level-up 1 in 3 missed", false, true, false, false, {0.34, 0.5, 0.5, 0.5}, {5, 5, 5}},
      {"background, mission 1 in 2 drawn", false, true, false, true, {0.49, 0.0, 0.0}, {2, 4, 4}},
      {"background, mission 1 in 2 missed", false, true, false, true, {0.5, 0.0, 0.0, 0.0}, {4, 4, 4}},
      {"all locked, both drawn", true, true, true, true, {0.1, 0.1}, {1, 2, 3}},
      {"all locked, pack only", true, true, true, false, {0.9, 0.1, 0.7}, {1, 3, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lock states come as strings, integers and doubles across the three collections, and all
    // these forms must be read alike.
    root->GLB_Array_ITEMS_data = collection({int32_t{1}, c.back_locked ? StoreValue("0") : StoreValue(int32_t{1})});
    root->GLB_Array_BACKGROUND_data = collection({c.background_locked ? StoreValue(0.0) : StoreValue("1")});
    root->GLB_Array_PACKOFCARDS_data = collection({c.pack_locked ? StoreValue("0") : StoreValue(1.0)});
    services().random.queue(c.draws);
    if (c.mission) {
      root->LAUNCHER_REWARD_DAILY_MISSION();
      EXPECT_EQ(root->GLB_ARR_REWARD_MISSION, c.codes);
    } else {
      root->LAUNCHER_REWARD_LEVELUP();
      EXPECT_EQ(root->GLB_ARR_REWARD_LEVELUP, c.codes);
    }
    // A number left over here would be taken by the next case and shift its codes.
    EXPECT_EQ(services().random.queued(), 0u);
  }
}

TEST_F(StarsMissionsTest, PiecePicksFavourTheFirstLockedEntries) {
  // Locked at positions 2, 4 and 5; u^p picks index floor(3 u^p).
  root->GLB_Array_ITEMS_data = collection({int32_t{1}, "0", int32_t{1}, int32_t{0}, 0.0});
  struct Case {
    double u;
    int32_t id;
  };
  for (const Case& c : {Case{0.0, 2}, Case{0.6, 4}, Case{0.99, 5}}) {
    // With three locked entries, 0.0 gives index 0 and id 2, 0.6 gives index 1 and id 4, and 0.99
    // gives index 2 and id 5. The result is the entry's id, not its index among the locked ones.
    services().random.queue({c.u});
    EXPECT_EQ(root->RANDOMN_ID_SELECTOR_BACKCARDS_WIN(), c.id) << c.u;
  }
  // 0.7^1.6 = 0.565 picks the second of three locked backgrounds.
  root->GLB_Array_BACKGROUND_data = collection({"0", "0", "0"});
  // 0.7 tells the weighted pick from an even one: 3 x 0.565 = 1.69 gives index 1, while 3 x 0.7 =
  // 2.1 would give index 2, the third entry.
  services().random.queue({0.7});
  EXPECT_EQ(root->RANDOMN_ID_SELECTOR_BACKGROUND_WIN(), 2);
  // Nothing locked (or nothing at all): 1, drawing nothing.
  root->GLB_Array_PACKOFCARDS_data = collection({int32_t{1}, "1"});
  EXPECT_EQ(root->RANDOMN_ID_SELECTOR_PACKOFCARDS_WIN(), 1);
  root->GLB_Array_PACKOFCARDS_data.clear();
  EXPECT_EQ(root->RANDOMN_ID_SELECTOR_PACKOFCARDS_WIN(), 1);
  EXPECT_FALSE(root->CHECKER_UNLOCKABLE_PACKOFCARDS_PIECE());
  EXPECT_EQ(services().random.queued(), 0u);
}

TEST_F(StarsMissionsTest, MissionsTakeTheirTitleAndTargetFromTheTableAndShowInTheBar) {
  open_bar();
  root->GLB_TOURNAMENT_GAME = false;
  struct Row {
    int32_t id;
    const char* title;
    int32_t target;
  };
  const Row rows[] = {{1, "PAIR OF ACE", 4},
                      {2, "PAIR OF KING", 5},
                      {3, "3ofKIND KING", 2},
                      {4, "ANY STRAIGHT", 3},
                      {5, "ANY 2 PAIRS", 6}};
  for (const Row& row : rows) {
    // A score other than 0 beforehand shows that choosing a mission resets it.
    root->GLB_MISSION_SCORE = 3;
    // Aims at the middle of the id's fifth of the range, away from rounding at the edges: id 1
    // queues 0.1 and id 5 queues 0.9.
    services().random.queue({(row.id - 0.5) / 5});
    root->CHOOSE_RDM_DAILY_MISSION();
    EXPECT_EQ(root->GLB_MISSON_ID, row.id);
    EXPECT_EQ(root->GLB_MISSION_SCORE, 0);
    root->REFRESH_DAILYMISSION_DISPLAY();
    EXPECT_EQ(root->GLB_DAILY_MISSION_INFO, row.title);
    EXPECT_EQ(root->GLB_MISSION_SCORE_TO_REACH, row.target);
    EXPECT_EQ(text_at("bottom_HUD_Actionphase/BOX_Cash_info/tf_info_mission_txt"), row.title);
    EXPECT_NE(root->find_path("bottom_HUD_Actionphase/sprite_DM_mini_icon"), nullptr);
  }
  // A damaged stored id has no row: the mission keeps its texts and counts nothing.
  root->GLB_MISSON_ID = 9;
  root->REFRESH_DAILYMISSION_DISPLAY();
  // 6 is the target left by mission 5, the last row of the loop.
  EXPECT_EQ(root->GLB_MISSION_SCORE_TO_REACH, 6);
  // Kings full of aces fits missions 1, 2, 3 and 5, so a score of 0 comes from the unknown id and
  // not from a poor hand.
  final_hand("Ks Kh Kd Ac As");
  EXPECT_EQ(root->GLB_MISSION_SCORE, 0);
}

// Each final hand against each mission: 1 when it counts, won or lost.
TEST_F(StarsMissionsTest, FinalHandsCountForTheMissionsTheyFit) {
  struct Case {
    const char* variant;
    const char* hand;
    std::vector<int32_t> counts;  // missions 1 to 5
  };
  // A pair mission also accepts three or four of the rank, and a full house counts as two pairs,
  // but four of a kind does not. Straights include the ace-low one and the straight flush. In
  // DEUCES_WILD a deuce does not stand in for another card: an ace with a deuce is no pair of
  // aces, yet two deuces and two kings are two pairs.
  const Case cases[] = {
      {"JACK_OR_BETTER", "As Ah Kc Kd 5s", {1, 1, 0, 0, 1}}, {"JACK_OR_BETTER", "Ks Kh Kd Ac As", {1, 1, 1, 0, 1}},
      {"JACK_OR_BETTER", "As Ah Ad Ac 5s", {1, 0, 0, 0, 0}}, {"JACK_OR_BETTER", "Ks Kh Kd Kc 5s", {0, 1, 1, 0, 0}},
      {"JACK_OR_BETTER", "Ts Jh Qd Kc As", {0, 0, 0, 1, 0}}, {"JACK_OR_BETTER", "As 2h 3d 4c 5s", {0, 0, 0, 1, 0}},
      {"JACK_OR_BETTER", "9h Th Jh Qh Kh", {0, 0, 0, 1, 0}}, {"JACK_OR_BETTER", "3s 3h 8d 8c Qs", {0, 0, 0, 0, 1}},
      {"JACK_OR_BETTER", "2s 7h 9d Jc Ks", {0, 0, 0, 0, 0}}, {"DEUCES_WILD", "As 2h 7d 9c Js", {0, 0, 0, 0, 0}},
      {"DEUCES_WILD", "2s 2h Kd Kc 9s", {0, 1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    root->GLB_GAMEPLAY_SELECTED = c.variant;
    root->LOAD_GOOD_TABLE_INFOS(c.variant);
    for (int32_t id = 1; id <= 5; ++id) {
      SCOPED_TRACE(std::string(c.variant) + " " + c.hand + " mission " + std::to_string(id));
      // Starts each hand from 0. The smallest target is 2, so a single count never reaches one and
      // no reward draw is set off.
      start_mission(id);
      final_hand(c.hand);
      EXPECT_EQ(root->GLB_MISSION_SCORE, c.counts[id - 1]);
    }
  }
}

TEST_F(StarsMissionsTest, DealtHandsDoNotCount) {
  start_mission(1);
  set_hand("As Ah Kc Kd 5s");
  // The same cards count for mission 1 as a final hand, so the step alone makes the difference
  // here.
  root->GLB_ROUND_STEP = 1;
  root->CHECK_COMBINATION();
  EXPECT_EQ(root->GLB_MISSION_SCORE, 0);
}

TEST_F(StarsMissionsTest, ReachingTheTargetDrawsTheMissionRewardAfterAPause) {
  open_bar();
  start_mission(3);  // three kings, twice
  const std::vector<int32_t> before = root->GLB_ARR_REWARD_MISSION;
  final_hand("Ks Kh Kd 4c 9s");
  EXPECT_EQ(text_at("bottom_HUD_Actionphase/BOX_Cash_info/GAUGE_MISSION/tf_mission_info_txt"), "1/2");
  // Waits well beyond the 300 ms pause to show that a score below the target schedules no draw.
  advance(1000);
  EXPECT_EQ(root->GLB_ARR_REWARD_MISSION, before);

  final_hand("Ks Kh Kd 4c 9s");
  EXPECT_EQ(text_at("bottom_HUD_Actionphase/BOX_Cash_info/GAUGE_MISSION/tf_mission_info_txt"), "2/2");
  // Queued after the hand, because the draw happens when the pause ends and not during the check.
  services().random.queue({0.99, 0.99, 0.99});
  advance(299);
  EXPECT_EQ(root->GLB_ARR_REWARD_MISSION, before);
  advance(1);
  EXPECT_EQ(root->GLB_ARR_REWARD_MISSION, (std::vector<int32_t>{6, 6, 6}));

  // Until the mission is renewed the score stays at the target: a hand that does not count
  // starts the reward again.
  final_hand("2s 7h 9d Jc Qs");
  EXPECT_EQ(root->GLB_MISSION_SCORE, 2);
  services().random.queue({0.0, 0.0, 0.0});
  advance(300);
  // Zeros give 4, 4, 4, which differs from the earlier 6, 6, 6 and so proves that a second draw
  // took place.
  EXPECT_EQ(root->GLB_ARR_REWARD_MISSION, (std::vector<int32_t>{4, 4, 4}));
}

}  // namespace
