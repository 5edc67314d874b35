// The bar's set-up and layout, its mode layout, denomination picture, mission icon, light sweep
// and closing.
#include "table/bottom_hud_actionphase.h"

#include <algorithm>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "table/gauges.h"
#include "ui/open_screen.h"

namespace {

constexpr double sweep_seconds = 1.5;
constexpr double sweep_pause_seconds = 4;
constexpr double band_bleed = 3;  // stage pixels of the band past each side of the stage
// Names the pending restart of the sweep, so a new start or the closing of the bar can cancel it.
const char* const sweep_tag = "EFFECT_BEAMS_BORDER";

}  // namespace

BOTTOM_HUD_Actionphase::BOTTOM_HUD_Actionphase() : Screen("BOTTOM_HUD_Actionphase", "BOTTOM_HUD_Actionphase") {
  cash_box_ = piece("BOX_Cash_info");
  base_ = piece("Bounding_box");
  band_ = piece("Bounding_box_credit_band");
  beam_ = piece("BEAM_BORDER_SPRITE");
}

// A path that finds no piece is passed over, so callers can list pieces without checking that each
// one exists.
void BOTTOM_HUD_Actionphase::set_visible(const std::string& path, bool shown) {
  if (DisplayObject* p = piece(path)) p->visible = shown;
}

void BOTTOM_HUD_Actionphase::set_label(const std::string& path, const std::string& text) {
  if (auto* field = dynamic_cast<TextField*>(piece(path))) field->text(text);
}

void BOTTOM_HUD_Actionphase::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  // 1. Layout references, debug buttons and the offer's buttons start hidden.
  for (const char* name : {"Bounding_box", "Bounding_box_credit_band", "btn_cheatLVL", "btn_cheat_GIFT",
                           "btn_cheat_PURCHASE", "BTN_Double_yes", "BTN_Double_no"})
    set_visible(name, false);
  // 2. Money, level and jokers.
  r->REFRESH_CASH_AMOUNT_DISPLAY();
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
  r->UPDATE_DISPLAY_LVL();
  r->REFRESH_JOKER_AMOUNT_DISPLAY();
  // The cash box's two gauges take their classes, so their own set-up shows the stars and the
  // mission's score and target from the first frame.
  if (auto* cash = dynamic_cast<Sprite*>(cash_box_)) {
    adopt_gauge<RIZUZOR_gauge_Star>(*cash, "GAUGE_STAR_AMOUNT");
    adopt_gauge<RIZUZOR_gauge_mission>(*cash, "GAUGE_MISSION");
  }
  // 3-4. The two references, then the card board from the bar's height as it stands now.
  lay_out_references();
  r->REFRESH_POSITION_ELEMENTS();
  // 5-9.
  lay_out_pieces();
  GENERAL_INIT();
  PROCESS_BET_MULTIPLIER_UPDATE();
  attach_buttons();
  if (DisplayObject* icon = optional_part("sprite_DM_mini_icon"))  // built by the mission notice
    if (cash_box_) icon->x = cash_box_->x + icon->width() / 2;
}

void BOTTOM_HUD_Actionphase::lay_out_references() {
  const double dr = device_ratio();
  const double w = services().stage->stageWidth();
  if (base_) {
    base_->scaleX = base_->scaleY = dr;
    base_->width(w);
  }
  if (band_) {
    band_->scaleX = band_->scaleY = dr;
    band_->width(w);
    band_->y = base_ ? -base_->height() : 0;
  }
}

