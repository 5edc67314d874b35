// Every one of the twenty-two variants, opened through the screens a player uses (the main
// menu's cards, the classic-games list, the clover card, the tournament card), shows its own
// title and first pay-table row, and pays one chosen winning hand from its own table.
#include <sstream>
#include <string>
#include <vector>

#include "../engine/hand_notation.h"
#include "lobby/popup_all_best_classics.h"
#include "lobby_fixture.h"
#include "rewards/bonus_rules.h"

namespace {

enum class Route { Menu, List, Clover, Tournament };

struct VariantCase {
  const char* variant;
  Route route;
  const char* entry;  // the menu card, or the list's button
  const char* title;
  const char* top_row;
  const char* top_pay;
  const char* hand;  // dealt, then held whole
  int32_t pay;       // per coin
};

const std::vector<VariantCase> cases{
    {"JACK_OR_BETTER", Route::Menu, "btn_jack_or_better", "JACKS OR BETTER", "ROYAL FLUSH", "250", "Kh Ks Kd 5c 5h", 9},
    {"DEUCES_WILD", Route::Menu, "btn_deuces_wild", "DEUCES WILD", "NATURAL ROYAL FLUSH", "800", "2h 2s 2d 2c Kh", 200},
    {"DOUBLE_BONUS_POKER", Route::List, "BTN_double_bonus", "DOUBLE BONUS POKER", "ROYAL FLUSH", "250",
     "Ah As Ad Ac 9h", 160},
    {"BONUS_DELUXE", Route::List, "BTN_bonus_deluxe", "BONUS DELUXE", "ROYAL FLUSH", "800", "Kh Ks Kd Kc 9h", 80},
    {"JOKER_POKER", Route::List, "BTN_joker_poker", "JOKER POKER", "NATURAL ROYAL FLUSH", "800", "Xs Kh Kd 5c 3s", 2},
    {"TEN_OR_BETTER", Route::List, "btn_ten_or_better", "TEN OR BETTER", "ROYAL FLUSH", "250", "Ts Th Td 8c 8s", 6},
    {"DOUBLE_DOUBLE_BONUS", Route::List, "BTN_double_double_bonus_poker", "DOUBLE DOUBLE BONUS", "ROYAL FLUSH", "800",
     "As Ah Ad Ac 2h", 400},
    {"ULTRA_BONUS", Route::List, "BTN_ULTRA_BONUS", "ULTRA BONUS", "ROYAL FLUSH", "800", "As Ah Ad Ac 9h", 400},
    {"JOKER_WILD_ACES", Route::List, "BTN_JOKER_WILD_ACES", "JOKER WILD ACES", "NATURAL ROYAL FLUSH", "800",
     "Xs Ah Ad 5c 5s", 8},
    {"BONUS_POKER", Route::List, "BTN_bonus_poker", "BONUS VIDEO POKER", "ROYAL FLUSH", "250", "5h 5s 5d 5c 9h", 25},
    {"SUPER_DOUBLE_BONUS", Route::List, "BTN_SUPER_DOUBLE_BONUS", "SUPER DOUBLE BONUS", "ROYAL FLUSH", "250",
     "Jh Js Jd Jc 9h", 120},
    {"NEVADA_BONUS", Route::List, "BTN_NEVADA_BONUS", "NEVADA BONUS", "ROYAL FLUSH", "800", "Ah As Ad 9c 5h", 6},
    {"SUPER_BONUS_DEUCES", Route::List, "BTN_SUPER_BONUS_DEUCES", "SUPER BONUS DEUCES", "NATURAL ROYAL FLUSH", "250",
     "2h 2s 2d 2c Ah", 400},
    {"SEVENS_WILD", Route::List, "BTN_SEVENS_WILD", "SEVENS WILD", "NATURAL ROYAL FLUSH", "800", "7h 7s 7d 7c Kh", 200},
    {"LOOSE_DEUCES", Route::List, "BTN_loose_deuces", "LOOSE DEUCES", "NATURAL ROYAL FLUSH", "800", "2h 2s 2d 2c Kh",
     500},
    {"WHITE_HOT_ACES", Route::List, "btn_white_hot_aces", "WHITE HOT ACES", "ROYAL FLUSH", "250", "Ah As Ad Ac 9h",
     240},
    {"ALL_AMERICAN_POKER", Route::List, "BTN_ALL_AMERICAN_POKER", "ALL AMERICAN POKER", "ROYAL FLUSH", "250",
     "5h 6s 7d 8c 9h", 8},
    {"SUPER_DOUBLE_DOUBLE_BONUS", Route::List, "BTN_SUPER_DOUBLE_DOUBLE_BONUS", "SUPER DOUBLE X2 BONUS", "ROYAL FLUSH",
     "800", "Ah As Ad Ac Kh", 320},
    {"ACES_AND_EIGHTS", Route::List, "BTN_ACES_AND_EIGHTS", "ACES & EIGTHS", "ROYAL FLUSH", "250", "8h 8s 8d 8c Kh",
     80},
    {"ACES_AND_FACES", Route::List, "BTN_aces_and_faces", "ACES AND FACES", "ROYAL FLUSH", "800", "Qh Qs Qd Qc 9h", 40},
    {"LUCKY_CLOVER_GAME", Route::Clover, "btn_lucky_clover", "LUCKY CLOVER GAME", "ROYAL FLUSH", "250",
     "Kh Ks Kd 5c 5h", 9},
    {"TOURNAMENT", Route::Tournament, "btn_tournament", "TOURNAMENT CLUB", "ROYAL FLUSH", "5000", "Kh Ks Kd 5c 5h", 45},
};

class ClassicsVariantsTest : public LobbyFixture {
protected:
  // A player with every classic game open, at the main menu.
  void start_with_all_games_open() {
    install();
    Store& store = services().stores->open(bonus::bonus_store);
    store.set("_classic_game_list_unlocked", bonus::to_store_list(std::vector<int32_t>(18, 1)));
    ASSERT_TRUE(store.flush());
    boot_normal();
  }
  // Drags the page slowly left by the gap between its rows until the button stands inside the
  // stage, then taps it.
  void tap_in_list(const std::string& button) {
    const std::string path = "POPUP_ALL_BEST_CLASSICS/GAME_PAGE_1/" + button;
    Stage& stage = *services().stage;
    for (int tries = 0; tries < 6; ++tries) {
      ASSERT_NE(at(path), nullptr);
      if (centre(at(path)).x < stage.stageWidth() - 110) break;
      const double gap_y = stage.stageHeight() / 2.0;
      stage.pointer_down(700, gap_y);
      for (int step = 1; step <= 75; ++step) stage.pointer_move(700 - 4 * step, gap_y);
      stage.pointer_up(400, gap_y);
      advance(1100);
    }
    tap(path);
  }
  void open(const VariantCase& c) {
    switch (c.route) {
      case Route::Menu:
        tap(std::string("popup_gameplay_selector/UI_box/") + c.entry);
        break;
      case Route::List:
        tap("popup_gameplay_selector/UI_box/btn_all_classics");
        advance(600);
        tap_in_list(c.entry);
        break;
      case Route::Clover:
        root->GLB_CLOVER_amount = root->GLB_CLOVER_to_reach;
        tap("popup_gameplay_selector/UI_box/btn_lucky_clover");
        break;
      case Route::Tournament:
        root->I_C = true;
        tap("popup_gameplay_selector/UI_box/btn_tournament");
        ASSERT_NE(root->getChildByName("POPUP_TOURNAMENT_PRELEVEL"), nullptr);
        start_tournament_round();
        break;
    }
    advance(600);
  }
  // The round start of the tournament lobby, which lands with the tournament screens: the round's
  // credits, the tournament table, the menu closed.
  void start_tournament_round() {
    if (DisplayObject* lobby = root->getChildByName("POPUP_TOURNAMENT_PRELEVEL")) root->removeChild(lobby);
    root->GLB_GAMEPLAY_SELECTED = "TOURNAMENT";
    root->GLB_TOURNAMENT_GAME = true;
    root->GLB_CREDITS_TOURNAMENT = root->GLB_START_CREDITS_TOURNAMENT;
    root->GLB_LINKAGE_BG_TO_LOAD = "BG_style_tournament";
    root->ACTION_PHASE_LAUNCHER_GAMEPLAY();
    if (menu()) menu()->kill();
  }
  // Queues the draws that deal these cards: ranks, suits, the joker draws of the joker games,
  // then a judge draw that stays out of the deal.
  static void queue_deal(const std::string& cards, bool jokers) {
    std::vector<double> ranks, suits, joker_draws;
    std::istringstream in(cards);
    for (std::string word; in >> word;) {
      const engine::Card card = engine::test_support::parse_card(word);
      ranks.push_back(card.rank == 14 ? 0.5 : (card.rank - 0.5) / 13);
      suits.push_back((card.suit + 0.5) / 4);
      joker_draws.push_back(card.rank == 14 ? 0.01 : 0.9);
    }
    std::vector<double> all = ranks;
    all.insert(all.end(), suits.begin(), suits.end());
    if (jokers) all.insert(all.end(), joker_draws.begin(), joker_draws.end());
    all.push_back(0.9);
    services().random.queue(all);
  }
  void play_whole_hand(const VariantCase& c) {
    const std::string variant = c.variant;
    queue_deal(c.hand, variant == "JOKER_POKER" || variant == "JOKER_WILD_ACES");
    tap("bottom_HUD_Actionphase/BTN_Deal");
    advance(600);
    for (int slot = 0; slot < 5; ++slot) tap("Board_Container/CARD_on_SLOT" + std::to_string(slot));
    advance(300);
    tap("bottom_HUD_Actionphase/BTN_Deal");
    advance(600);
  }
};

TEST_F(ClassicsVariantsTest, EveryVariantOpensThroughTheScreensWithItsTableAndPaysFromIt) {
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.variant);
    start_with_all_games_open();
    open(c);
    ASSERT_EQ(root->GLB_GAMEPLAY_SELECTED, c.variant);
    ASSERT_NE(root->getChildByName("bottom_HUD_Actionphase"), nullptr);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(root->getChildByName("POPUP_ALL_BEST_CLASSICS"), nullptr);
    EXPECT_EQ(text("container_table_info_gain/tf_gameplay"), c.title);
    EXPECT_EQ(text("container_table_info_gain/t1f0"), c.top_row);
    EXPECT_EQ(text("container_table_info_gain/t2f0"), c.top_pay);

