// The wallet of the tournament (round credits and score) and of the double-up, whose stake,
// win and refund are booked on whole credits.
#include <cctype>
#include <cmath>
#include <string>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "ui/parts.h"

namespace {

constexpr double SCORE_COUNT_STEP_S = 0.05;

// The whole number that begins a text ("1200 pts" -> 1200), 0 when there is none.
double leading_whole_number(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  bool any = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    any = true;
  }
  return any ? (negative ? -value : value) : 0;
}

// The stake per coin of the current gain; a gain that was never set stakes nothing, so the
// cash can never become NaN.
double last_gain(const GAME_ROOT& root) { return std::isfinite(root.GLB_LAST_GAIN) ? root.GLB_LAST_GAIN : 0; }

// Whole credits from the cash as it stands, not as the last refresh left them.
double whole_credits(const GAME_ROOT& root) { return std::floor(root.GLB_CASH_AMOUNT / root.GLB_MISE_VALUE); }

void book_double_up_credits(GAME_ROOT& root, double credits) {
  root.GLB_CREDITS = credits;
  root.GLB_CASH_AMOUNT = root.GLB_CREDITS * root.GLB_MISE_VALUE;
  root.REFRESH_CASH_AMOUNT_DISPLAY();
  root.REFRESH_CREDITS_AMOUNT_DISPLAY();
}

void move_clover_round_total(GAME_ROOT& root, double hundredths) {
  if (root.GLB_LUCKY_CLOVER_GAME)
    root.GLB_Clover_round_total_gain = to_int32(root.GLB_Clover_round_total_gain + hundredths);
}

}  // namespace

void GAME_ROOT::USER_PAY_TO_DEAL_TOURNAMENT() {
  GLB_CREDITS_TOURNAMENT -= GLB_COST_DEAL_TOURNAMENT;
  REFRESH_CREDITS_AMOUNT_TOURNAMENT_DISPLAY();
}

void GAME_ROOT::USER_GET_GAINS_TOURNAMENT(double pay) {
  GLB_CREDITS_TOURNAMENT += pay;
  GLB_TOURNAMENT_SCORE_PLAYER = to_int32(GLB_TOURNAMENT_SCORE_PLAYER + pay);
  auto* clock = container_table_info_gain
                    ? optional_part<Sprite>(*container_table_info_gain, "tournament_game_block_clock")
                    : nullptr;
  if (clock) {
    if (auto* score = need_part<TextField>(*clock, "tournament_game_block_clock", "score_txt")) {
      VALUE_INCREASE_PROGRESSIVE_DISPLAY(leading_whole_number(score->text()), GLB_TOURNAMENT_SCORE_PLAYER,
                                         std::static_pointer_cast<TextField>(score->self()));
    }
  }
  REFRESH_CREDITS_AMOUNT_TOURNAMENT_DISPLAY();
  DISPLAY_MSG_INFO_WIN("WIN " + number_to_text(pay));
}

// Counts the text up by one every 0.05 s until it shows `to`; a field that has left the game
// (its clock removed) ends the count.
void GAME_ROOT::VALUE_INCREASE_PROGRESSIVE_DISPLAY(double from, double to, std::weak_ptr<TextField> field) {
  const double value = from + 1;
  std::shared_ptr<TextField> shown = field.lock();
  const bool in_game = shown && (contains(shown.get()) ||
                                 (container_table_info_gain && container_table_info_gain->contains(shown.get())));
  if (!(value <= to) || !in_game) return;
  shown->text(number_to_text(value));
  after(SCORE_COUNT_STEP_S, "VALUE_INCREASE_PROGRESSIVE_DISPLAY",
        [this, value, to, field] { VALUE_INCREASE_PROGRESSIVE_DISPLAY(value, to, field); });
}

// Any part of the cash below one denomination is dropped with the stake.
void GAME_ROOT::USER_PAY_DOUBLE_UP() {
  apply_clover_denomination();
  move_clover_round_total(*this, -(last_gain(*this) * GLB_BET_MULTIPLIER * GLB_MISE_VALUE));
  book_double_up_credits(*this, whole_credits(*this) - last_gain(*this) * GLB_BET_MULTIPLIER);
}

void GAME_ROOT::USER_GET_GAINS_DOUBLEUP() {
  apply_clover_denomination();
  move_clover_round_total(*this, 2 * last_gain(*this) * GLB_BET_MULTIPLIER * GLB_MISE_VALUE);
  GLB_CREDITS = whole_credits(*this) + 2 * last_gain(*this) * GLB_BET_MULTIPLIER;
  GLB_CASH_AMOUNT = GLB_CREDITS * GLB_MISE_VALUE;
  GLB_CURRENT_COIN_GAIN = to_int64(2 * last_gain(*this) * GLB_BET_MULTIPLIER * GLB_MISE_VALUE);
  REFRESH_CASH_AMOUNT_DISPLAY();
  REFRESH_CREDITS_AMOUNT_DISPLAY();
  GLB_LAST_GAIN = 2 * last_gain(*this);
  DISPLAY_MSG_INFO_WIN("WIN " + number_to_text(GLB_LAST_GAIN * GLB_BET_MULTIPLIER));
  GLB_X_DOUBLE = add_int32(GLB_X_DOUBLE, 1);
  if (GLB_X_DOUBLE > GLB_STAT_MAX_X_DOUBLE) GLB_STAT_MAX_X_DOUBLE = GLB_X_DOUBLE;
  CONSTRUCT_BLOCK_notif_coin_win(GLB_CURRENT_COIN_GAIN);
}

// The stake comes back; the gain, its level, the win line and the coin band stay.
void GAME_ROOT::USER_EGUAL_CASINO_REFUNDS_DOUBLEUP() {
  apply_clover_denomination();
  move_clover_round_total(*this, last_gain(*this) * GLB_BET_MULTIPLIER * GLB_MISE_VALUE);
  book_double_up_credits(*this, whole_credits(*this) + last_gain(*this) * GLB_BET_MULTIPLIER);
}
