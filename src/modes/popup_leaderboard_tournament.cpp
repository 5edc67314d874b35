// The leaderboard lists: rows, cells, the scroll to the player and drag scrolling.
#include "modes/popup_leaderboard_tournament.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_root.h"
#include "modes/tournament_rules.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "ui/parts.h"

namespace {

// Shows ranked rows in a masked container and scrolls them by changing that container's y. setup()
// lays out the art, takes the rows from the subclass's build_rows() and passes them to
// build_cells(), which ends by scrolling toward the player. After that a press starts a drag,
// moves shift the container and the release may throw it further. container_ and mask_ borrow from
// the display tree and are cleared in on_closing(), so the drag handlers test container_ before
// using it.
const char* const SPINNER = "icon_rotate_loading_shop";
constexpr double scroll_seconds = 1;
constexpr double end_band = 40;     // the my-rank list's empty band under its last row, x DEVICE_RATIO
constexpr double drag_min = 50;     // a shorter drag leaves the list where it was dropped, x DEVICE_RATIO
constexpr double throw_steps = 30;  // the release sends the list on by 30 times the last move step

// A cell that is no Sprite or has no such field is skipped silently, so a missing label does not
// stop the row.
void write(DisplayObject* cell, const char* name, const std::string& text) {
  auto* sprite = dynamic_cast<Sprite*>(cell);
  if (!sprite) return;
  if (auto* field = dynamic_cast<TextField*>(sprite->getChildByName(name))) field->text(text);
}

}  // namespace

LeaderboardList::LeaderboardList(std::string class_name, bool my_rank)
    : Screen(std::move(class_name), "POPUP_LEADERBOARD_TOURNAMENT"), my_rank_(my_rank) {}

// The move and release listeners sit on the stage, not on this list, so they must be removed here
// too; a second call finds both ids at 0 and does nothing.
LeaderboardList::~LeaderboardList() { stop_drag_listening(); }

void LeaderboardList::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  const double dr = device_ratio();
  // 1. The rows' container, masked by the visible area, on top of the list.
  auto clip = std::make_shared<Sprite>();
  clip->name = "rows_clip";
  auto rows = std::make_shared<Sprite>();
  rows->name = "rows_container";
  clip->addChild(rows);
  addChild(clip);
  container_ = rows.get();
  // 2. A spinner until the first cell is filled.
  if (!getChildByName(SPINNER)) {
    DisplayPtr spinner = services().symbols.create("icon_rotate_loading");
    spinner->name = SPINNER;
    addChild(spinner);
  }
  // 3. Drag scrolling from a press anywhere on the list.
  addEventListener(
      EventType::Press, [this](PointerEvent& e) { on_press(e); }, owner());
  // 4. The art's frame, border, visible area and touch area at the device ratio.
  bg_ = need("bg_popup_items");
  border_ = need("ZONING_BORDER_TOP");
  mask_ = need("_mask");
  auto* zone = need("SCROLLING_ZONE");
  for (DisplayObject* piece : {bg_, border_, mask_, zone})
    if (piece) piece->scaleX = piece->scaleY = dr;
  if (bg_) {
    bg_->x = bg_->y = 0;
    bg_->alpha = 0;
  }
  if (border_) {
    border_->x = border_->y = 0;
    border_->visible = false;
  }
  if (mask_) {
    mask_->x = mask_->y = 0;
    mask_->visible = false;
  }
  if (zone && mask_ && border_) {
    zone->width(mask_->width());
    zone->height(mask_->height());
    zone->x = zone->y = border_->height();
  }
  // The rows show below the top border, where the first row starts: scrolled up, they pass
  // under the tab bar's header without a strip of them showing above it.
  if (mask_) {
    const double top = border_ ? std::min(border_->height(), mask_->height()) : 0;
    clip->maskRect = Rect{mask_->x, mask_->y + top, mask_->width(), mask_->height() - top};
  }
  if (DisplayObject* spinner = getChildByName(SPINNER)) {
    spinner->x = mask_ ? mask_->width() / 2 : 0;
    spinner->y = mask_ ? mask_->height() / 2 : 0;
  }
  // 5. Rows and cells; then the scroll to the player.
  build_cells(*r, build_rows(*r));
  if (DisplayObject* spinner = getChildByName(SPINNER)) removeChild(spinner);
}

std::vector<LeaderboardRow> POPUP_LEADERBOARD_TOURNAMENT_myrank::build_rows(GAME_ROOT& root) const {
  std::vector<LeaderboardRow> all = root.ranked_leaderboard();
  // Stays 0 when no row carries the player's ID "0".
  int32_t player_rank = 0;
  for (const LeaderboardRow& row : all)
    if (row.ID_Player == "0") {
      player_rank = static_cast<int32_t>(row.Rank.as_number());
      break;
    }
  const int32_t total = static_cast<int32_t>(all.size());
  const int32_t first = tournament::window_first_rank(player_rank, total);
  // Ranks count from 1 and both ends are included. With list_rows at 50, first 11 and total 80,
  // last is 60 and the copy takes indices 10 to 59.
  const int32_t last = std::min(total, first + tournament::list_rows - 1);
  std::vector<LeaderboardRow> window(all.begin() + (first - 1), all.begin() + last);
  root.GLB_TMP_Array_LEADERBOARD_YOURANK = window;
  return window;
}

std::vector<LeaderboardRow> POPUP_LEADERBOARD_TOURNAMENT_top50::build_rows(GAME_ROOT& root) const {
  std::vector<LeaderboardRow> all = root.ranked_leaderboard();
  // Only ever shortens: without the size test, resize() would pad a short ranking with blank rows.
  if (all.size() > static_cast<size_t>(tournament::list_rows)) all.resize(tournament::list_rows);
  root.GLB_TMP_Array_LEADERBOARD_TOP50 = all;
  return all;
}

