// The classic-games list: set-up, lock display, the claim, the game launch, the bundle banner
// and the close. The drag scrolling is in popup_all_best_classics_drag.cpp.
#include "lobby/popup_all_best_classics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "rewards/bonus_rules.h"
#include "table/bottom_hud_actionphase.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {

constexpr double backdrop_alpha = 0.8;
constexpr double rise_seconds = 0.5;
constexpr double tint_seconds = 0.1;
constexpr double locked_tint = 0.7;
constexpr double get_now_dx = 10;
constexpr double blink_out_seconds = 0.3, blink_back_seconds = 0.5, blink_alpha = 0.2;
constexpr double banner_gap = 10;
constexpr double page_gap = 50;
constexpr double panel_frame = 12;  // design pixels of the panel's gold frame, inside its edge
constexpr double banner_bounce_from = 0.5, banner_bounce_seconds = 0.4;
constexpr double close_backdrop_seconds = 0.19;
// The part taken off the struck price, not off the price charged: `old_bundle_price` divides by 1
// - 0.4, and the price the store gave is shown unchanged.
constexpr double bundle_discount = 0.4;
const char* const removal_tag = "removeallchild";

const char* const hint_every_day = "Come back EVERY DAY \n to claim new games!";
const char* const hint_vegas = "Play like in Vegas with the best Casino game modes!";

// The overlay's number is the game's index counted from 0, so index 3 gives
// "GAME_PAGE_1/UI_Unlock_day_3".
std::string overlay_name(int index) { return "GAME_PAGE_1/UI_Unlock_day_" + std::to_string(index); }

// An index outside the list reads as LOCKED, so a list that is empty or shorter than the games
// leaves the rest locked instead of reading past its end.
int32_t state_of(const std::vector<int32_t>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : bonus::LOCKED;
}

}  // namespace

POPUP_All_best_classics::POPUP_All_best_classics() : Screen("POPUP_All_best_classics", "POPUP_All_best_classics") {}

// The name serves both as the child name under the page and as the last piece of the path given to
// `need`, so the art's buttons must carry the names of the variant rows.
std::string POPUP_All_best_classics::GAME_LIB_LINK(int index) {
  if (index < 0 || index >= bonus::CLASSIC_GAME_COUNT) return {};
  return std::string(engine::variant_row(engine::CLASSIC_GAMES[static_cast<size_t>(index)]).button);
}

void POPUP_All_best_classics::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  backdrop_ = need("bg_black_transparent");
  box_ = need("UI_box");
  page_ = need<Sprite>("GAME_PAGE_1");
  page_2_ = need("GAME_PAGE_2");
  get_now_ = need("GAME_PAGE_1/BTN_GET_NOW");
  character_ = need("girl_character");
  hint_ = need<TextField>("girl_character/info_girl_txt");
  banner_ = need("BANNER_BUNDLE");
  banner_bg_ = need("BANNER_BUNDLE/Banner_bg");
  // 1-3. Close button, drag, backdrop; the page buttons have no use.
  on_tap(
      need("UI_box/Btn_close_ok"), [this] { kill(); }, Feedback::Bounce);
  // A drag sets this flag and `launch_game` refuses taps while it is set, so each set-up starts
  // with it cleared.
  Discard_click_buy = false;
  last_step_ = 0;
  listen_for_presses();
  layout_backdrop(backdrop_alpha);
  for (const char* unused : {"UI_box/BTN_NEXT", "UI_box/BTN_PREV"})
    if (DisplayObject* button = need(unused)) button->visible = false;
  // Hidden until `DAY_MANAGER` finds a game ready to claim; that call must stay below this line,
  // or GET NOW would be hidden again.
  if (get_now_) get_now_->visible = false;
  on_tap(get_now_, [this] { PROCESS_GET_NOW(); });
  // 4-8.
  lay_out();
  write_banner_prices();
  on_tap(banner_, [this] { PROCESS_PURCHASE_BUNDLE(); });
  write_hint();
  // Comes after `lay_out`, which puts the page at its final height; `rise` then moves the piece
  // down to the bottom edge and brings it back up.
  rise(box_);
  rise(page_);
  // 9-10.
  DAY_MANAGER();
  // Locked games get a tap handler too. `launch_game` reads the state at the moment of the tap, so
  // a game claimed while the list is open starts without being wired again.
  for (int i = 0; i < bonus::CLASSIC_GAME_COUNT; ++i)
    on_tap(need("GAME_PAGE_1/" + GAME_LIB_LINK(i)), [this, i] { launch_game(i); });
}

