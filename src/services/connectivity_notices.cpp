/*
 * Shows and removes the offline corner icon and the no-network message box. IC_Notifier_process
 * reads the flag I_C, so the flag has to be set before the call: false opens the icon and shows
 * the tournament cover, true undoes both. The message box opens separately through
 * popup_IC_msg_launcher, and its OK button leads to autokill_msgBasic.
 */
#include "services/connectivity_notices.h"

#include "core/game_root.h"
#include "lobby/popup_gameplay_selector.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

popup_IC_notifier::popup_IC_notifier() { services().symbols.build_into(*this, "popup_IC_notifier"); }

void popup_IC_notifier::kill_popup_up_IC_notifier() { remove_from_parent(); }

popup_msg_IC_status::popup_msg_IC_status() { services().symbols.build_into(*this, "popup_msg_IC_status"); }

void popup_msg_IC_status::setup() {
  ok_ = need_part(*this, class_name(), "btn_ok_popupBasic");
  if (ok_) {
    // The listener holds a weak pointer, so it does not keep the box alive, and a tap that comes
    // after the box is gone does nothing.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    ok_listener_ = ok_->addEventListener(
        EventType::Release,
        [weak](PointerEvent&) {
          if (auto self = weak.lock()) static_cast<popup_msg_IC_status*>(self.get())->autokill_msgBasic();
        },
        weak);
  }
  txt_popup = "<P>No network available... <br>Please check your Internet Connection !</P>";
  if (auto* message = need_part<TextField>(*this, class_name(), "txt_popupMessage")) message->htmlText(txt_popup);
  // The backdrop covers the whole stage behind the message.
  if (DisplayObject* backdrop = need_part(*this, class_name(), "bg_blackAlpha")) {
    const Stage& st = *services().stage;
    // The stage corners are converted to the box's own coordinates, which cancels its scale and
    // position at this moment.
    Point top_left = globalToLocal({0, 0});
    Point bottom_right = globalToLocal({static_cast<double>(st.stageWidth()), static_cast<double>(st.stageHeight())});
    Rect own = backdrop->local_bounds();
    // An empty backdrop would divide by zero below.
    if (own.width > 0 && own.height > 0) {
      backdrop->scaleX = (bottom_right.x - top_left.x) / own.width;
      backdrop->scaleY = (bottom_right.y - top_left.y) / own.height;
      // With own.x -50, width 100 and a target from -200 to 200, the scale is 4 and x is 0, so the
      // left edge lands on -200.
      backdrop->x = top_left.x - own.x * backdrop->scaleX;
      backdrop->y = top_left.y - own.y * backdrop->scaleY;
    }
  }
}

void popup_msg_IC_status::autokill_msgBasic() {
  // The listener goes while the button is still a child; the null set below makes a second call
  // skip this.
  if (ok_) ok_->removeEventListener(ok_listener_);
  removeChildren();
  ok_ = nullptr;
  remove_from_parent();
}

// The offline notices: the corner icon while offline (and the cover on the menu's tournament
// card), the message box on a tap.
namespace {
// Null when the menu is not open, so callers test it.
DisplayObject* tournament_cover(GAME_ROOT& root) {
  auto* menu = find_named_sprite<POPUP_gameplay_selector>(root);
  return menu ? need_part(*menu, menu->class_name(), "UI_box/btn_tournament/BTN_NO_INTERNET_TOURNA") : nullptr;
}
}  // namespace

void GAME_ROOT::IC_Notifier_process() {
  if (!I_C) {
    open_screen<popup_IC_notifier>(*this, WhenOpen::Nothing, [](popup_IC_notifier& icon) {
      Rect r = icon.local_bounds();
      // Its right edge on the stage's right edge, one icon height from the top, unscaled.
      icon.x = services().stage->stageWidth() - r.right();
      icon.y = r.height - r.y;
    });
    if (DisplayObject* cover = tournament_cover(*this)) cover->visible = true;
  } else {
    if (auto* icon = find_screen<popup_IC_notifier>(*this)) icon->kill_popup_up_IC_notifier();
    if (DisplayObject* cover = tournament_cover(*this)) cover->visible = false;
  }
}

void GAME_ROOT::popup_IC_msg_launcher() {
  open_screen<popup_msg_IC_status>(*this, WhenOpen::Nothing, [this](popup_msg_IC_status& message) {
    message.scaleX = message.scaleY = DEVICE_RATIO;
    // Centred on the stage from its scaled size.
    Rect r = message.local_bounds();
    const Stage& st = *services().stage;
    // Stage 1000, width 400, r.x -200 and ratio 0.5 give x 500, so the box spans 400 to 600.
    message.x = (st.stageWidth() - r.width * DEVICE_RATIO) / 2 - r.x * DEVICE_RATIO;
    message.y = (st.stageHeight() - r.height * DEVICE_RATIO) / 2 - r.y * DEVICE_RATIO;
  });
}
