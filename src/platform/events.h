#pragma once
// Pointer events. Tap: a press and a release on the same object. Release: a release over an
// object wherever the press began. ReleaseOutside: the pressed object, when the release is
// elsewhere. Events go to the topmost hit object, bubble to its ancestors, then the stage.
class DisplayObject;

enum class EventType { Press, Release, ReleaseOutside, Move, Tap };

struct PointerEvent {
  EventType type = EventType::Tap;
  DisplayObject* target = nullptr;         // the hit object
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs
  double stageX = 0, stageY = 0;
  bool propagation_stopped = false;
  void stopPropagation() { propagation_stopped = true; }
};
