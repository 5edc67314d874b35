// The end of a tournament on the root: the reward screen's constructor, and the pending prize
// kept in "SO_TOURNAMENT_PENDING_PRIZE" from the settling until it is collected, so that a prize
// is not lost when the app ends with the reward screen open.
#include <algorithm>

#include "core/game_root.h"
#include "core/stores_names.h"
#include "core/stores_read.h"
#include "modes/popup_tournament_prelevel.h"
#include "modes/popup_tournament_reward_end.h"
#include "modes/popup_tournament_round_end.h"
#include "modes/popup_tournament_round_pay.h"
#include "platform/services.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"

namespace {

const char* const PENDING = "SO_TOURNAMENT_PENDING_PRIZE";
constexpr double reopen_delay_s = 1;

// A round cut by the settling: its reveal and round-step calls are dropped and the hand's flags
// reset, so no double-up is offered on the way to the main menu.
void cut_round(GAME_ROOT& root) {
  root.CALL_KILL_TOURNAMENT_ROUND_TIMER();
  const auto* key = static_cast<const DisplayObject*>(&root);
  for (const char* tag : {"LoadSprite_item", "ROUND_STEP_UPDATE", "VALUE_INCREASE_PROGRESSIVE_DISPLAY"})
    services().scheduler.cancel_calls(key, tag);
  root.GLB_GAMEPHASE_LAUNCHED = false;
  root.GLB_IS_DRAWING = false;
  root.GLB_WIN_HAND = false;
  root.GLB_ROUND_STEP = 1;
  root.REMOVEALL_TABLE_INFO_REWARDS();
  root.MAIN_MENU_LAUNCHER();
}

}  // namespace

void GAME_ROOT::CONSTRUCT_POPUP_TOURNAMENT_REWARD_END() { open_tournament_reward_end(); }

void GAME_ROOT::open_tournament_reward_end() {
  if (GLB_TOURNAMENT_GAME && find_named<BOTTOM_HUD_Actionphase>(*this)) cut_round(*this);
  close_screen<POPUP_TOURNAMENT_Prelevel>(*this);
  close_screen<POPUP_double_check_end_round_tourna>(*this);
  close_screen<POPUP_tournament_out_of_credit>(*this);
  close_screen<POPUP_tournament_round_time_up>(*this);
  close_screen<POPUP_Tournament_round_pre_screen>(*this);
  close_screen<POPUP_Round_tournament_complete>(*this);
  open_screen<POPUP_Tournament_reward_end>(*this, WhenOpen::Reorder);
}

void GAME_ROOT::keep_pending_tournament_prize() {
  Store& store = services().stores->open(PENDING);
  store.clear();
  store.set("prize_to_give", GLB_TOURNAMENT_PRIZE_TO_GIVE);
  store.set("end_rank", GLB_END_RANK_TOURNAMENT_PLAYER);
  store.set("end_score", GLB_END_SCORE_TOURNAMENT_PLAYER);
  store.flush();
}

void GAME_ROOT::save_settled_tournament() {
  SO_SAVE_NEWDATE_REFRESH_SCORE_PLAYER_TOURNAMENT();
  SAVE_FAKE_LEADERBOARD();
}

// The emptied record and the cash that holds the prize now land together.
void GAME_ROOT::collect_tournament_prize() {
  StoreCommit commit(*services().stores);
  Store& store = services().stores->open(PENDING);
  store.clear();
  store.flush();
  save_claimed_cash();
}

// At start-up: a prize settled but not collected opens its reward screen again, over the menu.
void GAME_ROOT::load_pending_tournament_prize() {
  const Store& store = services().stores->open(PENDING);
  const auto prize = stored::number(store.get("prize_to_give"));
  double top = 0;
  for (double p : GLB_TOURNAMENT_PRIZE_LIST) top = std::max(top, p);
  if (!prize || *prize < 0 || *prize > top) return;  // an edited store pays no more than a prize
  GLB_TOURNAMENT_PRIZE_TO_GIVE = *prize;
  GLB_END_RANK_TOURNAMENT_PLAYER = stored::int_or(store.get("end_rank"), 0);
  GLB_END_SCORE_TOURNAMENT_PLAYER = stored::int_or(store.get("end_score"), 0);
  after(reopen_delay_s, "load_pending_tournament_prize", [this] { open_tournament_reward_end(); });
}
