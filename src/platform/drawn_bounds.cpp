/*
 * Computes the rectangle an object visibly covers, in the coordinates of a chosen space.
 * drawn_bounds() sets up the transform and starting clip, then gather() walks the subtree, adding
 * each object's own content to one shared result. Unlike Sprite::local_bounds(), it leaves out
 * hidden and fully transparent objects.
 */
#include "platform/drawn_bounds.h"

#include <cmath>
#include <optional>

#include "platform/text.h"

namespace {

// A transparent hit area draws nothing.
Rect shown_graphics(const Graphics& g) {
  for (const Graphics::Command& c : g.commands())
    if ((c.filled && c.fill_alpha > 0) || (c.stroked && c.line_alpha > 0 && c.line_width > 0)) return g.bounds();
  return {};
}

Rect own_content(const DisplayObject& o) {
  if (const auto* text = dynamic_cast<const TextField*>(&o)) {
    Rect r = text->drawn_rect();
    return text->fit_clips() ? r.intersected(text->local_bounds()) : r;
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&o)) {
    // Only the sprite's own drawing is wanted here, since gather() visits the children separately;
    // local_bounds() would count hidden ones too.
    const Graphics* g = sprite->graphics_if_any();
    return g ? shown_graphics(*g) : Rect{};
  }
  if (const auto* shape = dynamic_cast<const Shape*>(&o)) return shown_graphics(shape->graphics);
  return o.local_bounds();
}

// `m` takes the object's coordinates to the target space, where `clip` and `out` live. `clip` is
// passed by value, so a mask narrows the object's descendants but not its siblings.
void gather(const DisplayObject& o, const Matrix& m, std::optional<Rect> clip, Rect& out) {
  // Written as a negation so that a NaN alpha also counts as not drawn.
  if (!o.visible || !(o.alpha > 0)) return;
  if (o.maskRect) {
    Rect r = m.apply(*o.own_mask());
    clip = clip ? clip->intersected(r) : r;
    if (clip->empty()) return;
  }
  Rect own = own_content(o);
  if (!own.empty()) {
    Rect r = m.apply(own);
    if (clip) r = r.intersected(*clip);
    if (!r.empty()) out = out.empty() ? r : out.united(r);
  }
  o.visit_children([&](DisplayObject& child) { gather(child, m * child.local_matrix(), clip, out); });
}

}  // namespace

Rect drawn_bounds(const DisplayObject& object, const DisplayObject* space) {
  const Matrix to_space = space ? space->global_matrix().inverted() : Matrix{};
  // The masks of the object's ancestors cut what it draws too.
  std::optional<Rect> clip;
  for (const DisplayObject* a = object.parent(); a; a = a->parent())
    if (a->maskRect) {
      Rect r = (to_space * a->global_matrix()).apply(*a->maskRect);
      clip = clip ? clip->intersected(r) : r;
    }
  if (clip && clip->empty()) return {};
  Rect out;
  gather(object, to_space * object.global_matrix(), clip, out);
  return out;
}
