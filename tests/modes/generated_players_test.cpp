// The generated players: first start, new-version merge, damaged stores, and the moves' invariants.
#include <algorithm>
#include <regex>
#include <set>

#include "platform/random.h"
#include "tournament_fixture.h"

namespace {

// Stored records use keys with a leading underscore (_Score), unlike the fields in memory (Score).
// These two helpers read what was really written to the store.
int32_t score_of(const StoreValue& record) { return static_cast<int32_t>(record.as_record().at("_Score").as_number()); }
std::string text_of(const StoreValue& record, const char* key) { return record.as_record().at(key).as_text(); }

}  // namespace

// Checks the stored list, not the one in memory, so a start that generates players without saving
// them fails too.
TEST_F(TournamentFixture, FirstStartGeneratesAndStoresTwoHundredOpponents) {
  add_root();
  root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  const StoreList& list = stored_players();
  ASSERT_EQ(list.size(), 200u);
  // Six upper-case hex digits after "Player ". Exactly 78 of the 200 names have this form; the
  // other 122 do not.
  const std::regex placeholder("Player [0-9A-F]{6}");
  int placeholders = 0, zeros = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(text_of(list[i], "_ID_Player"), std::to_string(i + 1));
    const std::string name = text_of(list[i], "_Player_name");
    EXPECT_NE(name, "temp_name");
    if (std::regex_match(name, placeholder)) ++placeholders;
    const int32_t score = score_of(list[i]);
    EXPECT_EQ(score % 5, 0);
    EXPECT_GE(score, 0);
    EXPECT_LE(score, 1505);
    zeros += score == 0;
    const std::string avatar = text_of(list[i], "_Link_avatar");
    // The whole text has to match, so only 1 to 9 and 10 to 15 pass; avatar_icon_0 and
    // avatar_icon_16 would fail.
    EXPECT_TRUE(std::regex_match(avatar, std::regex("avatar_icon_([1-9]|1[0-5])"))) << avatar;
  }
  EXPECT_EQ(placeholders, 78);
  // 8 in 14 of 200 is about 114, with a spread of about 7, so these bounds leave wide room for
  // chance.
  EXPECT_GT(zeros, 80);  // about 8 in 14
  EXPECT_LT(zeros, 150);
  // Generating leaves the player's own tournament fields alone.
  EXPECT_EQ(root->GLB_TOURNAMENT_SCORE_PLAYER, 0);
  EXPECT_EQ(root->GLB_TOURNAMENT_RANK_PLAYER, 0);
}

// The list is given a score and an order that generating would not produce, so a regenerated or
// re-sorted list cannot pass. Index 7 ends up at 199 - 7 = 192 after the reversal.
TEST_F(TournamentFixture, SameVersionTakesTheStoredListAsItIs) {
  add_root();
  root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  root->GLB_Array_LEADERBOARD_GEN_data[7].Score = 4445;
  std::reverse(root->GLB_Array_LEADERBOARD_GEN_data.begin(), root->GLB_Array_LEADERBOARD_GEN_data.end());
  root->SAVE_FAKE_LEADERBOARD();
  const auto saved = root->GLB_Array_LEADERBOARD_GEN_data;
  install();
  add_root();
  root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  ASSERT_EQ(root->GLB_Array_LEADERBOARD_GEN_data.size(), 200u);
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(root->GLB_Array_LEADERBOARD_GEN_data[i].ID_Player, saved[i].ID_Player);
    EXPECT_EQ(root->GLB_Array_LEADERBOARD_GEN_data[i].Score, saved[i].Score);
    EXPECT_EQ(root->GLB_Array_LEADERBOARD_GEN_data[i].Link_avatar, saved[i].Link_avatar);
  }
}

