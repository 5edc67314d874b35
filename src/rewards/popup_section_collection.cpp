/*
 * Runs a three-tab screen whose content, a collection grid, is a separate screen on the root.
 * Setup places the parts and selects the card backs; each tab tap then goes through
 * Update_Menu_Option_status, which removes the other grids, builds the chosen one if needed and
 * updates the highlights and flags. The tab's index links the table, the button pointers and the
 * three grid helpers. Closing must remove the grids itself, since they are not children of this
 * screen.
 */
#include "rewards/popup_section_collection.h"

#include <cmath>

#include "core/game_root.h"
#include "platform/services.h"
#include "rewards/popup_backcard_collection.h"
#include "rewards/popup_background_collection.h"
#include "rewards/popup_packofcards_collection.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {

// Ties a tab's public name to its button's part name and to the screen's flag, held as a pointer
// to member so that one loop can serve all three flags.
struct Tab {
  const char* name;
  const char* button;
  bool POPUP_section_collection::*flag;
};

// The order is fixed: kill_grid, grid_open and build_grid switch on the same index, 0 for card
// backs, 1 for backgrounds and the default for packs.
const Tab tabs[] = {
    {"Menu_Back_Card", "BTN_BACKCARD", &POPUP_section_collection::Menu_Back_Card},
    {"Menu_Backgrounds", "BTN_BACKGROUND", &POPUP_section_collection::Menu_Backgrounds},
    {"Menu_Pack_of_Cards", "BTN_PACK_OF_CARD", &POPUP_section_collection::Menu_Pack_of_Cards},
};

// Removes the grid of tab `index` at once, when it is open.
void kill_grid(GAME_ROOT& root, int index) {
  switch (index) {
    case 0:
      if (auto* grid = find_screen<POPUP_backcard_collection>(root)) grid->kill();
      break;
    case 1:
      if (auto* grid = find_screen<POPUP_background_collection>(root)) grid->kill();
      break;
    default:
      if (auto* grid = find_screen<POPUP_packofcards_collection>(root)) grid->kill();
      break;
  }
}

bool grid_open(GAME_ROOT& root, int index) {
  switch (index) {
    case 0:
      return find_screen<POPUP_backcard_collection>(root) != nullptr;
    case 1:
      return find_screen<POPUP_background_collection>(root) != nullptr;
    default:
      return find_screen<POPUP_packofcards_collection>(root) != nullptr;
  }
}

void build_grid(GAME_ROOT& root, int index) {
  switch (index) {
    case 0:
      root.CONSTRUCT_POPUP_BACKCARDS_COLLECTION();
      break;
    case 1:
      root.CONSTRUCT_POPUP_BACKGROUND_COLLECTION();
      break;
    default:
      root.CONSTRUCT_POPUP_PACKOFCARDS_COLLECTION();
      break;
  }
}

}  // namespace

void POPUP_section_collection::setup() {
  GAME_ROOT* r = root();
  if (!r) return;
  const double ratio = device_ratio();
  const Stage& st = *services().stage;
  const double stage_w = st.stageWidth();

  bg_leather_ = need("bg_leather");
  logo_ = need("LOGO_COLLECTION");
  tab_bar_ = need<Sprite>("UI_MENU_COLLECT");
  btn_close_ = need("BTN_close_collection");
  for (int i = 0; i < 3; ++i) tabs_[i] = need(std::string("UI_MENU_COLLECT/") + tabs[i].button);

  on_tap(btn_close_, [this] { call_kill(); });

  if (bg_leather_) {
    bg_leather_->x = bg_leather_->y = 0;
    bg_leather_->width(stage_w);
    bg_leather_->height(st.stageHeight());
  }
  r->SHOW_AD_BANNER_NOW();

  if (tab_bar_) {
    tab_bar_->scaleX = tab_bar_->scaleY = ratio;
    // Centring and the height-based offset below need the scale set first, as width and height are
    // read at the scaled size.
    tab_bar_->x = (stage_w - tab_bar_->width()) / 2;
    tab_bar_->y = 2.5 * tab_bar_->height();
    // Stored before Init_Menu_Option_status builds the first grid, so the value is ready by then;
    // a bar 81 high sits at 202.5 and is stored as 202.
    r->GLB_TAB_BAR_COLLECTION_Y = static_cast<int32_t>(std::trunc(tab_bar_->y));
  }
  if (logo_) {
    logo_->scaleX = logo_->scaleY = ratio;
    logo_->x = (stage_w - logo_->width()) / 2;
    logo_->y = 0;
  }
  if (btn_close_) {
    btn_close_->scaleX = btn_close_->scaleY = ratio;
    btn_close_->x = stage_w - btn_close_->width();
    btn_close_->y = 1.5 * btn_close_->height();
    // The position was worked out at full scale; only now is the button shrunk for its pop-in.
    // Measuring it at 0.2 would place it too far right and too high.
    btn_close_->scaleX = btn_close_->scaleY = 0.2;
    tween(btn_close_->self(), 0.5, {.scaleX = ratio, .scaleY = ratio}, Ease::BackOut);
  }

  Init_Menu_Option_status();
  on_tap(tabs_[0], [this] { call_popup_backcard(); });
  on_tap(tabs_[1], [this] { call_popup_background(); });
  on_tap(tabs_[2], [this] { call_popup_packofcard(); });
}

void POPUP_section_collection::Init_Menu_Option_status() {
  // All flags must be false here, or the update below would take the first tab as already active
  // and build no grid.
  Menu_Back_Card = Menu_Backgrounds = Menu_Pack_of_Cards = false;
  Update_Menu_Option_status("Menu_Back_Card");
}

// The other tabs' grids go at once; this tab's grid is built unless it is already the active
// one, so a tap on the active tab keeps its grid and its scroll position.
void POPUP_section_collection::Update_Menu_Option_status(const std::string& tab) {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  int chosen = -1;
  for (int i = 0; i < 3; ++i)
    if (tab == tabs[i].name) chosen = i;
  // An unknown name leaves the grids, flags and highlights as they are.
  if (chosen < 0) return;
  for (int i = 0; i < 3; ++i)
    if (i != chosen) kill_grid(*r, i);
  // Reads the flag from before this call, so the flags are rewritten only in the loop below. From
  // card backs to backgrounds, chosen is 1, grids 0 and 2 are removed and grid 1 is built.
  if (!(this->*tabs[chosen].flag) && !grid_open(*r, chosen)) build_grid(*r, chosen);
  for (int i = 0; i < 3; ++i) {
    if (tabs_[i])
      if (auto* holder = dynamic_cast<Sprite*>(tabs_[i]))
        if (DisplayObject* on = need_part(*holder, class_name(), "BTN_ON")) on->visible = i == chosen;
    this->*tabs[i].flag = i == chosen;
  }
}

void POPUP_section_collection::kill() { close_at_once(); }

void POPUP_section_collection::on_closing() {
  if (GAME_ROOT* r = root()) {
    // All three are tried, whatever the flags say; kill_grid does nothing for a grid that is not
    // open.
    for (int i = 0; i < 3; ++i) kill_grid(*r, i);
    r->HIDE_AD_BANNER_NOW();
  }
  for (DisplayObject* piece : {logo_, btn_close_, bg_leather_})
    if (piece) piece->visible = false;
  if (tab_bar_) {
    // The tap handlers capture this screen, so they are removed while the tab pointers are still
    // good, before the bar lets go of its children.
    for (DisplayObject* tab : tabs_)
      if (tab) tab->removeAllEventListeners();
    tab_bar_->removeChildren();
  }
}