// Every piece is scaled by the device ratio; the positions follow from the stage width and the
// scaled sizes. Positions the art gives ("as drawn") are design lengths, scaled like the rest.
void BOTTOM_HUD_Actionphase::lay_out_pieces() {
  const double dr = device_ratio();
  const double w = services().stage->stageWidth();
  auto scaled = [this, dr](const std::string& name) {
    DisplayObject* p = piece(name);
    if (p) p->scaleX = p->scaleY = dr;
    return p;
  };
  const double base_h = base_ ? base_->height() : 0;
  const double band_y = band_ ? band_->y : -base_h;

  for (const char* name : {"btn_cheatLVL", "btn_cheat_GIFT", "btn_cheat_PURCHASE"})
    if (DisplayObject* p = piece(name)) p->y = -base_h;

  DisplayObject* lobby = scaled("BTN_lobby_back");
  if (lobby) {
    lobby->x = 0;
    lobby->y *= dr;
  }
  const double lobby_h = lobby ? lobby->height() : 0;
  if (DisplayObject* beam = scaled("BEAM_BORDER_SPRITE")) {
    beam->x = 0;
    beam->y = -base_h;
    beam->visible = false;
  }
  DisplayObject* block = scaled("Block_mise");
  if (block) {
    block->x = w / 2;
    block->y *= dr;
  }
  // The band runs a little past both sides of the stage: a picture stretched to the stage's
  // exact width would leave a soft, see-through column at its edges.
  if (DisplayObject* bg = scaled("bg_band")) {
    bg->y *= dr;
    bg->width(w + 2 * band_bleed);
    bg->x = -band_bleed;
  }
  DisplayObject* deal = scaled("BTN_Deal");
  if (deal) {
    deal->x = w - deal->width() / 2 - 10 * dr;
    deal->y = -lobby_h;
  }
  if (DisplayObject* bet = scaled("BTN_BET_MULTIPLIER"); bet && deal) {
    bet->x = deal->x - bet->width() / 2 - deal->width() / 2 - 20 * dr;
    bet->y = -lobby_h;
  }
  if (block) {
    if (DisplayObject* minus = scaled("BTN_Bet_minus")) {
      minus->x = block->x - block->width() / 2 - minus->width() / 2 - 8 * dr;
      minus->y = -lobby_h;
    }
    if (DisplayObject* plus = scaled("BTN_Bet_plus")) {
      plus->x = block->x + block->width() / 2 + plus->width() / 2 + 8 * dr;
      plus->y = -lobby_h;
    }
  }
  DisplayObject* stat = scaled("BTN_Stat_Mission");
  if (stat) {
    stat->x = stat->width() / 2 + 5 * dr;
    stat->y = -lobby_h - stat->height() / 2 - 3 * dr;
  }
  if (DisplayObject* settings = scaled("BTN_Settings")) {
    settings->x = stat ? stat->x : settings->width() / 2 + 5 * dr;
    settings->y = band_y - settings->height() / 2 - 3 * dr;
  }
  if (DisplayObject* cash = scaled("BOX_Cash_info")) {
    cash->x = lobby ? lobby->x + lobby->width() : 0;
    cash->y = 0;
  }
  if (DisplayObject* credits = scaled("BOX_CREDITS_IAP")) {
    credits->x = w - 5 * dr;
    credits->y = band_y + 10 * dr;
  }
  const double block_x = block ? block->x : w / 2;
  if (DisplayObject* yes = scaled("BTN_Double_yes")) {
    yes->x = w - (w - block_x) / 2 + yes->width() / 2 + 10 * dr;
    yes->y = -lobby_h;
  }
  if (DisplayObject* no = scaled("BTN_Double_no")) {
    no->x = w - (w - block_x) / 2 - no->width() / 2 - 10 * dr;
    no->y = -lobby_h;
  }
  if (DisplayObject* gauge = scaled("CREDIT_GAUGE_TOURNAMENT"); gauge && deal) {
    gauge->x = deal->x - deal->width() / 2 - gauge->width() / 2 - 10 * dr;
    gauge->y = deal->y;
  }
}

void BOTTOM_HUD_Actionphase::GENERAL_INIT() {
  GAME_ROOT* r = root();
  if (!r) return;
  if (r->GLB_TOURNAMENT_GAME) {
    // The mission icon and the chip are built outside a tournament only: hidden when present.
    for (const char* name : {"sprite_DM_mini_icon", "mise"})
      if (DisplayObject* p = optional_part(name)) p->visible = false;
    for (const char* name : {"BOX_Cash_info", "BTN_Bet_minus", "BTN_Bet_plus", "BTN_Double_no", "BOX_CREDITS_IAP",
                             "BTN_BET_MULTIPLIER", "Block_mise"})
      set_visible(name, false);
    set_visible("CREDIT_GAUGE_TOURNAMENT", true);
    r->REFRESH_CREDITS_AMOUNT_TOURNAMENT_DISPLAY();
    return;
  }
  set_visible("CREDIT_GAUGE_TOURNAMENT", false);
  INIT_MISE_DISPLAY();
}

