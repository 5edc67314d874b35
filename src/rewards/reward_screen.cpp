/*
 * Carries a reward screen from its entrance to its close, with hooks for what differs between
 * kinds of reward. Setup lays out the parts and brings the prize in; the first tap on it or on
 * OPEN credits the rewards, shows a card for each and swaps OPEN for THANKS. THANKS closes the
 * screen, and on_closing then refreshes the amounts and calls after_close. Rewards are written to
 * the root at the opening, before the animations, so they don't depend on these finishing.
 */
#include "rewards/reward_screen.h"

#include <cstdint>
#include <limits>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "rewards/collections.h"
#include "ui/parts.h"

namespace {

// Names for delayed calls, so that a pending one can be cancelled before it is set again or when
// the screen closes.
const char* const sparkle_tag = "SPARKLING_FX_FLASH";
const char* const thanks_tag = "call_kill_via_thanks";

// Amounts a player can push far (clovers, the piggy capacity) stop at the largest int.
int32_t saturated(int64_t value) {
  constexpr int64_t top = std::numeric_limits<int32_t>::max();
  // Callers add in 64 bits, so the excess can still be seen here: 2147483500 + 300 becomes
  // 2147483647 instead of wrapping, and a negative value becomes 0.
  return static_cast<int32_t>(value > top ? top : value < 0 ? 0 : value);
}

}  // namespace

void RewardScreen::setup() {
  GAME_ROOT* r = root();
  if (!r) return;
  const double ratio = device_ratio();
  const Stage& st = *services().stage;
  const double w = st.stageWidth(), h = st.stageHeight();

  bg_leather_ = need("bg_leather");
  logo_ = need("LOGO_COLLECTION");
  btn_open_ = need("BTN_OPEN");
  btn_thanks_ = need("BTN_THANKS");
  if (bg_leather_) {
    bg_leather_->x = bg_leather_->y = 0;
    bg_leather_->width(w);
    bg_leather_->height(h);
  }

  play_opening_sounds_and_effects();
  SPARKLING_FX_FLASH();

  // Must come before the scaling loop: a subclass may look up its header block in write_header,
  // and header_block would return null until then.
  write_header();
  for (DisplayObject* piece : {logo_, header_block(), btn_open_, btn_thanks_})
    if (piece) piece->scaleX = piece->scaleY = ratio;
  if (logo_) {
    logo_->x = w / 2;
    logo_->y = 0;
  }
  if (btn_open_) {
    btn_open_->x = w / 2;
    // The height already includes the scale set above, so the button is raised by its size on this
    // device.
    btn_open_->y = h - btn_open_->height();
  }
  if (btn_thanks_) {
    btn_thanks_->x = w / 2;
    // THANKS waits hidden at the bottom edge until CHANGE_BUTTON slides it up.
    btn_thanks_->y = h;
    btn_thanks_->visible = false;
  }

  animate_prize_in();

  on_tap(btn_open_, [this] { open_prize(); });
  on_tap(btn_thanks_, [this] { call_kill_via_thanks(); });
  click_open = false;
}

void RewardScreen::SPARKLING_FX_FLASH() {
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->Emit_Sparkling_Screen_FX();
  // Cancelling first keeps a single chain of repeats, even if this is called while one is pending.
  cancel_after(sparkle_tag);
  after(0.8, sparkle_tag, [this] { SPARKLING_FX_FLASH(); });
}

void RewardScreen::open_prize() {
  // The rewards are credited below, so a second tap must stop here or it would pay them again.
  if (click_open) return;
  click_open = true;
  LAUNCH_REWARD_CARD_PROCESS();
  hide_prize();
  const double ratio = device_ratio();
  if (logo_) tween(logo_->self(), 1, {.scaleX = 0.7 * ratio, .scaleY = 0.7 * ratio}, Ease::QuartOut);
  if (btn_open_) {
    // Stops any tween still scaling the button, so that it can shrink from 0.8 to nothing
    // undisturbed.
    kill_tweens_of(btn_open_);
    btn_open_->scaleX = btn_open_->scaleY = 0.8 * ratio;
    btn_open_->mouseEnabled = false;
    tween(btn_open_->self(), 0.2, {.scaleX = 0, .scaleY = 0});
  }
  // The same 0.2 s as the shrink, so THANKS starts to rise as OPEN disappears.
  after(0.2, [this] { CHANGE_BUTTON(); });
}