// The box centred; the character standing on the bottom edge at the left; the banner centred
// just above the bottom edge; the page at its rest position beside the character.
void POPUP_All_best_classics::lay_out() {
  const Stage& st = *services().stage;
  const double w = st.stageWidth(), h = st.stageHeight();
  const double dr = device_ratio();
  layout_box();
  if (character_) {
    // The scale is set before the size is read, here and for the banner, because the positions use
    // the scaled size. A banner 100 high at ratio 2 has its centre at h - (50 + 20), 70 above the
    // bottom edge.
    character_->scaleX = character_->scaleY = dr;
    character_->x = character_->width() / 2.5;
    character_->y = h;
  }
  if (banner_) {
    banner_->scaleX = banner_->scaleY = dr;
    banner_->x = w / 2;
    banner_->y = h - (banner_->height() / 2 + banner_gap * dr);
  }
  if (page_) {
    page_->scaleX = page_->scaleY = dr;
    // Kept as a member because a release goes back here when the page's left edge has not passed
    // below 0. Without the character it is the gap alone.
    Rec_INIT_GAME_PAGE_X = (character_ ? character_->x : 0) + page_gap * dr;
    page_->x = Rec_INIT_GAME_PAGE_X;
    page_->y = h / 2;
  }
  // The page shows only inside the panel's frame, right of the hostess: dragged, its cards
  // pass under neither the frame nor her. The window keeps its place as the page moves (a mask
  // in the screen's coordinates) and spans the stage's height, so the rise is not cut.
  if (page_ && box_) {
    const Rect panel = box_->bounds_in(this);
    double left = panel.x + panel_frame * dr;
    const double right = panel.right() - panel_frame * dr;
    if (character_) left = std::max(left, character_->bounds_in(this).right());
    // With a stage 640 high the window runs from -640 to 1280. The width is held at 0 or more in
    // case the character reaches past the panel's right side.
    page_->maskRect = Rect{left, -h, std::max(0.0, right - left), 3 * h};
    page_->maskInParent = true;
  }
}

void POPUP_All_best_classics::rise(DisplayObject* piece) {
  if (!piece) return;
  const double h = services().stage->stageHeight();
  piece->y = h;
  // Only y is animated, and the end value is the same h / 2 that `lay_out` gives the page; a
  // change to one needs the same change in the other.
  tween(piece->self(), rise_seconds, {.y = h / 2}, Ease::CubicOut);
}

void POPUP_All_best_classics::write_hint() {
  GAME_ROOT* r = root();
  if (!r) return;
  // Starts from the field's own format, so whatever the three settings below don't touch stays as
  // the art has it.
  TextFormat format = hint_ ? hint_->format : TextFormat{};
  format.size = 25;
  format.letterSpacing = -1.4;
  format.align = TextFormat::Align::Center;
  // The last game alone decides: while it is locked or still waiting to be claimed, the daily hint
  // and the bundle banner stay.
  const bool all_open = state_of(r->GLB_CLASSIC_GAME_LIST_UNLOCKED, bonus::CLASSIC_GAME_COUNT - 1) == bonus::UNLOCKED;
  if (hint_) {
    hint_->setTextFormat(format);
    hint_->text(all_open ? hint_vegas : hint_every_day);
  }
  if (banner_) banner_->visible = !all_open;
}

std::string POPUP_All_best_classics::old_bundle_price(const std::string& currency, const std::string& price) {
  if (price == "----") return "----";
  const double value = text_to_number(price);
  if (!std::isfinite(value) || value < 0) return "----";
  // Cut to whole hundredths; the tiny margin keeps 6 / 0.6 at 10 rather than 9.99.
  const double hundredths = std::floor(value / (1 - bundle_discount) * 100 + 1e-6);
  return currency + number_to_text(hundredths / 100);
}