TEST_F(TournamentFixture, NewVersionMergeKeepsNamesAndScoresById) {
  add_root();
  root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  auto& players = root->GLB_Array_LEADERBOARD_GEN_data;
  // Index 150 holds id "151", as ids start at 1. The reversal below moves it, so the merge can
  // find it again only by id and not by position.
  players[150].Score = 9995;
  players[150].Player_name = "Player ABCDEF";
  std::reverse(players.begin(), players.end());
  players.pop_back();  // id "1" has no saved record now: it takes the table's own values
  root->SAVE_FAKE_LEADERBOARD();
  // A copy, although players is a reference: install() replaces the game that owns the list.
  const auto saved = players;
  install();
  add_root();
  // Has to be set before the call below, which chooses between taking the stored list and merging
  // it.
  root->GLB_Is_New_Version = true;
  root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  const auto& merged = root->GLB_Array_LEADERBOARD_GEN_data;
  ASSERT_EQ(merged.size(), 200u);
  for (size_t i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i].ID_Player, std::to_string(i + 1));
  EXPECT_EQ(merged[0].Player_name, "Liam");
  // Generated scores are multiples of 5, so a score of 1 shows that the row came from the table.
  EXPECT_EQ(merged[0].Score, 1);
  EXPECT_EQ(merged[150].Score, 9995);
  EXPECT_EQ(merged[150].Player_name, "Player ABCDEF");
  for (const GeneratedPlayer& old : saved) {
    // The merged list is in id order, so id "151" is found at index 150.
    const GeneratedPlayer& now = merged[std::stoul(old.ID_Player) - 1];
    EXPECT_EQ(now.Player_name, old.Player_name);
    EXPECT_EQ(now.Score, old.Score);
    // Rank may hold no value; "?" turns that into a failed comparison. The merge sets every saved
    // player's rank to "0".
    EXPECT_EQ(now.Rank.value_or("?"), "0");
  }
  EXPECT_EQ(stored_players().size(), 200u);  // written back at once
  EXPECT_EQ(text_of(stored_players()[0], "_ID_Player"), "1");
}

// Each case starts from a valid generated list, damages a copy in one way, writes it back and
// starts again. The new start has to end with 200 different ids, both in memory and in the store.
TEST_F(TournamentFixture, DamagedStoresAreRegeneratedAndSaved) {
  struct Damage {
    const char* what;
    void (*apply)(StoreList&);
  };
  // Each entry breaks a different rule. The duplicate keeps the count at 200, so a check of the
  // length alone would miss it; "201" is one past the highest id.
  const Damage damages[] = {
      {"150 records", [](StoreList& l) { l.resize(150); }},
      {"a duplicate id", [](StoreList& l) { l[5] = l[6]; }},
      {"a text score", [](StoreList& l) { std::get<StoreRecord>(l[3].v)["_Score"] = "lots"; }},
      {"an unknown avatar", [](StoreList& l) { std::get<StoreRecord>(l[9].v)["_Link_avatar"] = "../x"; }},
      {"an id out of range", [](StoreList& l) { std::get<StoreRecord>(l[0].v)["_ID_Player"] = "201"; }},
      {"not a record", [](StoreList& l) { l[2] = StoreValue(3.0); }},
  };
  for (const Damage& d : damages) {
    install();
    add_root();
    root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
    StoreList list = stored_players();
    d.apply(list);
    players_store().set("Array_LEADERBOARD_GEN_data", list);
    // The damaged list has to be written out before install(), or the next start would not read
    // it.
    players_store().flush();
    install();
    add_root();
    root->INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
    ASSERT_EQ(root->GLB_Array_LEADERBOARD_GEN_data.size(), 200u) << d.what;
    std::set<std::string> ids;
    for (const GeneratedPlayer& p : root->GLB_Array_LEADERBOARD_GEN_data) ids.insert(p.ID_Player);
    EXPECT_EQ(ids.size(), 200u) << d.what;
    EXPECT_EQ(stored_players().size(), 200u) << d.what;
    // The moves run on the repaired list without reaching past its end.
    root->GLB_TOURNAMENT_SCORE_PLAYER = 100;
    // The results of these moves are not compared; they are run to show that a repaired list can
    // be worked on.
    root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE();
    root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(38);
  }
}

