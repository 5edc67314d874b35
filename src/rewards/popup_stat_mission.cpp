/*
 * Shows counters from the root in a table of twelve cells that two tabs share. Setup looks up the
 * text fields once, writes the totals, which no tab changes, and opens on Classic. Each tab method
 * lists its labels with pointers to the root's counters and passes them to write_table, which
 * reads the numbers at that moment and overwrites the whole table. Choosing a tab again therefore
 * shows fresh counts.
 */
#include "rewards/popup_stat_mission.h"

#include <string>

#include "core/game_root.h"
#include "platform/text.h"

POPUP_Stat_Mission::POPUP_Stat_Mission() : Screen("POPUP_Stat_Mission", "POPUP_Stat_Mission") {}

void POPUP_Stat_Mission::setup() {
  GAME_ROOT* r = root();
  // Leaving here keeps the cell pointers null, which write_table accepts.
  if (!r || closing()) return;
  setup_modal("Btn_Settings_Close", [this] { kill_popup_stats(); });
  r->SHOW_AD_BANNER_NOW();
  classic_tab_ = need("UI_box/btn_classic_tab");
  wild_tab_ = need("UI_box/btn_wild_tab");
  // The index runs along a row of six before going down: i = 0 gives c1_r1, i = 5 gives c6_r1 and
  // i = 7 gives c2_r2. The tab methods list their hands in this same order.
  for (int i = 0; i < 12; ++i) {
    const std::string cell = "c" + std::to_string(i % 6 + 1) + "_r" + std::to_string(i / 6 + 1) + "_txt";
    cell_labels_[static_cast<size_t>(i)] = need<TextField>("UI_box/TL_table_" + cell);
    cell_counts_[static_cast<size_t>(i)] = need<TextField>("UI_box/NB_table_" + cell);
  }
  on_tap(classic_tab_, [this] { Classic_mode_stat(); });
  on_tap(wild_tab_, [this] { Wild_mode_stat(); });
  const std::pair<const char*, std::string> totals[] = {
      {"NB_hands_win_txt", std::to_string(r->GLB_STAT_WIN_CLASSIC)},
      {"NB_hands_loose_txt", std::to_string(r->GLB_STAT_LOOSE_CLASSIC)},
      {"NB_double_win_txt", std::to_string(r->GLB_STAT_DOUBLE_WIN)},
      {"NB_double_loose_txt", std::to_string(r->GLB_STAT_DOUBLE_LOOSE)},
      {"NB_double_max_txt", std::to_string(r->GLB_STAT_MAX_X_DOUBLE)},
      {"NB_totalgain_txt", std::to_string(r->GLB_STAT_TOTAL_COIN_EARNED)},  // hundredths, plain digits
  };
  // A total whose field is not found is skipped and the others are still written.
  for (const auto& [name, value] : totals)
    if (auto* field = need<TextField>(std::string("UI_box/") + name)) field->text(value);
  Classic_mode_stat();
}

void POPUP_Stat_Mission::Classic_mode_stat() {
  GAME_ROOT* r = root();
  if (!r) return;
  // Nine hands, then three dashes with no counter. The list must have twelve entries because
  // unnamed ones would get a null label.
  const Cell cells[12] = {
      {"Pair", &r->GLB_STAT_PAIR_CLASSIC},
      {"2 Pairs", &r->GLB_STAT_2_PAIR_CLASSIC},
      {"3 of a Kind", &r->GLB_STAT_3_OF_KIND_CLASSIC},
      {"Straight", &r->GLB_STAT_STRAIGHT_CLASSIC},
      {"Flush", &r->GLB_STAT_FLUSH_CLASSIC},
      {"Full House", &r->GLB_STAT_FULL_HOUSE_CLASSIC},
      {"4 of a Kind", &r->GLB_STAT_4_OF_KIND_CLASSIC},
      {"Straight Flush", &r->GLB_STAT_STRAIGHT_FLUSH_CLASSIC},
      {"Nat.Roy.FLush", &r->GLB_STAT_NAT_ROY_FLUSH_CLASSIC},
      {"-", nullptr},
      {"-", nullptr},
      {"-", nullptr},
  };
  write_table(cells, classic_tab_, wild_tab_);
}

// The natural royal flush has one counter for all games; both tabs show it.
void POPUP_Stat_Mission::Wild_mode_stat() {
  GAME_ROOT* r = root();
  if (!r) return;
  // Ten hands here, so the tenth cell, a dash in Classic, shows a count; the last two are dashes
  // in both tabs.
  const Cell cells[12] = {
      {"3 of a Kind", &r->GLB_STAT_3_OF_KIND_WILD},
      {"Straight", &r->GLB_STAT_STRAIGHT_WILD},
      {"Flush", &r->GLB_STAT_FLUSH_WILD},
      {"Full House", &r->GLB_STAT_FULL_HOUSE_WILD},
      {"4 of a Kind", &r->GLB_STAT_4_OF_KIND_WILD},
      {"Straight Flush", &r->GLB_STAT_STRAIGHT_FLUSH_WILD},
      {"5 of a Kind", &r->GLB_STAT_5_OF_KIND_WILD},
      {"Wild.Roy.Flush", &r->GLB_STAT_ROY_FLUSH_WILD},
      {"4 Deuces", &r->GLB_STAT_4_DEUCES_WILD},
      {"Nat.Roy.FLush", &r->GLB_STAT_NAT_ROY_FLUSH_CLASSIC},
      {"-", nullptr},
      {"-", nullptr},
  };
  write_table(cells, wild_tab_, classic_tab_);
}

// Taking the array by reference to exactly twelve cells makes the compiler refuse one of another
// length, which the fixed loop below depends on.
void POPUP_Stat_Mission::write_table(const Cell (&cells)[12], DisplayObject* chosen_tab, DisplayObject* other_tab) {
  if (other_tab) other_tab->colorTransform = ColorTransform::tint(0x000000, 0.5);
  // A default transform removes the dark tint this tab got while the other one was chosen.
  if (chosen_tab) chosen_tab->colorTransform = ColorTransform{};
  // Every cell is written, even the unused ones, so no label or count of the other tab stays
  // behind.
  for (size_t i = 0; i < 12; ++i) {
    if (TextField* label = cell_labels_[i]) label->text(cells[i].label);
    if (TextField* count = cell_counts_[i])
      count->text(cells[i].count ? std::to_string(*cells[i].count) : std::string());
  }
}

void POPUP_Stat_Mission::kill_popup_stats() {
  // A second call while the screen is closing must not hide the banner again or restart the close.
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (DisplayObject* button = need("Btn_Settings_Close")) button->visible = false;
  close();
}
