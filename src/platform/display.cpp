/*
 * Implements the base object and the container of the display tree: geometry, hit testing,
 * listeners and child lists. Matrices are built on demand from the public transform fields, and
 * global ones by climbing parent_, so moving an object needs no update elsewhere. Sprite owns its
 * children through children_ and keeps each child's parent_ in step with that list; both must
 * change together. Changes to a child list flag the stage as dirty. Hit tests descend from a
 * container to its children, converting the point into each child's coordinates on the way.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/scheduler.h"
#include "platform/stage.h"

namespace {

// Content bounds in own coordinates, clipped by the object's own mask.
Rect masked_bounds(const DisplayObject& o) {
  Rect r = o.local_bounds();
  if (o.maskRect && !o.maskInParent) r = r.intersected(*o.maskRect);
  return r;
}

void mark_dirty(const DisplayObject* o) {
  // A tree that is not on a stage has nothing to flag, so the change passes silently.
  if (Stage* s = o->stage()) s->dirty = true;
}

}  // namespace

DisplayObject::DisplayObject() = default;

std::optional<Rect> DisplayObject::own_mask() const {
  if (!maskRect || !maskInParent) return maskRect;
  // Worked out on each call because the answer shifts as the object moves: at x = 10, unscaled, a
  // parent mask spanning 0 to 100 spans -10 to 90 here.
  return local_matrix().inverted().apply(*maskRect);
}
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // Only the topmost ancestor is tested; a detached tree ends at some other class and gives null.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

double DisplayObject::width() const {
  Rect r = masked_bounds(*this);
  return r.empty() ? 0 : local_matrix().apply(r).width;
}

double DisplayObject::height() const {
  Rect r = masked_bounds(*this);
  return r.empty() ? 0 : local_matrix().apply(r).height;
}

// Scales the current extent to the wanted one; the sign of the scale (a mirror) is kept.
void DisplayObject::width(double w) {
  Rect r = masked_bounds(*this);
  if (r.empty() || !std::isfinite(w)) return;
  double now = width();
  // Content 50 wide at scaleX -2 measures 100; asking for 150 gives -2 * 1.5 = -3. At scale 0
  // there is no extent to take a ratio from, so the scale is computed afresh from the unscaled
  // width.
  scaleX = now > 0 ? scaleX * (w / now) : w / r.width;
}

void DisplayObject::height(double h) {
  Rect r = masked_bounds(*this);
  if (r.empty() || !std::isfinite(h)) return;
  double now = height();
  scaleY = now > 0 ? scaleY * (h / now) : h / r.height;
}

// Climbs until it meets `space`, whose own transform is left out. Passing the object itself gives
// its own coordinates, and null climbs through the root, giving global ones.
Rect DisplayObject::bounds_in(const DisplayObject* space) const {
  Rect r = masked_bounds(*this);
  if (r.empty()) return {};
  Matrix m;
  const DisplayObject* o = this;
  while (o && o != space) {
    m = o->local_matrix() * m;
    o = o->parent_;
  }
  // `space` is not an ancestor: go through stage coordinates.
  if (o != space) m = space->global_matrix().inverted() * m;
  return m.apply(r);
}

Matrix DisplayObject::local_matrix() const {
  double rad = rotation * std::numbers::pi / 180;
  double cs = rotation == 0 ? 1 : std::cos(rad), sn = rotation == 0 ? 0 : std::sin(rad);
  // Scales first, then rotates, then moves by x and y. Changing x therefore shifts the object in
  // parent units whatever its scale.
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Matrix DisplayObject::global_matrix() const {
  Matrix m = local_matrix();
  // Each ancestor is multiplied on the left, so the innermost transform acts on a point first.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->local_matrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return global_matrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return global_matrix().inverted().apply(p); }

// Shape-precise and honouring the masks of this object and its ancestors. The object's own
// visibility and mouse flags are not consulted; hidden descendants are never hit.
bool DisplayObject::hitTestPoint(double stage_x, double stage_y) const {
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    if (!p->maskRect) continue;
    Point q = p->globalToLocal({stage_x, stage_y});
    // own_mask() has a value whenever maskRect does, so it can be dereferenced after the test
    // above.
    if (!p->own_mask()->contains(q.x, q.y)) return false;
  }
  return const_cast<DisplayObject*>(this)->hit_target(globalToLocal({stage_x, stage_y}), false) != nullptr;
}

void DisplayObject::remove_from_parent() {
  if (parent_) parent_->removeChild(this);
}

int DisplayObject::addEventListener(EventType type, std::function<void(PointerEvent&)> fn, std::weak_ptr<void> owner) {
  // Ids start at 1, so 0 can stand for "nothing was added".
  if (!fn) return 0;
  int id = next_listener_id_++;
  // An empty weak_ptr also reports itself expired. The flag separates a listener that never had an
  // owner from one whose owner has died, and must be read before `owner` is moved away.
  bool has_owner = !is_empty_owner(owner);
  listeners_.push_back({id, type, std::move(fn), std::move(owner), has_owner});
  return id;
}

void DisplayObject::removeEventListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DisplayObject::removeEventListener(EventType type) {
  std::erase_if(listeners_, [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::removeAllEventListeners() { listeners_.clear(); }

bool DisplayObject::hasEventListener(EventType type) const {
  for (const Listener& l : listeners_)
    if (l.type == type && !(l.has_owner && l.owner.expired())) return true;
  return false;
}

// Listeners added meanwhile wait for the next event; ones removed meanwhile do not run.
void DisplayObject::dispatch_to_listeners(PointerEvent& e) {
  // Holds this object through the loop, since a listener may drop the last other reference to it.
  DisplayPtr keep = weak_from_this().lock();
  std::vector<int> ids;
  for (const Listener& l : listeners_)
    if (l.type == e.type) ids.push_back(l.id);
  for (int id : ids) {
    // Looked up afresh by id each time: earlier listeners may have changed the vector, which would
    // invalidate iterators and indices.
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;
    if (it->has_owner && it->owner.expired()) {
      listeners_.erase(it);
      continue;
    }
    auto fn = it->fn;  // a copy: the listener may remove itself while it runs
    e.currentTarget = this;
    fn(e);
  }
}

DisplayObject* DisplayObject::hit_target(Point local, bool for_mouse) {
  if (maskRect && !own_mask()->contains(local.x, local.y)) return nullptr;
  if (!hits_content(local)) return nullptr;
  return for_mouse && !mouseEnabled ? nullptr : this;
}

Sprite::~Sprite() {
  // Children kept alive elsewhere must not point back at a destroyed parent.
  for (const DisplayPtr& c : children_) c->parent_ = nullptr;
}

DisplayObject* Sprite::addChild(const DisplayPtr& child) { return addChildAt(child, numChildren()); }

DisplayObject* Sprite::addChildAt(const DisplayPtr& child, int index) {
  if (!child || child.get() == this) return nullptr;
  // Adding an ancestor beneath its own descendant would form a loop, and the climbs along parent_
  // would never end.
  if (auto* as_sprite = dynamic_cast<Sprite*>(child.get()); as_sprite && as_sprite->contains(this)) return nullptr;
  DisplayPtr keep = child;  // `child` may refer into a children list that changes below
  if (keep->parent_) keep->parent_->removeChild(keep.get());
  // Clamped after the removal, which may have shortened this very list. With A, B, C, adding A at
  // 3 first leaves two children, so it lands at 2: B, C, A.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = this;
  // Only a new object is queued, so moving one between parents does not ask for setup() again.
  if (keep->setup_state_ == 0) setup_queue().enqueue(keep.get());
  if (auto* clip = dynamic_cast<MovieClip*>(keep.get()); clip && clip->playing()) clip->play();
  mark_dirty(this);
  return keep.get();
}

DisplayPtr Sprite::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  return i < 0 ? nullptr : removeChildAt(i);
}

DisplayPtr Sprite::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  mark_dirty(this);
  // Keeps the child alive past the erase and passes the reference to the caller; if nobody holds
  // it, the child is destroyed once that is dropped.
  DisplayPtr out = children_[index];
  children_.erase(children_.begin() + index);
  out->parent_ = nullptr;
  return out;
}

void Sprite::removeChildren() {
  mark_dirty(this);
  std::vector<DisplayPtr> old = std::move(children_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  children_.clear();
  for (const DisplayPtr& c : old) c->parent_ = nullptr;
  // `old` releases them here, after the list is consistent again.
}

DisplayObject* Sprite::getChildAt(int index) const {
  return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(const std::string& child_name) const {
  for (const DisplayPtr& c : children_)
    if (c->name == child_name) return c.get();
  return nullptr;
}

DisplayPtr Sprite::child_ptr(const DisplayObject* child) const {
  int i = getChildIndex(child);
  return i < 0 ? nullptr : children_[i];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
  // The back pointer rules out strangers without a scan. It is read through `child`, which must
  // therefore still be alive.
  if (!child || child->parent_ != this) return -1;
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  // The index is the final position, counted without the child: moving A to 2 in A, B, C gives B,
  // C, A.
  index = std::clamp(index, 0, numChildren() - 1);
  DisplayPtr keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  mark_dirty(this);
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(children_[ia], children_[ib]);
  mark_dirty(this);
}

bool Sprite::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObject* Sprite::find_path(const std::string& path) const {
  const DisplayObject* at = this;
  bool any = false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Empty steps are skipped, so "a//b" and "/a/b/" both mean "a/b". A path with no names at all
    // gives null, not this sprite.
    if (end > start) {
      auto* sprite = dynamic_cast<const Sprite*>(at);
      if (!sprite) return nullptr;
      const std::string_view step(path.data() + start, end - start);
      at = nullptr;
      // Follows the first child of that name and does not go back to try a later namesake if the
      // rest of the path fails there.
      for (const DisplayPtr& c : sprite->children_)
        if (c->name == step) {
          at = c.get();
          break;
        }
      if (!at) return nullptr;
      any = true;
    }
    start = end + 1;
  }
  return any ? const_cast<DisplayObject*>(at) : nullptr;
}

Rect Sprite::local_bounds() const {
  Rect r = graphics_ ? graphics_->bounds() : Rect{};
  for (const DisplayPtr& c : children_) {
    Rect cb = masked_bounds(*c);
    // An empty child is left out so that its mere position does not stretch the union.
    if (!cb.empty()) r = r.united(c->local_matrix().apply(cb));
  }
  return r;
}

// Topmost first. With mouseChildren off the sprite stands for every hit inside it; with
// mouseEnabled off the sprite itself is never the target, though its children still are.
DisplayObject* Sprite::hit_target(Point local, bool for_mouse) {
  if (maskRect && !own_mask()->contains(local.x, local.y)) return nullptr;
  // When the sprite answers for its children, they are tested as plain shapes, so their own mouse
  // flags cannot hide a hit.
  bool whole = for_mouse && !mouseChildren;
  for (size_t i = children_.size(); i-- > 0;) {
    DisplayObject* c = children_[i].get();
    if (!c->visible) continue;
    Point p = c->local_matrix().inverted().apply(local);
    DisplayObject* t = c->hit_target(p, for_mouse && !whole);
    if (!t) continue;
    // A hit ends the search even if the sprite refuses the mouse; lower children and its own
    // drawing are not tried.
    if (whole) return mouseEnabled ? this : nullptr;
    return t;
  }
  if (!hits_content(local)) return nullptr;
  return for_mouse && !mouseEnabled ? nullptr : this;
}

void Sprite::visit_children(const std::function<void(DisplayObject&)>& fn) const {
  // Indexes and re-reads the size on each turn, because `fn` may change the list and invalidate
  // iterators.
  for (size_t i = 0; i < children_.size(); ++i) {
    DisplayPtr c = children_[i];  // stays alive even if `fn` removes it
    fn(*c);
  }
}

Graphics& Sprite::graphics() {
  // Created on first use; until then graphics_if_any() returns null and the sprite has no drawing
  // to measure or hit.
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  return *graphics_;
}

bool Sprite::hits_content(Point local) const { return graphics_ && graphics_->hits(local); }