    const bool tournament = c.route == Route::Tournament;
    const double credits = root->GLB_CREDITS_TOURNAMENT;
    root->GLB_CASH_AMOUNT = 100000;
    const double coins = root->GLB_BET_MULTIPLIER;
    const double denomination = c.route == Route::Clover ? 1 : 25;
    if (c.route != Route::Clover && !tournament) {
      EXPECT_EQ(root->GLB_MISE_VALUE, 25);
    }
    play_whole_hand(c);
    if (tournament) {
      // The round's deal is paid in credits, never in cash; the tournament's own results, which
      // add the row's pay to the credits, land with the tournament rounds.
      const auto dealt = engine::test_support::parse_hand(c.hand).GLB_ARRAY_RANK;
      EXPECT_EQ(root->GLB_ARRAY_RANK, std::vector<int32_t>(dealt.begin(), dealt.end()));
      EXPECT_GE(root->GLB_CREDITS_TOURNAMENT, credits - root->GLB_COST_DEAL_TOURNAMENT);
      EXPECT_EQ(root->GLB_CASH_AMOUNT, 100000);
    } else {
      EXPECT_EQ(root->GLB_LAST_GAIN, c.pay);
      EXPECT_EQ(root->GLB_CURRENT_COIN_GAIN, c.pay * coins * denomination);
      EXPECT_EQ(root->GLB_CASH_AMOUNT, 100000 + (c.pay - 1) * coins * denomination);
    }
  }
}

}  // namespace