void POPUP_All_best_classics::write_banner_prices() {
  GAME_ROOT* r = root();
  if (!r) return;
  if (auto* price = need<TextField>("BANNER_BUNDLE/Price_info_txt"))
    price->text(r->GLB_Currency_symbol + r->GLB_BUNDLE_OFFER_GAME_IAP_price);
  if (auto* old_price = need<TextField>("BANNER_BUNDLE/Old_price_info_txt"))
    old_price->text(old_bundle_price(r->GLB_Currency_symbol, r->GLB_BUNDLE_OFFER_GAME_IAP_price));
}

// ---- lock display and claim ----

void POPUP_All_best_classics::DAY_MANAGER() {
  GAME_ROOT* r = root();
  if (!r || !page_) return;
  for (int i = 0; i < bonus::CLASSIC_GAME_COUNT; ++i) {
    DisplayObject* button = page_->getChildByName(GAME_LIB_LINK(i));
    auto* overlay = dynamic_cast<Sprite*>(optional_part(overlay_name(i)));
    switch (state_of(r->GLB_CLASSIC_GAME_LIST_UNLOCKED, i)) {
      case bonus::UNLOCKED:
        // Strength 0 takes away the dimming an earlier pass may have left; the black then has no
        // effect.
        if (button) tween(button->self(), tint_seconds, {.tint = TintTo{0x000000, 0}});
        if (overlay) overlay->visible = false;
        break;
      case bonus::READY_TO_CLAIM:
        if (get_now_ && button) {
          // GET NOW and the game buttons are both children of the page, so the button's
          // coordinates fit as they are and GET NOW moves along with a drag.
          get_now_->x = button->x + get_now_dx;
          get_now_->y = button->y;
          get_now_->visible = true;
        }
        // There is one GET NOW for the page. If games 3 and 5 were both ready, the later pass of
        // the loop would win and the claim would go to 5.
        ID_BTN_GAME = i;
        get_now_live_ = true;
        // A repeated call must not start a second chain of fades beside the one already running.
        if (!blinking_) {
          blinking_ = true;
          BTN_get_now_blinking();
        }
        if (overlay) {
          overlay->visible = true;
          for (const char* text : {"DAY_txt", "unlock_txt"})
            if (DisplayObject* field = overlay->getChildByName(text)) field->visible = false;
        }
        break;
      // Takes LOCKED and any other value, so an unknown state is shown as locked.
      default:
        if (button) tween(button->self(), tint_seconds, {.tint = TintTo{0x000000, locked_tint}});
        if (overlay) {
          overlay->visible = true;
          if (auto* day = need_part<TextField>(*overlay, class_name(), "DAY_txt"))
            day->text("DAY " + std::to_string(i));
        }
        break;
    }
  }
}

// Each cycle lasts 0.3 + 0.5 seconds and starts the next from its last callback. The flag is
// checked at both ends, so clearing `blinking_` breaks the chain even if a callback still comes.
void POPUP_All_best_classics::BTN_get_now_blinking() {
  if (!blinking_ || !get_now_ || closing()) return;
  tween(get_now_->self(), blink_out_seconds, {.alpha = blink_alpha}, Ease::BackOut, 0, owner(), [this] {
    if (!blinking_ || !get_now_) return;
    tween(get_now_->self(), blink_back_seconds, {.alpha = 1}, Ease::BackOut, 0, owner(),
          [this] { BTN_get_now_blinking(); });
  });
}

// The game opens at once; nothing is saved until the next deactivation or bonus claim.
void POPUP_All_best_classics::PROCESS_GET_NOW() {
  GAME_ROOT* r = root();
  // `get_now_live_` is set only while a game waits and is cleared below, so a second tap claims
  // nothing.
  if (!r || closing() || !get_now_live_) return;
  auto keep = self();
  r->PlaySound_Jackpot();
  r->EMIT_PARTICLE_CONFETTI_COLORS(0, 0);
  // The ready state doesn't dim the button, so hiding the overlay is enough to show the game as
  // open without another `DAY_MANAGER` pass.
  if (DisplayObject* overlay = optional_part(overlay_name(ID_BTN_GAME))) overlay->visible = false;
  if (ID_BTN_GAME >= 0 && static_cast<size_t>(ID_BTN_GAME) < r->GLB_CLASSIC_GAME_LIST_UNLOCKED.size())
    r->GLB_CLASSIC_GAME_LIST_UNLOCKED[static_cast<size_t>(ID_BTN_GAME)] = bonus::UNLOCKED;
  get_now_live_ = false;
  blinking_ = false;
  if (get_now_) {
    get_now_->removeAllEventListeners();
    kill_tweens_of(get_now_);
    get_now_->visible = false;
  }
  r->INIT_DAILY_GAME_NOTIF_UNLOCKED();
}

