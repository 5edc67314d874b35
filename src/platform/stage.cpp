#include "platform/stage.h"

#include <algorithm>

#include "platform/scheduler.h"

namespace {

// Runs the listeners of a list that may change while they run: each is looked up again by
// id before it runs; expired owners drop theirs.
template <class List, class Match, class Call>
void run_listeners(List& list, Match match, Call call) {
  std::vector<int> ids;
  for (const auto& l : list)
    if (match(l)) ids.push_back(l.id);
  for (int id : ids) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& l) { return l.id == id; });
    if (it == list.end()) continue;
    if (it->has_owner && it->owner.expired()) {
      list.erase(it);
      continue;
    }
    auto fn = it->fn;
    call(fn);
  }
}

}  // namespace

void SetupQueue::enqueue(DisplayObject* object) {
  if (!object || object->setup_state_ != 0) return;
  object->setup_state_ = 1;
  queue_.push_back(object->weak_from_this());
}

void SetupQueue::drain() {
  if (draining_) return;
  draining_ = true;
  size_t i = 0;
  struct Done {
    SetupQueue& q;
    size_t& i;
    ~Done() {
      q.queue_.erase(q.queue_.begin(), q.queue_.begin() + static_cast<std::ptrdiff_t>(std::min(i, q.queue_.size())));
      q.draining_ = false;
    }
  } done{*this, i};
  while (i < queue_.size()) {
    DisplayPtr object = queue_[i++].lock();
    if (!object || object->setup_state_ != 1) continue;
    object->setup_state_ = 2;
    object->setup();
  }
}

SetupQueue& setup_queue() {
  static SetupQueue queue;
  return queue;
}

void Stage::resize(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  dirty = true;
  DisplayPtr keep = weak_from_this().lock();
  run_listeners(
      resize_listeners_, [](const ResizeListener&) { return true; }, [](auto& fn) { fn(); });
  setup_queue().drain();
}

int Stage::add_resize_listener(std::function<void()> fn, std::weak_ptr<void> owner) {
  if (!fn) return 0;
  int id = next_listener_id_++;
  bool has_owner = !is_empty_owner(owner);
  resize_listeners_.push_back({id, std::move(fn), std::move(owner), has_owner});
  return id;
}

void Stage::remove_resize_listener(int id) {
  std::erase_if(resize_listeners_, [id](const ResizeListener& l) { return l.id == id; });
}

void Stage::key_typed(const std::string& key) {
  DisplayPtr keep = weak_from_this().lock();
  run_listeners(
      key_listeners_, [](const KeyListener&) { return true; }, [&key](auto& fn) { fn(key); });
  setup_queue().drain();
}

int Stage::add_key_listener(std::function<void(const std::string&)> fn, std::weak_ptr<void> owner) {
  if (!fn) return 0;
  int id = next_listener_id_++;
  bool has_owner = !is_empty_owner(owner);
  key_listeners_.push_back({id, std::move(fn), std::move(owner), has_owner});
  return id;
}

void Stage::remove_key_listener(int id) {
  std::erase_if(key_listeners_, [id](const KeyListener& l) { return l.id == id; });
}

int Stage::add_stage_listener(EventType type, std::function<void(PointerEvent&)> fn, std::weak_ptr<void> owner) {
  if (!fn) return 0;
  int id = next_listener_id_++;
  bool has_owner = !is_empty_owner(owner);
  stage_listeners_.push_back({id, type, std::move(fn), std::move(owner), has_owner});
  return id;
}

void Stage::remove_stage_listener(int id) {
  std::erase_if(stage_listeners_, [id](const StageListener& l) { return l.id == id; });
}

DisplayObject* Stage::object_under(double x, double y) {
  DisplayObject* hit = hit_target(globalToLocal({x, y}), true);
  return hit == this ? nullptr : hit;
}

void Stage::pointer_down(double x, double y) {
  DisplayObject* hit = object_under(x, y);
  DisplayObject* target = hit ? hit : this;
  pressed_ = target->weak_from_this();
  dispatch(EventType::Press, target, x, y);
}

// Release goes to whatever is under the pointer; then a tap to the pressed object when the
// release landed on it (or inside it), else a release-outside to it. An object that left
// the stage meanwhile gets neither.
void Stage::pointer_up(double x, double y) {
  DisplayObject* hit = object_under(x, y);
  DisplayPtr target = (hit ? hit : static_cast<DisplayObject*>(this))->weak_from_this().lock();
  DisplayPtr pressed = pressed_.lock();
  pressed_.reset();
  // A tap goes to the deepest object holding both the press and the release (a button
  // pressed on its picture and released on its label is tapped); to the stage only when
  // both fell on the bare stage.
  DisplayPtr tapped;
  if (pressed && target) {
    for (DisplayObject* o = pressed.get(); o && !tapped; o = o->parent()) {
      if (o == this && pressed.get() != this) break;
      auto* sprite = dynamic_cast<Sprite*>(o);
      if (o == target.get() || (sprite && sprite->contains(target.get()))) tapped = o->weak_from_this().lock();
    }
  }
  dispatch(EventType::Release, target ? target.get() : this, x, y);
  if (!pressed || pressed->stage() != this) return;
  if (tapped && tapped->stage() == this)
    dispatch(EventType::Tap, tapped.get(), x, y);
  else
    dispatch(EventType::ReleaseOutside, pressed.get(), x, y);
}

void Stage::pointer_move(double x, double y) {
  DisplayObject* hit = object_under(x, y);
  dispatch(EventType::Move, hit ? hit : this, x, y);
}

// The path is fixed before any listener runs and held alive, so listeners may remove or
// destroy objects on it. Stage-wide listeners run last and see the event even if stopped.
void Stage::dispatch(EventType type, DisplayObject* target, double x, double y) {
  DisplayPtr keep_stage = weak_from_this().lock();
  PointerEvent e;
  e.type = type;
  e.target = target;
  e.stageX = x;
  e.stageY = y;
  std::vector<DisplayPtr> path;
  for (DisplayObject* o = target; o; o = o->parent())
    if (DisplayPtr p = o->weak_from_this().lock()) path.push_back(std::move(p));
  for (const DisplayPtr& o : path) {
    o->dispatch_to_listeners(e);
    if (e.propagation_stopped) break;
  }
  e.currentTarget = this;
  run_listeners(
      stage_listeners_, [type](const StageListener& l) { return l.type == type; },
      [&e, this](auto& fn) {
        e.currentTarget = this;
        fn(e);
      });
  dirty = true;
  setup_queue().drain();
}

// Effects that ended unseen are dropped as the list grows (a weak pointer would keep the memory
// of an object made with make_shared).
void Stage::defer_building(std::weak_ptr<DisplayObject> effect) {
  if (deferred_.size() >= 8)
    std::erase_if(deferred_, [](const std::weak_ptr<DisplayObject>& w) { return w.expired(); });
  deferred_.push_back(std::move(effect));
}

void Stage::look_closely(const CoverTest& hidden) {
  if (deferred_.empty()) return;
  std::vector<std::weak_ptr<DisplayObject>> waiting = std::move(deferred_);
  deferred_.clear();
  hidden_ = hidden ? &hidden : nullptr;
  for (const auto& weak : waiting)
    if (auto effect = weak.lock(); effect && effect->stage() == this) effect->build_deferred();
  hidden_ = nullptr;
}

bool Stage::shows(const DisplayObject& object, const Rect& area) const { return !hidden_ || !(*hidden_)(object, area); }