// Over many seeds and any mix of moves the 201 ranks stay a permutation and scores multiples of 5.
TEST_F(TournamentFixture, MovesKeepRanksAPermutationAndScoresMultiplesOfFive) {
  add_root();
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // A fixed seed for each round makes a failure repeatable.
    services().random.seed(seed);
    root->GENERATE_FAKE_LEADERBOARD();
    root->GLB_TOURNAMENT_SCORE_PLAYER = 0;
    for (int step = 0; step < 60; ++step) {
      const double u = Math_random();
      // Three kinds of move at 30% each; in the remaining 10% the player gains 5 to 5000 points,
      // in steps of 5.
      if (u < 0.3) {
        root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE();
      } else if (u < 0.6) {
        root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE();
      } else if (u < 0.9) {
        root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(step % 2 ? 38 : 181);
      } else {
        root->GLB_TOURNAMENT_SCORE_PLAYER += 5 * static_cast<int32_t>(root->randomRange_inclusive(1, 1000));
      }
      // Ranks the player among the 200 opponents, hence 201 places. The rows checked below are
      // read after this call, so they belong to the move just made.
      const int32_t rank = root->GET_PLAYER_TOURNAMENT_RANK();
      ASSERT_GE(rank, 1);
      ASSERT_LE(rank, 201);
      const auto& rows = root->GLB_TMP_Array_LEADERBOARD_YOURANK;
      ASSERT_EQ(rows.size(), 201u);
      int players = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        // Tied players still get different ranks: the rank is the position in the list, and the
        // scores only may not rise from one row to the next.
        ASSERT_EQ(rows[i].Rank.as_number(), static_cast<double>(i + 1));
        if (i) {
          ASSERT_GE(rows[i - 1].Score, rows[i].Score);
        }
        // The player's own row has id "0", which no opponent uses, and must appear exactly once.
        players += rows[i].ID_Player == "0";
      }
      ASSERT_EQ(players, 1);
      for (const GeneratedPlayer& p : root->GLB_Array_LEADERBOARD_GEN_data) ASSERT_EQ(p.Score % 5, 0) << seed;
    }
  }
}

TEST_F(TournamentFixture, OpponentsFarAheadNeverChase) {
  add_root();
  place_player_at(100);
  for (auto& p : root->GLB_Array_LEADERBOARD_GEN_data) p.Score = 0;
  root->GLB_Array_LEADERBOARD_GEN_data[0].Score = root->GLB_TOURNAMENT_SCORE_PLAYER + 4000;
  for (int i = 0; i < 30; ++i) {
    root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE();
    root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(38);
  }
  // Searched by id, since the moves may change the order. If the id were lost, leader would stay 0
  // and the check would fail.
  int32_t leader = 0;
  for (const auto& p : root->GLB_Array_LEADERBOARD_GEN_data)
    if (p.ID_Player == "1") leader = p.Score;
  EXPECT_EQ(leader, root->GLB_TOURNAMENT_SCORE_PLAYER + 4000);
}

TEST_F(TournamentFixture, SingleMoveRaisesTheLeaderAtTheEnds) {
  add_root();
  // Two places near the top and two near the bottom. The player is placed afresh each time, so the
  // leader starts from 2000 again and earlier gains do not add up.
  for (int32_t rank : {1, 5, 175, 201}) {
    place_player_at(rank);
    root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE();
    const GeneratedPlayer& top = root->GLB_Array_LEADERBOARD_GEN_data[0];
    EXPECT_EQ(top.ID_Player, "1") << rank;
    // The bounds are on the gain: 200 to 455 points, so a total of 2200 to 2455.
    EXPECT_GE(top.Score, 2000 + 200) << rank;
    EXPECT_LE(top.Score, 2000 + 455) << rank;
  }
}

TEST_F(TournamentFixture, BalancingMovesOnlyTheBest) {
  add_root();
  place_player_at(201);
  // Set after place_player_at(), which would otherwise decide the score.
  root->GLB_TOURNAMENT_SCORE_PLAYER = 10000;  // everyone chases
  const auto before = root->GLB_Array_LEADERBOARD_GEN_data;
  root->LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(38);
  int moved_low = 0;
  for (const GeneratedPlayer& p : root->GLB_Array_LEADERBOARD_GEN_data) {
    const int id = std::stoi(p.ID_Player);
    // Compared by id with the copy taken before the move, whose index is id - 1. Ids up to 43 may
    // move or stay; only the ones beyond must be untouched.
    if (id > 43) moved_low += p.Score != before[static_cast<size_t>(id - 1)].Score;
  }
  EXPECT_EQ(moved_low, 0);
}

// The step is random, so 200 draws check its range. The upper end, 1505, is also the highest score
// a first start may give.
TEST_F(TournamentFixture, ScoreStepFromZeroWithKindTen) {
  add_root();
  for (int i = 0; i < 200; ++i) {
    const int32_t s = root->CALCULATE_SCORE_FAKE_TO_ADD(0, 10);
    ASSERT_EQ(s % 5, 0);
    ASSERT_GE(s, 1200);
    ASSERT_LE(s, 1505);
  }
  // Kind 1 gives fixed results that are not plain rounding: 3 and 4 become 10 while 5 stays 5, and
  // 1 becomes 5, not 0.
  for (auto [in, out] : std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {2, 5}, {3, 10}, {4, 10}, {5, 5}})
    EXPECT_EQ(root->CALCULATE_SCORE_FAKE_TO_ADD(in, 1), out);
}
