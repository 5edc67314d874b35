#pragma once
// The display tree: objects with a transform, containers with named children, frame
// clips, text, vector shapes and bitmaps. Children are owned by shared_ptr; the parent
// is a back pointer. Removing during dispatch, a tween or a delayed call is safe.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"

class Sprite;
class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;  // negative mirrors
  double rotation = 0;            // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;
  ColorTransform colorTransform;
  std::vector<Filter> filters;
  // Rectangular mask in this object's own coordinates, or with maskInParent in its parent's (a
  // window that stays put while the object moves under it); content outside is clipped and
  // not hit. A mask in the parent's coordinates leaves the object's bounds (width, height) as
  // its content's.
  std::optional<Rect> maskRect;
  bool maskInParent = false;
  // The mask in this object's own coordinates, if it has one.
  std::optional<Rect> own_mask() const;
  // Class name for trees and scripts ("MovieClip", "TextField", "POPUP_IAP", ...).
  virtual std::string class_name() const { return "DisplayObject"; }

  Sprite* parent() const { return parent_; }
  Stage* stage() const;  // the stage this object is on, or null
  std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

  // Bounds of the content (hidden children included) in the parent's coordinates, after scaling.
  double width() const;
  double height() const;
  // Stretch by scale so the bounds become this size (no effect on empty content).
  void width(double w);
  void height(double h);
  // Bounds of the content in this object's own coordinates (no own transform applied).
  virtual Rect local_bounds() const { return {}; }
  Rect bounds_in(const DisplayObject* space) const;

  Matrix local_matrix() const;
  Matrix global_matrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  bool hitTestPoint(double stage_x, double stage_y) const;  // shape-precise, honours masks

  // Leaves its parent (does nothing when it has none).
  void remove_from_parent();

  // Pointer listeners. An owner that has been destroyed silences its listener. The
  // returned id removes it.
  int addEventListener(EventType type, std::function<void(PointerEvent&)> fn, std::weak_ptr<void> owner = {});
  void removeEventListener(int id);
  void removeEventListener(EventType type);
  void removeAllEventListeners();
  bool hasEventListener(EventType type) const;
  void dispatch_to_listeners(PointerEvent& e);

  // Runs once, after the call chain that added this object has returned (see Stage).
  virtual void setup() {}
  bool setup_done() const { return setup_state_ == 2; }
  // Builds what the object put off until something looks at it (see Stage::defer_building).
  virtual void build_deferred() {}

  // Hit test in own coordinates, for leaves; containers override.
  virtual DisplayObject* hit_target(Point local, bool for_mouse);
  virtual void visit_children(const std::function<void(DisplayObject&)>&) const {}

protected:
  virtual bool hits_content(Point /*local*/) const { return false; }

private:
  friend class Sprite;
  friend class SetupQueue;
  struct Listener {
    int id;
    EventType type;
    std::function<void(PointerEvent&)> fn;
    std::weak_ptr<void> owner;
    bool has_owner;
  };
  Sprite* parent_ = nullptr;
  std::vector<Listener> listeners_;
  int next_listener_id_ = 1;
  int setup_state_ = 0;  // 0 new, 1 queued, 2 done
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Sprite : public DisplayObject {
public:
  ~Sprite() override;
  std::string class_name() const override { return "Sprite"; }
  bool mouseChildren = true;
  bool buttonMode = false;

  DisplayObject* addChild(const DisplayPtr& child);  // on top; moves it from any old parent
  DisplayObject* addChildAt(const DisplayPtr& child, int index);
  DisplayPtr removeChild(DisplayObject* child);  // null when not a child
  DisplayPtr removeChildAt(int index);
  void removeChildren();
  DisplayObject* getChildAt(int index) const;
  // First match in display order (bottom first); names may repeat.
  DisplayObject* getChildByName(const std::string& child_name) const;
  DisplayPtr child_ptr(const DisplayObject* child) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  int numChildren() const { return static_cast<int>(children_.size()); }
  bool contains(const DisplayObject* descendant) const;  // itself included
  const std::vector<DisplayPtr>& children() const { return children_; }

  // Typed lookup: getChildByName cast to T (null when absent or another class).
  template <class T>
  T* child_as(const std::string& child_name) const {
    return dynamic_cast<T*>(getChildByName(child_name));
  }
  // Lookup by a "/"-joined path of names.
  DisplayObject* find_path(const std::string& path) const;

  Rect local_bounds() const override;
  DisplayObject* hit_target(Point local, bool for_mouse) override;
  void visit_children(const std::function<void(DisplayObject&)>& fn) const override;

  // Vector drawing on the sprite itself, below its children (Flash's graphics).
  class Graphics& graphics();
  const class Graphics* graphics_if_any() const { return graphics_.get(); }

protected:
  bool hits_content(Point local) const override;

private:
  std::vector<DisplayPtr> children_;
  std::unique_ptr<class Graphics> graphics_;
};

