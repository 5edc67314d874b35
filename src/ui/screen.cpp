/*
 * Carries a screen from its art through set-up and input to its removal. Two flags drive the
 * close: closing_ is set first and silences the buttons while the animation plays, and closed_ is
 * set once in finish_close, after which no listener or delayed call is accepted. Both close() and
 * close_at_once() pass through begin_close and end in finish_close. The modal helpers work in the
 * screen's own coordinates, and the box has to be laid out before the close button, which takes
 * its place and scale from it.
 */
#include "ui/screen.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "platform/services.h"
#include "ui/screen_host.h"

namespace {

constexpr double close_seconds = 0.2;
constexpr double closed_box_scale = 0.3;

// Above the frame layer of a clip (an unnamed child at index 0), so art stays beneath.
int bottom_index(const MovieClip& clip) { return clip.numChildren() > 0 && clip.getChildAt(0)->name.empty() ? 1 : 0; }

// Works from the object down through its descendants, so it has to run while the children are
// still attached.
void quiet_tree(DisplayObject& object) {
  object.removeAllEventListeners();
  kill_tweens_of(&object);
  object.visit_children([](DisplayObject& child) { quiet_tree(child); });
}

}  // namespace

namespace {
std::vector<std::string>& missing_parts() {
  static std::vector<std::string> list;
  return list;
}
}  // namespace

void warn_missing_part(const std::string& screen, const std::string& path) {
  std::string line = "screen " + screen + ": no part " + path;
  auto& list = missing_parts();
  // The whole line is the key, so the same path missing from two screens is logged twice, once for
  // each.
  if (std::find(list.begin(), list.end(), line) != list.end()) return;
  list.push_back(line);
  std::cerr << line << "\n";
}
const std::vector<std::string>& missing_part_warnings() { return missing_parts(); }
void clear_missing_part_warnings() { missing_parts().clear(); }

bool is_floating_piece(const DisplayObject& object) { return dynamic_cast<const FloatingPiece*>(&object) != nullptr; }

Screen::Screen(std::string class_name, const std::string& symbol) : class_name_(std::move(class_name)) {
  if (!symbol.empty() && services().symbols.has(symbol)) services().symbols.build_into(*this, symbol);
}

ScreenHost* Screen::host() const {
  ScreenHost* host = host_of(*this);
  // A host whose game() is already null counts as none, so callers get null while the root is
  // being destroyed.
  return host && host->game() ? host : nullptr;
}

GAME_ROOT* Screen::root() const {
  ScreenHost* h = host();
  return h ? h->game() : nullptr;
}

double Screen::device_ratio() const {
  ScreenHost* h = host();
  double ratio = h ? h->host_device_ratio() : 1;
  // Zero, negative, infinite and NaN ratios become 1, so art scaled by the result never vanishes
  // or flips.
  return std::isfinite(ratio) && ratio > 0 ? ratio : 1;
}