void BOTTOM_HUD_Actionphase::INIT_MISE_DISPLAY() {
  GAME_ROOT* r = root();
  // An empty list has to stop here: its last index would be -1, which gives clamp an upper limit
  // below its lower one.
  if (!r || r->GLB_ARR_DICO_BET_VALUES.empty()) return;
  const int32_t last = static_cast<int32_t>(r->GLB_ARR_DICO_BET_VALUES.size()) - 1;
  // A stored index outside the list is pulled to the nearest end: with 7 values, 9 becomes 6 and
  // -1 becomes 0. A clover game takes the first value whatever is stored.
  mise_id = r->GLB_LUCKY_CLOVER_GAME ? 0 : std::clamp(to_int32(r->GLB_MISE_ID), 0, last);
  LoadSprite_mise(r->GLB_ARR_DICO_BET_VALUES[mise_id]);
}

void BOTTOM_HUD_Actionphase::LoadSprite_mise(double value) {
  if (DisplayObject* old = optional_part("mise")) removeChild(old);
  std::shared_ptr<MovieClip> chip = services().symbols.create("mise_" + number_to_text(value));
  chip->name = "mise";
  chip->x = services().stage->stageWidth() / 2.0;
  DisplayObject* block = piece("Block_mise");
  chip->y = block ? -block->height() / 2 : 0;
  chip->scaleX = chip->scaleY = device_ratio();
  if (GAME_ROOT* r = root(); r && r->GLB_TOURNAMENT_GAME) chip->visible = false;
  addChild(chip);
}

void BOTTOM_HUD_Actionphase::LOAD_SPRITE_DM_MINI_ICON(const std::string& symbol, const std::string& text) {
  GAME_ROOT* r = root();
  if (!r || r->GLB_TOURNAMENT_GAME) return;
  if (DisplayObject* old = optional_part("sprite_DM_mini_icon")) removeChild(old);
  const double dr = device_ratio();
  std::shared_ptr<MovieClip> icon = services().symbols.create(symbol);
  icon->name = "sprite_DM_mini_icon";
  icon->scaleX = icon->scaleY = dr;
  icon->x = (cash_box_ ? cash_box_->x : 0) + icon->width() / 2;
  icon->y = -icon->height() / 2 - 5 * dr;
  addChild(icon);
  set_label("BOX_Cash_info/tf_info_mission_txt", text);
}

// Restarts the sweep from where the beam is; at the end it waits and sweeps again.
void BOTTOM_HUD_Actionphase::EFFECT_BEAMS_BORDER() {
  DisplayObject* beam = beam_;
  if (!beam || closing()) return;
  cancel_after(sweep_tag);
  kill_tweens_of(beam);
  beam->visible = true;
  const double end_x = services().stage->stageWidth() + beam->width();
  std::weak_ptr<DisplayObject> weak = beam->weak_from_this();
  tween(beam->self(), sweep_seconds, {.x = end_x}, Ease::SineInOut, 0, owner(), [this, weak] {
    auto b = weak.lock();
    if (!b || closing()) return;
    b->visible = false;
    b->x = -b->width();
    after(sweep_pause_seconds, sweep_tag, [this] { EFFECT_BEAMS_BORDER(); });
  });
}

void BOTTOM_HUD_Actionphase::on_closing() {
  cancel_after(sweep_tag);
  if (beam_) kill_tweens_of(beam_);
}

// The pieces left with the children.
void BOTTOM_HUD_Actionphase::on_closed() { cash_box_ = base_ = band_ = beam_ = nullptr; }

// Detaches every handler and removes the bar's pieces (the boxes and gauges with them), then the bar.
void BOTTOM_HUD_Actionphase::kill() { close_at_once(); }

// ---- root side ----

void GAME_ROOT::close_bottom_HUD_Actionphase() {
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*this)) bar->kill();
}

Sprite* GAME_ROOT::bottom_bar() const { return find_named_sprite<BOTTOM_HUD_Actionphase>(*this); }

void GAME_ROOT::show_daily_mission_on_bar(const std::string& icon, const std::string& title) {
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*this)) bar->LOAD_SPRITE_DM_MINI_ICON(icon, title);
}

void GAME_ROOT::sweep_bar_light() {
  if (auto* bar = find_screen<BOTTOM_HUD_Actionphase>(*this)) bar->EFFECT_BEAMS_BORDER();
}
