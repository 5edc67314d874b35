// The money displays. Each refresh looks its display up by name and writes only into one that
// is present at that moment; the credit refresh always recomputes the credits first.
#include <cmath>
#include <string>

#include "core/game_root.h"
#include "core/money_rules.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "ui/parts.h"

namespace {

void write(Sprite* base, const std::string& path, const std::string& text) {
  if (!base) return;
  if (auto* field = dynamic_cast<TextField*>(base->find_path(path))) field->text(text);
}

}  // namespace

void GAME_ROOT::REFRESH_CASH_AMOUNT_DISPLAY() {
  write(bottom_bar(), "BOX_Cash_info/Cash_amount_txt", "$ " + Number_formatter(GLB_CASH_AMOUNT, 2, 100));
}

void GAME_ROOT::REFRESH_CREDITS_AMOUNT_DISPLAY() {
  GLB_CREDITS = std::floor(GLB_CASH_AMOUNT / GLB_MISE_VALUE);
  write(bottom_bar(), "BOX_CREDITS_IAP/coin_amount_txt", number_to_text(GLB_CREDITS));
}

void GAME_ROOT::REFRESH_CREDITS_AMOUNT_TOURNAMENT_DISPLAY() {
  write(bottom_bar(), "CREDIT_GAUGE_TOURNAMENT/Credit_tournament_txt", number_to_text(GLB_CREDITS_TOURNAMENT));
}

void GAME_ROOT::REFRESH_JOKER_AMOUNT_DISPLAY() {
  write(bottom_bar(), "BOX_CREDITS_IAP/joker_amount_txt", number_to_text(GLB_JOKER_SC_AMOUNT));
}

// The hundredths value itself, not divided by 100.
void GAME_ROOT::REFRESH_JACKPOT_AMOUNT_DISPLAY() {
  write(container_table_info_gain.get(), "jackpot_text_pic/jackpot_amount_txt",
        Number_formatter(GLB_JACKPOT_AMOUNT, 2, 1));
}

void GAME_ROOT::REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY() {
  write(main_menu(), "BOX_Cash_Gauge_MM/Cash_amount_txt", "$ " + money::two_decimals(GLB_CASH_AMOUNT));
}

void GAME_ROOT::REFRESH_CASH_GAUGE_GAMEPLAY_SELECTOR() {
  if (Sprite* menu = main_menu()) update_main_menu_cash_gauge(*menu);
}

// Without the gauge (the two modes, no play screen) nothing happens, effects included.
void GAME_ROOT::REFRESH_CLOVER_AMOUNT_RIZUZOR_GAUGE() {
  DisplayObject* gauge =
      container_table_info_gain ? optional_part(*container_table_info_gain, "rizuzor_gauge_clover") : nullptr;
  if (!gauge) return;
  const Stage& st = *services().stage;
  EMIT_PARTICLE_CLOVER_ADD(st.stageWidth() / 2.0, st.stageHeight() / 4.0);
  EMIT_PARTICLE_CASH_ADD(st.stageWidth() / 2.0, st.stageHeight() / 4.0);
  update_gauge_posing(*gauge);
}

void GAME_ROOT::REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE() {
  DisplayObject* gauge =
      container_table_info_gain ? optional_part(*container_table_info_gain, "rizuzor_piggy_gauge") : nullptr;
  if (!gauge) return;
  const Stage& st = *services().stage;
  EMIT_PARTICLE_COIN_PIGGY_ADD(st.stageWidth() - st.stageWidth() / 5.0, st.stageHeight() / 4.0);
  update_gauge_posing(*gauge);
}
