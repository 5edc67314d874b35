#include "services/popup_circle_loader_screen.h"

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

constexpr char countdown_tag[] = "RELEASE_COUNT_DOWN";

std::shared_ptr<TextField> make_text(const std::string& name, const std::string& text, double size) {
  auto field = std::make_shared<TextField>();
  field->name = name;
  field->fieldWidth = 400;
  // The box is 1.4 times the font size high, so size 22 gives 30.8.
  field->fieldHeight = size * 1.4;
  field->format.size = size;
  field->format.align = TextFormat::Align::Center;
  field->mouseEnabled = false;
  field->text(text);
  return field;
}

// Centres a field's box horizontally on `cx`, its top at `top`.
void centre_field(DisplayObject* field, double cx, double top) {
  if (!field) return;
  Rect r = field->local_bounds();
  // Subtracting the scaled middle of the box centres it wherever its origin lies: a box from 0 to
  // 400 at scale 2 with cx 500 gets x 100 and spans 100 to 900.
  field->x = cx - (r.x + r.width / 2) * field->scaleX;
  field->y = top - r.y * field->scaleY;
}

}  // namespace

POPUP_circle_loader_screen::POPUP_circle_loader_screen()
    : Screen("POPUP_circle_loader_screen", "POPUP_circle_loader_screen") {
  // Each part is the art's, or built here when the art has none.
  spinner_ = optional_part("Circle_anim");
  if (!spinner_) {
    std::shared_ptr<MovieClip> spinner = services().symbols.create("icon_rotate_loading");
    spinner->name = "Circle_anim";
    spinner->mouseEnabled = false;
    spinner_ = addChild(spinner);
  }
  auto text_part = [this](const std::string& name, const std::string& text, double size) {
    DisplayObject* part = optional_part(name);
    if (!part) part = addChild(make_text(name, text, size));
    auto* field = dynamic_cast<TextField*>(part);
    if (!field) warn_missing_part(class_name(), name);  // art of another kind under that name
    return field;
  };
  message_ = text_part("msg_txt", "Please wait...", 22);
  count_txt_ = text_part("count_txt", "15", 30);
}

void POPUP_circle_loader_screen::setup() {
  if (message_ && !msg_injected.empty()) message_->text(msg_injected);
  layout_backdrop();

  const double ratio = device_ratio();
  Rect st = stage_rect();
  const double cx = st.x + st.width / 2, cy = st.y + st.height / 2;
  if (spinner_) {
    spinner_->scaleX = spinner_->scaleY = 2 * ratio;
    spinner_->x = cx;
    spinner_->y = cy;
  }
  for (TextField* field : {message_, count_txt_})
    if (field) field->scaleX = field->scaleY = ratio;
  if (message_) {
    centre_field(message_, cx, cy - message_->height() / 2);
    centre_field(count_txt_, cx, message_->y + message_->height());
  } else {
    centre_field(count_txt_, cx, cy);
  }

  count = 15;
  after(1, countdown_tag, [this] { RELEASE_COUNT_DOWN(); });
  after(timer_kill > 0 ? timer_kill : 0, [this] { kill_popup_loader_circle(); });
  spin();
}

// One step of the countdown every second, never below 0.
void POPUP_circle_loader_screen::RELEASE_COUNT_DOWN() {
  // A screen a timer opened over the break since the last second goes back beneath it.
  if (GAME_ROOT* r = root(); r && parent() == r) r->keep_ad_break_on_top({});
  if (count > 0) count -= 1;
  if (count_txt_) count_txt_->text(number_to_text(count));
  if (count > 0) after(1, countdown_tag, [this] { RELEASE_COUNT_DOWN(); });
}

// The countdown runs on through the fade; the end cancels it with every other pending call.
void POPUP_circle_loader_screen::kill_popup_loader_circle() {
  if (!begin_close()) return;
  animate_close(need("bg_black_transparent"), spinner_);
}

// The spinner turns once a second while the overlay is up.
void POPUP_circle_loader_screen::spin() {
  if (!spinner_ || closing()) return;
  spinner_->rotation = 0;
  tween(child_ptr(spinner_), 1, {.rotation = 360}, Ease::Linear, 0, owner(), [this] { spin(); });
}

void POPUP_circle_loader_screen::on_closed() {
  spinner_ = nullptr;
  message_ = count_txt_ = nullptr;
}
