#include "services/connectivity_notices.h"

#include "platform/services.h"
#include "platform/text.h"
#include "ui/parts.h"

popup_IC_notifier::popup_IC_notifier() { services().symbols.build_into(*this, "popup_IC_notifier"); }

void popup_IC_notifier::kill_popup_up_IC_notifier() { remove_from_parent(); }

popup_msg_IC_status::popup_msg_IC_status() { services().symbols.build_into(*this, "popup_msg_IC_status"); }

void popup_msg_IC_status::setup() {
  if (DisplayObject* ok = need_part(*this, class_name(), "btn_ok_popupBasic")) {
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    ok_listener_ = ok->addEventListener(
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
    Point top_left = globalToLocal({0, 0});
    Point bottom_right = globalToLocal({static_cast<double>(st.stageWidth()), static_cast<double>(st.stageHeight())});
    Rect own = backdrop->local_bounds();
    if (own.width > 0 && own.height > 0) {
      backdrop->scaleX = (bottom_right.x - top_left.x) / own.width;
      backdrop->scaleY = (bottom_right.y - top_left.y) / own.height;
      backdrop->x = top_left.x - own.x * backdrop->scaleX;
      backdrop->y = top_left.y - own.y * backdrop->scaleY;
    }
  }
}

void popup_msg_IC_status::autokill_msgBasic() {
  if (DisplayObject* ok = need_part(*this, class_name(), "btn_ok_popupBasic")) ok->removeEventListener(ok_listener_);
  removeChildren();
  remove_from_parent();
}