// ---- launch ----

void POPUP_All_best_classics::launch_game(int index) {
  GAME_ROOT* r = root();
  // The drag's release runs before this tap and clears the flag when the page has moved only a
  // little; that is why a plain tap after an earlier drag works again.
  if (!r || closing() || Discard_click_buy) return;
  // Also stops an index below 0, which reads as LOCKED, before the cast on the next line.
  if (state_of(r->GLB_CLASSIC_GAME_LIST_UNLOCKED, index) != bonus::UNLOCKED) return;
  r->GLB_GAMEPLAY_SELECTED = engine::CLASSIC_GAMES[static_cast<size_t>(index)];
  LAUNCHER_PROCESS();
}

// The same denomination reset as the main menu's launches; then the menu and the list close.
void POPUP_All_best_classics::LAUNCHER_PROCESS() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  auto keep = self();
  r->GLB_LINKAGE_BG_TO_LOAD = r->GLB_BG_COLLECTION_SELECTED;
  r->ACTION_PHASE_LAUNCHER_GAMEPLAY();
  // Looked up after the launch, so a bar that the launch puts up is found as well.
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*r)) {
    r->GLB_MISE_ID = 2;
    // Index 2 needs at least three values: {5, 10, 50, 100} gives 50, while a list of two falls
    // back to 25.
    r->GLB_MISE_VALUE = r->GLB_ARR_DICO_BET_VALUES.size() > 2 ? r->GLB_ARR_DICO_BET_VALUES[2] : 25;
    bar->LoadSprite_mise(r->GLB_MISE_VALUE);
    bar->mise_id = 2;
  }
  if (auto* menu = find_screen<POPUP_gameplay_selector>(*r)) menu->kill();
  kill();
}

// ---- bundle banner ----

// The desktop build only bounces the banner; phones grant the bundle, which closes the list.
void POPUP_All_best_classics::PROCESS_PURCHASE_BUNDLE() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  if (banner_bg_) {
    // A tap during the bounce ends the running one first, so the old tween doesn't pull against
    // the restart from half size.
    kill_tweens_of(banner_bg_);
    banner_bg_->scaleX = banner_bg_->scaleY = banner_bounce_from;
    tween(banner_bg_->self(), banner_bounce_seconds, {.scaleX = 1, .scaleY = 1}, Ease::QuartOut);
  }
  if (!r->isWin()) r->ONPURCHASE_APPROVED_DELIVER_GOODS("id_iap_bundle_game_unlock");
}

// ---- close ----

bool POPUP_All_best_classics::kill() {
  // Holds the screen until the method returns, as the closing steps may let go of it.
  auto keep = self();
  if (!begin_close()) return false;
  // These pieces vanish at once, since the closing animation is given only the backdrop and the
  // box. The cast gives the list a single pointer type.
  for (DisplayObject* piece : {character_, static_cast<DisplayObject*>(page_), page_2_, banner_})
    if (piece) piece->visible = false;
  animate_close(backdrop_, box_, close_backdrop_seconds, removal_tag);
  return true;
}

// A close stops the blink, the drag and the fling at once.
void POPUP_All_best_classics::on_closing() {
  // The flags go down before the tweens are stopped, so no fade callback can start another cycle
  // and no late tap can claim.
  blinking_ = false;
  get_now_live_ = false;
  if (get_now_) kill_tweens_of(get_now_);
  if (fling_) services().scheduler.cancel(fling_);
  // Zero means no handle is held, for the fling as for the listeners, so a later stop or cancel
  // passes over it.
  fling_ = 0;
  stop_listening_to_the_drag();
  if (press_listener_) removeEventListener(press_listener_);
  press_listener_ = 0;
}

void POPUP_All_best_classics::on_closed() {
  stop_listening_to_the_drag();
  // These are plain pointers into the display tree and own nothing; once null, the checks at the
  // head of the methods turn late calls away.
  backdrop_ = box_ = page_2_ = get_now_ = character_ = banner_ = banner_bg_ = nullptr;
  page_ = nullptr;
  hint_ = nullptr;
}