Rect Screen::stage_rect() const {
  const Stage& st = *services().stage;
  // Converts two opposite stage corners; min and abs keep the size positive when the screen is
  // mirrored. An unscaled screen at (100, 50) gets a rectangle starting at (-100, -50).
  Point a = globalToLocal({0, 0});
  Point b = globalToLocal({static_cast<double>(st.stageWidth()), static_cast<double>(st.stageHeight())});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// ---- closing ----

bool Screen::begin_close() {
  if (closing_) return false;
  // Set before on_closing runs, so a close requested from inside that hook returns false instead
  // of starting again.
  closing_ = true;
  on_closing();
  return true;
}

bool Screen::close() {
  auto keep = self();
  if (!begin_close()) return false;
  animate_close(optional_part("bg_black_transparent"), optional_part("UI_box"));
  return true;
}

// finish_close comes after close_seconds whatever backdrop_seconds says, so a backdrop fade longer
// than 0.2 s is cut short.
void Screen::animate_close(DisplayObject* backdrop, DisplayObject* box, double backdrop_seconds,
                           const std::string& tag) {
  if (backdrop) tween(child_ptr(backdrop), backdrop_seconds, {.alpha = 0}, Ease::QuartOut);
  if (box)
    tween(child_ptr(box), close_seconds, {.scaleX = closed_box_scale, .scaleY = closed_box_scale, .alpha = 0},
          Ease::QuartOut);
  // The end is a call of its own, so it comes even when a tween of the box is overwritten.
  after(close_seconds, tag, [this] { finish_close(); });
}

bool Screen::close_at_once() {
  auto keep = self();
  if (!begin_close()) return false;
  finish_close();
  return true;
}

void Screen::finish_close() {
  if (closed_) return;
  closed_ = true;
  // Also covers a direct call that skipped begin_close, so close() returns false from here on.
  closing_ = true;
  auto keep = self();  // the parent may hold the last reference
  services().scheduler.cancel_calls(static_cast<const DisplayObject*>(this));
  // Must precede removeChildren, because it finds the listeners and tweens by walking the
  // children.
  quiet_tree(*this);
  removeChildren();
  remove_from_parent();
  // Runs last, with the children gone, so an override can drop its pointers to them.
  on_closed();
}

// ---- modal pattern ----

DisplayObject* Screen::layout_backdrop(double alpha) {
  DisplayObject* sheet = optional_part("bg_black_transparent");
  if (!sheet) {
    auto made = std::make_shared<Shape>();
    made->name = "bg_black_transparent";
    made->graphics.beginFill(0x000000, 1);
    made->graphics.drawRect(0, 0, 100, 100);
    made->graphics.endFill();
    sheet = addChildAt(made, bottom_index(*this));
  }
  Rect st = stage_rect();
  // The transform is reset first so that the bounds and the stretch below start from the plain
  // art.
  sheet->rotation = 0;
  sheet->scaleX = sheet->scaleY = 1;
  sheet->x = sheet->y = 0;
  if (!sheet->bounds_in(this).empty()) {
    sheet->width(st.width);
    sheet->height(st.height);
    Rect now = sheet->bounds_in(this);
    // Shifts by the measured gap, so the art's origin may lie anywhere. Art spanning -50 to 50,
    // stretched to 800 for a stage starting at 0, has its left edge at -400 and moves right by
    // 400.
    sheet->x += st.x - now.x;
    sheet->y += st.y - now.y;
  }
  sheet->alpha = alpha;
  sheet->visible = true;
  sheet->mouseEnabled = true;  // takes the taps meant for what lies beneath
  return sheet;
}

DisplayObject* Screen::layout_box(double scale) {
  DisplayObject* box = optional_part("UI_box");
  if (!box) {
    auto made = std::make_shared<Sprite>();
    made->name = "UI_box";
    Graphics& g = made->graphics();
    g.lineStyle(3, 0xF2C640);
    g.beginFill(0x15151D, 0.94);
    g.drawRoundRect(-280, -170, 560, 340, 36);
    g.endFill();
    box = addChild(made);
  }
  // Written as a negated test so that NaN as well as the default -1 falls back to the device
  // ratio.
  if (!(scale > 0)) scale = device_ratio();
  Rect st = stage_rect();
  box->scaleX = box->scaleY = scale;
  // It is the box's origin that lands on the stage centre, so art has to be drawn around its
  // origin to look centred.
  box->x = st.x + st.width / 2;
  box->y = st.y + st.height / 2;
  return box;
}

DisplayObject* Screen::close_button(const std::string& name) {
  if (DisplayObject* own = getChildByName(name)) return own;
  auto* box = dynamic_cast<Sprite*>(optional_part("UI_box"));
  if (box)
    if (DisplayObject* inner = box->getChildByName(name)) return inner;
  std::shared_ptr<MovieClip> made = services().symbols.create("BTN_close");
  made->name = name;
  // Added to the screen and not to the box, so it does not inherit the box's scale and needs its
  // own.
  DisplayObject* button = addChild(made);
  button->scaleX = button->scaleY = box ? box->scaleX : device_ratio();
  put_on_box_corner(button);
  return button;
}

void Screen::put_on_box_corner(DisplayObject* button) {
  DisplayObject* box = optional_part("UI_box");
  // A button inside the box keeps its place in the art, since the corner is computed in the
  // screen's coordinates.
  if (!button || !box || button->parent() != this) return;
  Rect r = box->bounds_in(this);
  if (r.empty()) return;
  // A box spanning -280 to 280 across and -170 to 170 down puts the button at (280, -170).
  button->x = r.right();
  button->y = r.y;
}

void Screen::setup_modal(const std::string& close_name, std::function<void()> on_close) {
  layout_backdrop();
  layout_box();
  DisplayObject* button = close_button(close_name);
  if (button && button->parent() == this) {
    button->scaleX = button->scaleY = device_ratio();
    put_on_box_corner(button);
  }
  if (!on_close) on_close = [this] { close(); };
  on_tap(button, std::move(on_close));
}

// ---- buttons and calls ----

void Screen::press_feedback(DisplayObject* button, double rest_x, double rest_y, double from, double seconds) {
  if (!button) return;
  // Stops an earlier bounce, which would otherwise go on writing the same scale.
  kill_tweens_of(button);
  button->scaleX = rest_x * from;
  button->scaleY = rest_y * from;
  if (auto target = button->weak_from_this().lock())
    tween(target, seconds, {.scaleX = rest_x, .scaleY = rest_y}, Ease::QuartOut);
}

void Screen::listen(DisplayObject* button, EventType type, std::function<void()> fn, Feedback feedback) {
  if (!button || !fn || closed_) return;
  // The listener is stored on the button itself, so a strong pointer here would keep the button
  // alive in a cycle.
  std::weak_ptr<DisplayObject> weak = button->weak_from_this();
  // The resting scale is read while the button is still, so a press in the middle of a
  // bounce grows back to the same scale instead of a smaller one.
  auto rest = std::make_shared<std::optional<std::pair<double, double>>>();
  button->addEventListener(
      type,
      [this, weak, rest, fn = std::move(fn), feedback](PointerEvent&) {
        if (closing_) return;
        // fn may close the screen and drop its last outside reference; this holds it until the
        // handler returns.
        auto keep = self();
        if (feedback == Feedback::Bounce)
          if (auto b = weak.lock()) {
            // With a resting scale of 1, a second press at 0.9 in mid-bounce starts again from
            // 0.8, not from 0.72.
            if (!*rest || !services().scheduler.is_tweening(b.get())) *rest = std::pair{b->scaleX, b->scaleY};
            press_feedback(b.get(), (*rest)->first, (*rest)->second);
          }
        fn();
      },
      owner());
}

void Screen::on_tap(DisplayObject* button, std::function<void()> fn, Feedback feedback) {
  listen(button, EventType::Tap, std::move(fn), feedback);
}

void Screen::on_release(DisplayObject* button, std::function<void()> fn, Feedback feedback) {
  listen(button, EventType::Release, std::move(fn), feedback);
}

CallHandle Screen::after(double seconds, const std::string& tag, std::function<void()> fn) {
  // Tests closed_ and not closing_, because animate_close schedules finish_close through here
  // after the close has begun.
  if (closed_) return 0;
  return delayed_call(seconds, std::move(fn), owner(), tag);
}

void Screen::cancel_after(const std::string& tag) {
  // An empty tag is ignored, so untagged calls run on until finish_close cancels them.
  if (!tag.empty()) services().scheduler.cancel_calls(static_cast<const DisplayObject*>(this), tag);
}
