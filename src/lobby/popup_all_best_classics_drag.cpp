// The classic-games list's drag scrolling: the page follows the pointer sideways; a release
// that moved it far enough sends it on by thirty times the last step, held within its ends.
// A quick step marks the drag, so the tap that ends it starts no game.
#include <cmath>

#include "lobby/popup_all_best_classics.h"
#include "platform/services.h"

namespace {
constexpr double drag_step = 5;    // design pixels: a faster step marks a drag
constexpr double drag_total = 50;  // design pixels: a release beyond this glides
constexpr double fling_factor = 30;
constexpr double right_slack = 100;  // stage pixels past the right end that stand
constexpr double fling_seconds = 1;
}  // namespace

void POPUP_All_best_classics::listen_for_presses() {
  if (press_listener_ || closing()) return;
  press_listener_ = addEventListener(
      EventType::Press, [this](PointerEvent& event) { initiateDragY(event); }, owner());
}

void POPUP_All_best_classics::stop_listening_to_the_drag() {
  if (!services().stage) return;
  if (move_listener_) services().stage->remove_stage_listener(move_listener_);
  if (release_listener_) services().stage->remove_stage_listener(release_listener_);
  move_listener_ = release_listener_ = 0;
}

void POPUP_All_best_classics::initiateDragY(const PointerEvent& event) {
  if (closing() || !page_ || !services().stage) return;
  press_offset_ = page_->x - event.stageX;
  page_x_at_press_ = page_->x;
  if (fling_) services().scheduler.cancel(fling_);
  fling_ = 0;
  Stage& stage = *services().stage;
  stop_listening_to_the_drag();
  move_listener_ = stage.add_stage_listener(
      EventType::Move, [this](PointerEvent& e) { performDragX1(e); }, owner());
  release_listener_ = stage.add_stage_listener(
      EventType::Release, [this](PointerEvent& e) { terminateDragX1(e); }, owner());
  if (press_listener_) removeEventListener(press_listener_);
  press_listener_ = 0;
}

// The step is measured from the last move recorded, also one of an earlier press.
void POPUP_All_best_classics::performDragX1(const PointerEvent& event) {
  if (closing() || !page_) return;
  last_step_ = pointer_moved_once_ ? event.stageX - last_pointer_x_ : 0;
  last_pointer_x_ = event.stageX;
  pointer_moved_once_ = true;
  page_->x = event.stageX + press_offset_;
  if (std::abs(last_step_) > drag_step * device_ratio()) Discard_click_buy = true;
}

// Runs before the tap that the release completes, so a marked drag silences that tap.
void POPUP_All_best_classics::terminateDragX1(const PointerEvent& event) {
  if (closing() || !page_ || !services().stage) return;
  const double dr = device_ratio();
  double target = Rec_INIT_GAME_PAGE_X;
  if (page_->x < 0) {
    const double right_end = services().stage->stageWidth() - page_->width();
    target = event.stageX + press_offset_ + fling_factor * last_step_;
    if (target < right_end - right_slack) {
      target = right_end;
      Discard_click_buy = true;
    }
    if (target > 0) {
      target = 0;
      Discard_click_buy = true;
    }
  }
  if (std::abs(page_x_at_press_ - page_->x) > drag_total * dr)
    fling_ = tween(page_->self(), fling_seconds, {.x = target}, Ease::QuartOut);
  else
    Discard_click_buy = false;
  stop_listening_to_the_drag();
  last_step_ = 0;
  listen_for_presses();
}