void RewardScreen::LAUNCH_REWARD_CARD_PROCESS() {
  GAME_ROOT* r = root();
  if (!r) return;
  using collections::Kind;
  const std::vector<int32_t> list = codes();
  // The count includes unknown codes, so such a code leaves an empty place in the row.
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    switch (list[static_cast<size_t>(i)]) {
      case 1: {
        // The entry is picked before the piece is added, since the piece may unlock it and take it
        // out of the choice. The same 1-based id picks the picture: id 7 shows SPRITE_Backcard_v7.
        const int32_t id = r->RANDOMN_ID_SELECTOR_BACKCARDS_WIN();
        collections::add_piece(Kind::BackCards, r->GLB_Array_ITEMS_data, id, back_card_piece());
        CREATE_SPRITE_THUMBCARD_REWARD("collect", "Back Card", "SPRITE_Backcard_v" + std::to_string(id), i, count,
                                       "+" + std::to_string(back_card_piece()) + "%");
        break;
      }
      case 2: {
        const int32_t id = r->RANDOMN_ID_SELECTOR_BACKGROUND_WIN();
        collections::add_piece(Kind::Backgrounds, r->GLB_Array_BACKGROUND_data, id, 5);
        CREATE_SPRITE_THUMBCARD_REWARD("collect", "Backgrounds", "SPRITE_Background_thumb_v" + std::to_string(id), i,
                                       count, "+5%");
        break;
      }
      case 3: {
        const int32_t id = r->RANDOMN_ID_SELECTOR_PACKOFCARDS_WIN();
        collections::add_piece(Kind::PacksOfCards, r->GLB_Array_PACKOFCARDS_data, id, 1);
        CREATE_SPRITE_THUMBCARD_REWARD("collect", "Pack of Card", "SPRITE_Box_packofcard_v" + std::to_string(id), i,
                                       count, "+1");
        break;
      }
      case 4:
        // One operand is widened before the addition, so the sum can't overflow before saturated
        // limits it.
        r->GLB_CLOVER_amount = saturated(int64_t{r->GLB_CLOVER_amount} + 300);
        CREATE_SPRITE_THUMBCARD_REWARD("gain", "Clover", "SPRITE_reward_mission_clover", i, count, "+300");
        break;
      case 5:
        r->GLB_CASH_AMOUNT += 200;
        CREATE_SPRITE_THUMBCARD_REWARD("gain", "Coins", "SPRITE_reward_mission_coin", i, count, "+200");
        break;
      case 6: {
        const int64_t capacity = r->GLB_PIGGY_MAX_REACH;
        // Whole-number arithmetic drops the fraction: a capacity of 1010 grows by 5050 / 100 = 50,
        // to 1060.
        r->GLB_PIGGY_MAX_REACH = saturated(capacity + capacity * 5 / 100);
        CREATE_SPRITE_THUMBCARD_REWARD("gain", "Piggy Size", "SPRITE_reward_mission_piggy", i, count, "+5%");
        break;
      }
      default:
        break;  // not a reward code
    }
  }
}

void RewardScreen::CREATE_SPRITE_THUMBCARD_REWARD(const std::string& kind, const std::string& type_text,
                                                  const std::string& picture, int position, int count,
                                                  const std::string& amount_text) {
  const double ratio = device_ratio();
  const Stage& st = *services().stage;
  const double w = st.stageWidth(), h = st.stageHeight();
  std::shared_ptr<MovieClip> frame = services().symbols.create("SPRITE_thumb_reward_" + kind);
  frame->name = "sprite_reward_thumb_" + std::to_string(position);
  frame->scaleX = frame->scaleY = ratio;
  frame->mouseEnabled = false;
  if (auto* amount = need_part<TextField>(*frame, class_name(), "tf_amount_txt")) amount->text(amount_text);
  if (auto* type = need_part<TextField>(*frame, class_name(), "tf_type_reward_txt")) type->text(type_text);
  // Measured after scaling, so the row below is laid out in stage units.
  const double fw = frame->width(), fh = frame->height();
  const double gap = 50 * ratio;
  // Centres the whole row. With w = 1000, fw = 200, gap = 50 and three cards, the row is 700 wide
  // and left is 150, so x is 250, 500 and 750.
  const double left = (w - (count * fw + gap * (count - 1))) / 2;
  frame->x = left + fw / 2 + position * (fw + gap);
  const double row_y = h / 2 - fh / 8;

  std::shared_ptr<MovieClip> visual = services().symbols.create(picture);
  visual->name = "Sprite_Visual_inside";
  visual->scaleX = visual->scaleY = 0.6 * ratio;
  visual->x = frame->x;
  visual->mouseEnabled = false;

  // Frame and picture are siblings, not parent and child, so they need the same start and the same
  // tween to move as one; the picture is added second to lie on top.
  frame->y = visual->y = h;
  addChild(frame);
  addChild(visual);
  tween(frame, 0.6, {.y = row_y}, Ease::QuartOut);
  tween(visual, 0.6, {.y = row_y}, Ease::QuartOut);
}

void RewardScreen::CHANGE_BUTTON() {
  // This runs 0.2 s after the tap, when the screen may already be closing.
  if (closing() || !btn_thanks_) return;
  const double h = services().stage->stageHeight();
  btn_thanks_->visible = true;
  btn_thanks_->y = h;
  tween(btn_thanks_->self(), 1, {.y = h - btn_thanks_->height()}, Ease::QuartOut);
}

// Each tap restarts the press animation; the close runs once, when the last one ends.
void RewardScreen::call_kill_via_thanks() {
  if (!btn_thanks_) return;
  const double ratio = device_ratio();
  kill_tweens_of(btn_thanks_);
  btn_thanks_->scaleX = btn_thanks_->scaleY = 0.8;
  tween(btn_thanks_->self(), 0.2, {.scaleX = ratio, .scaleY = ratio}, Ease::QuartOut);
  cancel_after(thanks_tag);
  after(0.2, thanks_tag, [this] { kill(); });
}

void RewardScreen::kill() { close_at_once(); }

void RewardScreen::on_closing() {
  // Without this the sparkle would go on rescheduling itself until the close is noted.
  cancel_after(sparkle_tag);
  for (DisplayObject* piece : {logo_, bg_leather_})
    if (piece) piece->visible = false;
  if (btn_open_) btn_open_->removeAllEventListeners();
  GAME_ROOT* r = root();
  if (!r) return;
  // Opening the prize changed only the numbers in the root, so the displays are brought up to date
  // here.
  r->REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
  r->REFRESH_JACKPOT_AMOUNT_DISPLAY();
  r->REFRESH_CASH_AMOUNT_DISPLAY();
  r->REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  r->REFRESH_CREDITS_AMOUNT_DISPLAY();
  // Runs last, so a subclass can start its next step, such as choosing a new mission, once the
  // amounts are refreshed.
  after_close();
}
