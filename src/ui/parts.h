#pragma once
// Looking up the named parts of a piece of art: checked for the parts the code relies on (a miss
// logs one warning, and tests fail on any), unchecked only for the parts that may be absent.
#include <string>
#include <vector>

#include "platform/display.h"

// Logs "screen NAME: no part PATH" once per screen and path; tests read the list.
void warn_missing_part(const std::string& screen, const std::string& path);
const std::vector<std::string>& missing_part_warnings();
void clear_missing_part_warnings();

// A part of `parent` that `owner` relies on, for pieces that are not screens: a miss logs the
// same warning as Screen::need, naming `owner`.
template <class T = DisplayObject>
T* need_part(const Sprite& parent, const std::string& owner, const std::string& path) {
  T* found = dynamic_cast<T*>(parent.find_path(path));
  if (!found) warn_missing_part(owner, path);
  return found;
}
// A part that may be absent (art some layouts lack, or a piece the code builds when it is
// missing): no warning.
template <class T = DisplayObject>
T* optional_part(const Sprite& parent, const std::string& path) {
  return dynamic_cast<T*>(parent.find_path(path));
}