void LeaderboardList::build_cells(GAME_ROOT& root, const std::vector<LeaderboardRow>& rows) {
  if (!container_) return;
  const double dr = device_ratio();
  const double top = (bg_ ? bg_->y : 0) + (border_ ? border_->height() : 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const LeaderboardRow& row = rows[i];
    const bool player = row.ID_Player == "0";
    std::shared_ptr<MovieClip> cell =
        services().symbols.create(player ? "Cell_leaderboard_Mainplayer" : "Cell_leaderboard_tournament");
    cell->name = "cell_thumb" + std::to_string(i);
    cell->scaleX = cell->scaleY = dr;
    cell->x = 0;
    const double cell_h = cell->height();
    cell->y = top + (cell_h + 5 * dr) * static_cast<double>(i);
    if (player) scroll_mark_ = cell->y - cell_h;
    container_->addChild(cell);
    DisplayPtr avatar = services().symbols.create(player ? root.GLB_AVATAR_ICON : row.Link_avatar);
    avatar->name = "avatar_player" + std::to_string(i);
    avatar->scaleX = avatar->scaleY = 0.5;
    avatar->x = 70;
    if (DisplayObject* place = need_part(*cell, class_name(), "icon_placement")) avatar->y = place->y;
    avatar->mouseEnabled = false;
    cell->addChild(avatar);
    write(cell.get(), "Player_name_txt", row.Player_name);
    write(cell.get(), "Score_txt", number_to_text(std::trunc(row.Score)));
    write(cell.get(), "Rank_txt", row.Rank.as_text());
    const auto rank = static_cast<int32_t>(row.Rank.as_number());
    // Comma-grouped thousands; the zero prize reads as every value below 100 does ("0.00").
    write(cell.get(), "Prize_txt",
          root.Number_formatter(tournament::prize_for_rank(rank, root.GLB_TOURNAMENT_PRIZE_LIST), 0, 1));
    if (DisplayObject* spinner = getChildByName(SPINNER)) removeChild(spinner);
  }
  // The top of the player's row comes to rest one cell height below the list's top edge.
  double target = -scroll_mark_;
  if (target < end_position()) target = end_position();
  tween(container_->self(), scroll_seconds, {.y = target}, Ease::QuartOut);
}

// Measured afresh at each call. With a visible height of 600, rows 1000 high and a device ratio of
// 1, the top-50 list ends at -400 and the my-rank list at -440.
double LeaderboardList::end_position() const {
  const double mask_h = mask_ ? mask_->height() : 0;
  const double content_h = container_ ? container_->height() : 0;
  return mask_h - content_h - (my_rank_ ? end_band * device_ratio() : 0);
}

void LeaderboardList::on_press(const PointerEvent& event) {
  if (!container_ || closing()) return;
  // Keeps the grabbed point under the pointer: container at -100 and press at 300 give -400, so a
  // move to 350 puts the container at -50.
  offset_ = container_->y - event.stageY;
  press_container_y_ = container_->y;
  // The first move of the very first press measures from the press itself.
  if (!pointer_seen_) {
    last_pointer_y_ = event.stageY;
    pointer_seen_ = true;
  }
  // A scroll still running would fight the drag over y. Old listeners go next, so a press without
  // a release before it does not leave a second pair.
  kill_tweens_of(container_);
  stop_drag_listening();
  Stage* st = services().stage.get();
  if (!st) return;
  move_listener_ = st->add_stage_listener(
      EventType::Move, [this](PointerEvent& e) { on_move(e); }, owner());
  release_listener_ = st->add_stage_listener(
      EventType::Release, [this](PointerEvent& e) { on_release_anywhere(e); }, owner());
}

void LeaderboardList::on_move(const PointerEvent& event) {
  if (!container_) return;
  // Must come before last_pointer_y_ is overwritten. It holds the step of the latest move alone,
  // which the release uses as the throw speed.
  last_step_ = event.stageY - last_pointer_y_;
  last_pointer_y_ = event.stageY;
  container_->y = event.stageY + offset_;
}

void LeaderboardList::on_release_anywhere(const PointerEvent& event) {
  stop_drag_listening();
  if (!container_ || closing()) return;
  double target = 0;
  if (container_->y < 0) {
    // Released at -50 with a last step of -8, the list heads for -50 - 240 = -290. The clamp to 0
    // comes last, so it wins when the rows are shorter than the visible area and end_position() is
    // positive.
    target = event.stageY + offset_ + throw_steps * last_step_;
    if (target < end_position()) target = end_position();
    if (target > 0) target = 0;
  }
  if (std::abs(container_->y - press_container_y_) > drag_min * device_ratio())
    tween(container_->self(), scroll_seconds, {.y = target}, Ease::QuartOut);
  last_step_ = 0;
}

void LeaderboardList::stop_drag_listening() {
  if (Stage* st = services().stage.get()) {
    if (move_listener_) st->remove_stage_listener(move_listener_);
    if (release_listener_) st->remove_stage_listener(release_listener_);
  }
  move_listener_ = release_listener_ = 0;
}

// The tween is killed while container_ still points at its target; the pointers are cleared last.
void LeaderboardList::on_closing() {
  stop_drag_listening();
  if (container_) {
    kill_tweens_of(container_);
    container_->removeChildren();
  }
  container_ = nullptr;
  mask_ = nullptr;
}

void LeaderboardList::kill() { close_at_once(); }
