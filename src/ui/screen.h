#pragma once
// Shared behaviour of every screen, box, notice and banner that lives on the root: art from
// the catalogue, a set-up that runs once, the modal backdrop and box, button listeners that
// go quiet once a close has begun, and a close that runs once and ends by detaching the
// screen (it keeps its display name until then).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/scheduler.h"
#include "ui/parts.h"

class GAME_ROOT;
class ScreenHost;

// Marks root children that must stay over the play screen when the layers are re-ordered
// (screens, notices, banners, effects). Effects that are not screens may derive from it too.
class FloatingPiece {
public:
  virtual ~FloatingPiece() = default;
};
bool is_floating_piece(const DisplayObject& object);

class Screen : public MovieClip, public FloatingPiece {
public:
  // `symbol`: the catalogue symbol the screen's art is built from, when the catalogue has it.
  explicit Screen(std::string class_name, const std::string& symbol = {});
  std::string class_name() const override { return class_name_; }

  bool closing() const { return closing_; }
  // The screen's own close, as other code asks for it (close_screen<T>); the standard close
  // unless the screen has one of its own.
  virtual void dismiss() { close(); }
  // True for the screens the road to the lobby closes (the table's boxes and offers).
  virtual bool closes_on_lobby_road() const { return false; }
  // Standard close: the backdrop fades out in 0.2 s while the box shrinks to 0.3 and fades out
  // in 0.2 s (quartic ease-out); then the screen is removed. False when a close already began.
  bool close();
  // Removal at once, without animation. False when a close already began.
  bool close_at_once();

  // The root this screen belongs to (its parent, else the running root); may be null.
  GAME_ROOT* root() const;
  // What the kit itself needs of that root; null when there is none.
  ScreenHost* host() const;
  double device_ratio() const;

  // Press feedback: the scale set to `from` times the resting scale, grown back to it in
  // `seconds` (quartic ease-out).
  static void press_feedback(DisplayObject* button, double rest_x, double rest_y, double from = 0.8,
                             double seconds = 0.3);

protected:
  enum class Feedback { None, Bounce };

  // Begins a close of the screen's own making; false when one already began. Runs on_closing.
  bool begin_close();
  // Ends a close: cancels the screen's calls and tweens, removes its listeners and display
  // children, detaches it from its parent, then runs on_closed. Safe to call more than once.
  void finish_close();
  // The close animation, after begin_close(): the backdrop fades out in `backdrop_seconds`, the box
  // shrinks to 0.3 and fades out in 0.2 s (quartic ease-out), then finish_close() (a call tagged
  // `tag`). Either piece may be null.
  void animate_close(DisplayObject* backdrop, DisplayObject* box, double backdrop_seconds = 0.2,
                     const std::string& tag = {});
  virtual void on_closing() {}  // a close began: stop timers, hide what the screen showed
  virtual void on_closed() {}   // the screen has left the root

  // Modal pattern. The backdrop `bg_black_transparent` (the art's, or a black sheet made here)
  // is stretched over the whole stage and takes every tap meant for what lies beneath.
  DisplayObject* layout_backdrop(double alpha = 0.6);
  // The content box `UI_box` (the art's, or a plain dark rounded box made here), scaled by
  // `scale` (default DEVICE_RATIO) and centred on the stage.
  DisplayObject* layout_box(double scale = -1);
  // The close button `name`, looked up in the screen and then in its box; made from the
  // catalogue's close button when the art has none, scaled like the box and put on its
  // top-right corner.
  DisplayObject* close_button(const std::string& name);
  void put_on_box_corner(DisplayObject* button);
  // Backdrop, box and a close button that closes the screen by `on_close` (default close()).
  void setup_modal(const std::string& close_name, std::function<void()> on_close = {});

  // A part that may be absent, by a "/"-joined path of names, or null; no warning. The two-argument
  // form looks in `parent`.
  template <class T = DisplayObject>
  T* optional_part(const std::string& path) const {
    return ::optional_part<T>(*this, path);
  }
  template <class T = DisplayObject>
  static T* optional_part(const Sprite& parent, const std::string& path) {
    return ::optional_part<T>(parent, path);
  }
  // A part the screen relies on: a miss logs one warning naming the screen and the path.
  // Look parts up once in set-up and keep them in typed members.
  template <class T = DisplayObject>
  T* need(const std::string& path) const {
    return need_part<T>(*this, class_name(), path);
  }
  // The stage rectangle in this screen's own coordinates.
  Rect stage_rect() const;

  // Buttons: a tap (press and release on it) or a release over it wherever the press began.
  // Both ignore input once a close has begun. A null button is skipped.
  void on_tap(DisplayObject* button, std::function<void()> fn, Feedback feedback = Feedback::None);
  void on_release(DisplayObject* button, std::function<void()> fn, Feedback feedback = Feedback::None);

  // Delayed call owned by this screen: cancelled when its close ends or it is destroyed.
  // After that end (a late set-up, say) no call is made and no listener added.
  CallHandle after(double seconds, std::function<void()> fn) { return after(seconds, {}, std::move(fn)); }
  CallHandle after(double seconds, const std::string& tag, std::function<void()> fn);
  void cancel_after(const std::string& tag);
  std::weak_ptr<void> owner() { return std::weak_ptr<void>(self()); }

private:
  void listen(DisplayObject* button, EventType type, std::function<void()> fn, Feedback feedback);
  std::string class_name_;
  bool closing_ = false;
  bool closed_ = false;
};
