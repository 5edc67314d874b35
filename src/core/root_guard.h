#pragma once
// Callbacks handed to the platform (lifecycle, stage, http) run only while the root lives.
#include <memory>
#include <utility>

#include "platform/display.h"

template <class Fn>
auto while_root_lives(DisplayObject* root, Fn fn) {
  std::weak_ptr<DisplayObject> weak = root->weak_from_this();
  bool owned = !weak.expired();
  return [weak, owned, fn = std::move(fn)](auto&&... args) {
    std::shared_ptr<DisplayObject> keep = weak.lock();
    if (owned && !keep) return;
    fn(std::forward<decltype(args)>(args)...);
  };
}

// The owner handed to delayed calls and listeners: the root itself when it is shared.
inline std::weak_ptr<void> root_owner(DisplayObject* root) { return root->weak_from_this(); }
