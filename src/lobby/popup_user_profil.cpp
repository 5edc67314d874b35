/*
 * Shows the player's level, name and picture from the root and opens the editors for the last two.
 * Set-up looks up the parts, shows the ad banner, slides the box in and then loads name and
 * picture; both loaders can be called again to refresh the display. Closing hides the banner, and
 * the end of the close clears a flag in the root.
 */
#include "lobby/popup_user_profil.h"

#include "core/game_root.h"
#include "lobby/profil_avatar_user_widget.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/parts.h"

POPUP_user_profil::POPUP_user_profil() : Screen("POPUP_user_profil", "POPUP_user_profil") {}

void POPUP_user_profil::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  box_ = need<Sprite>("UI_box");
  close_ = need("Btn_rateme_Close");
  change_name_ = need("UI_box/btn_change_name");
  need("UI_box/position_avatar_icon");
  need("UI_box/btn_edit");
  setup_modal("Btn_rateme_Close", [this] { call_kill_popup_rateme(); });
  r->SHOW_AD_BANNER_NOW();
  if (auto* level = need<TextField>("UI_box/LVL_amount_txt"))
    level->text("Lvl " + std::to_string(r->GLB_LEVEL_XP_PLAYER));
  // The box slides up from below the stage to the centre, with a slight overshoot.
  if (box_) {
    // Read after the modal set-up and before the box is moved, because the tween must end at this
    // height.
    const double centre_y = box_->y;
    box_->y = services().stage->stageHeight();
    tween(child_ptr(box_), 0.8, {.y = centre_y}, Ease::BackOut);
  }
  Cell_linkage = r->GLB_AVATAR_ICON;
  load_update_name_avatar();
  load_sprite_avatar(Cell_linkage);
  on_tap(change_name_, [this] { call_keyboard(); });
}

void POPUP_user_profil::load_sprite_avatar(const std::string& symbol) {
  if (!box_ || closing()) return;
  // Loops until no picture of this name is left, so repeated loads do not stack pictures or their
  // tap handlers.
  while (DisplayObject* old = optional_part(*box_, "avatar_player_profilmenu")) {
    old->removeAllEventListeners();
    box_->removeChild(old);
  }
  std::shared_ptr<MovieClip> picture = services().symbols.create(avatar_symbol(symbol));
  picture->name = "avatar_player_profilmenu";
  picture->scaleX = picture->scaleY = 1.2;
  // The anchor only supplies the position; without it the picture is still added, at its default
  // place.
  if (const DisplayObject* anchor = need_part(*box_, class_name(), "position_avatar_icon")) {
    picture->x = anchor->x;
    picture->y = anchor->y;
  }
  DisplayObject* added = box_->addChild(picture);
  on_tap(added, [this] { call_popup_avatar(); });
  // The edit badge is drawn above the picture.
  if (DisplayObject* badge = need_part(*box_, class_name(), "btn_edit")) {
    // The new picture is added on top. With the badge at index 3 and the picture at 5, the swap
    // puts the badge at 5 and the picture at 3.
    if (box_->getChildIndex(badge) < box_->getChildIndex(added)) box_->swapChildren(badge, added);
    // The badge covers part of the picture, so it must not take the taps meant for it.
    badge->mouseEnabled = false;
  }
}

// The name is shown as plain text, never as HTML.
void POPUP_user_profil::load_update_name_avatar() {
  GAME_ROOT* r = root();
  if (!r) return;
  if (auto* name = need<TextField>("UI_box/tf_name_avatar_txt")) name->text(r->GLB_NAME_AVATAR);
}

void POPUP_user_profil::call_popup_avatar() {
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_AVATAR_SELECTOR();
}

void POPUP_user_profil::call_keyboard() {
  if (change_name_) {
    // Ends a bounce still running from an earlier tap before the scale is set again.
    kill_tweens_of(change_name_);
    change_name_->scaleX = change_name_->scaleY = 0.8;
    tween(change_name_->weak_from_this().lock(), 0.2, {.scaleX = 1, .scaleY = 1}, Ease::QuartOut);
  }
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_TAP_NAME();
}

void POPUP_user_profil::call_kill_popup_rateme() { kill_popup_rateme(); }

void POPUP_user_profil::kill_popup_rateme() {
  // The guard keeps a second close from hiding the banner again.
  if (closing()) return;
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  if (close_) close_->visible = false;
  close();
}

void POPUP_user_profil::on_closed() {
  if (GAME_ROOT* r = game_root()) r->GLB_POPUP_GIFT_INFO = false;
}