// Vector drawing commands kept as data; the renderer draws them. RoundRect's radius is the
// corner radius (half the ellipse size given to drawRoundRect); Circle's x, y is its centre;
// Line is an open polyline through `points`; Polygon is a filled area closed by endFill.
class Graphics {
public:
  struct Command {
    enum class Kind { Rect, RoundRect, Circle, Line, Polygon } kind;
    double x = 0, y = 0, w = 0, h = 0, radius = 0;
    std::vector<Point> points;
    bool filled = false;
    uint32_t fill_color = 0;
    double fill_alpha = 1;
    bool stroked = false;
    uint32_t line_color = 0;
    double line_alpha = 1;
    double line_width = 1;
  };
  void clear();
  void lineStyle(double thickness, uint32_t color = 0, double line_alpha = 1);  // thickness 0: no line
  void beginFill(uint32_t color, double fill_alpha = 1);
  void endFill();
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipse);
  void drawCircle(double x, double y, double radius);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  const std::vector<Command>& commands() const { return commands_; }
  Rect bounds() const;
  bool hits(Point p) const;  // inside any filled area (a transparent fill still counts)
  uint64_t version() const { return version_; }

private:
  Command base(Command::Kind kind) const;
  std::vector<Command> commands_;
  bool filling_ = false;
  uint32_t fill_color_ = 0;
  double fill_alpha_ = 1;
  double line_width_ = 0;
  uint32_t line_color_ = 0;
  double line_alpha_ = 1;
  Point pen_;
  int open_line_ = -1;     // Line command that lineTo extends, -1 after a move or style change
  int open_polygon_ = -1;  // filled Polygon that lineTo extends while filling
  uint64_t version_ = 0;
};

class Shape : public DisplayObject {
public:
  std::string class_name() const override { return "Shape"; }
  Graphics graphics;
  Rect local_bounds() const override { return graphics.bounds(); }

protected:
  bool hits_content(Point local) const override { return graphics.hits(local); }
};

// Numbered frames (1-based). Each frame may hold its own layer of content, shown below
// the clip's own children; self-playing clips advance with the clock. The current frame's
// layer is a real child at index 0 with an empty name: numChildren counts it, and
// getChildAt(0) returns it while it is shown (getChildByName never finds it by a name).
class MovieClip : public Sprite {
public:
  MovieClip();
  ~MovieClip() override;
  std::string class_name() const override { return "MovieClip"; }
  int currentFrame() const { return current_; }
  int totalFrames() const { return static_cast<int>(std::max<size_t>(1, frames_.size())); }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void stop();
  void play();
  // Plays as gotoAndPlay(frame) would have had it been called at `since_ms` on the timeline:
  // the frames due since then are passed over and the ticks keep their times (a clip built
  // only once something looks at it).
  void play_since(int frame, double since_ms);
  bool playing() const { return playing_; }
  double frameRate = 30;
  bool loop = true;
  // Frame content set by the symbol builder.
  void set_frames(std::vector<DisplayPtr> layers);
  void next_frame_tick();

private:
  void show_frame();
  bool ticks() const;  // plays by ticks: frames to go through, a frame rate, an owner
  bool step_frame();   // one tick's frame; false when a clip that does not loop stops
  void tick_from(double due_ms, double period_ms);
  std::vector<DisplayPtr> frames_;
  int current_ = 1;
  bool playing_ = false;
  uint64_t play_handle_ = 0;
};

// A picture from the asset set ("art" name), or pixels drawn by the renderer.
class Bitmap : public DisplayObject {
public:
  std::string class_name() const override { return "Bitmap"; }
  std::string art;                       // file under assets/art/, e.g. "card_face.svg"
  double art_width = 0, art_height = 0;  // drawn size in own coordinates
  double art_x = 0, art_y = 0;           // top-left in own coordinates
  // Pixels (premultiplied-free RGBA8) when drawn into by the renderer.
  std::vector<uint32_t> pixels;
  int pixel_width = 0, pixel_height = 0;
  bool smoothing = true;
  Rect local_bounds() const override { return {art_x, art_y, art_width, art_height}; }

protected:
  bool hits_content(Point local) const override { return local_bounds().contains(local.x, local.y); }
};
