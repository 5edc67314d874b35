// The tournament lobby.
#include "modes/popup_tournament_prelevel.h"

#include "core/game_root.h"
#include "modes/popup_leaderboard_tournament.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/open_screen.h"

namespace {

// Fills the lobby from the root's tournament state, keeps the my-rank or the top-50 list under the
// tab bar, and redraws the time left on a timer that schedules itself again under the key below.
// The order in setup() matters: box, anchor and tab bar are looked up and placed before the first
// list is built against them, and the timer field is found before the countdown starts. kill()
// stops the countdown and closes the lists before the slide-out, whose end calls finish_close().
const char* const COUNTDOWN = "REFRESH_COUNT_DOWN_TOURNAMENT_GAME";
constexpr double slide_delay = 0.1;
constexpr double slide_seconds = 0.3;

void set_text(TextField* field, const std::string& text) {
  if (field) field->text(text);
}

// A default ColorTransform carries no tint, so the same call that darkens one tab also restores
// the other.
void dim(DisplayObject* tab, bool dimmed) {
  if (tab) tab->colorTransform = dimmed ? ColorTransform::tint(0x000000, 0.5) : ColorTransform{};
}

}  // namespace

void POPUP_TOURNAMENT_Prelevel::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  const double dr = device_ratio();
  const Stage& st = *services().stage;
  // 1. Backdrop, box and close button.
  layout_backdrop(0.6);
  box_ = need<Sprite>("UI_BOX");
  if (box_) {
    box_->scaleX = box_->scaleY = dr;
    box_->x = st.stageWidth() / 2.0;
    box_->y = st.stageHeight() / 2.0;
  }
  if (DisplayObject* close = need("Btn_Close"); close && box_) {
    close->scaleX = close->scaleY = dr;
    // Measured in this screen's coordinates once the box is scaled and placed. The button then
    // sits half its own size inside the top right corner: a right edge at 700 and a width of 60
    // give x = 670.
    const Rect b = box_->bounds_in(this);
    close->x = b.x + b.width - close->width() / 2;
    close->y = b.y + close->height() / 2;
    on_tap(
        close, [this] { call_kill(); }, Feedback::Bounce);
  }
  // 2. Analytics and the banner.
  r->SEND_AMPLITUDE_TOURNAMENT_DATA();
  r->SHOW_AD_BANNER_NOW();
  // 3-5. Score, game, rank, pool and tiers.
  write_texts();
  // 6. The tab bar over the lists, at the list anchor.
  anchor_ = need("UI_BOX/ANCHOR_LBOARD");
  tab_bar_ = need("bar_tab_leaderboard");
  if (tab_bar_ && box_ && anchor_) {
    tab_bar_->scaleX = tab_bar_->scaleY = dr;
    // The anchor's position is in the box's unscaled coordinates, hence the factor: box x 400,
    // anchor x -200 and dr 1.5 give 100. construct_list() uses the same sum, so change both
    // together.
    tab_bar_->x = box_->x + anchor_->x * dr;
    tab_bar_->y = box_->y + anchor_->y * dr;
    // The bar is drawn above the list and must not take the taps meant for what lies under it.
    tab_bar_->mouseEnabled = false;
  }
  // 7. The my-rank list, then the tabs and PLAY.
  tab_myrank_ = need("UI_BOX/BTN_myrank");
  tab_top50_ = need("UI_BOX/BTN_top50");
  timer_ = need<TextField>("UI_BOX/timer_txt");
  // Needs the box, the anchor, the bar and both tabs looked up by now; null ones are skipped
  // silently, leaving the list unplaced or a tab undimmed.
  myrank_load_list();
  on_tap(tab_myrank_, [this] { call_myrank(); });
  on_tap(tab_top50_, [this] { call_top_50(); });
  on_tap(
      need("UI_BOX/BTN_play"), [this] { call_tournament(); }, Feedback::Bounce);
  // 8. The countdown.
  REFRESH_COUNT_DOWN_TOURNAMENT_GAME();
}

void POPUP_TOURNAMENT_Prelevel::write_texts() {
  GAME_ROOT* r = root();
  if (!r) return;
  set_text(need<TextField>("UI_BOX/My_score_amount_txt"), std::to_string(r->GLB_TOURNAMENT_SCORE_PLAYER));
  set_text(need<TextField>("UI_BOX/Tournament_Game_mode_txt"), r->GLB_TOURNAMENT_GAME_MODE);
  r->GLB_TOURNAMENT_RANK_PLAYER = r->GET_PLAYER_TOURNAMENT_RANK();
  set_text(need<TextField>("UI_BOX/tf_rank_txt"), "# " + std::to_string(r->GLB_TOURNAMENT_RANK_PLAYER));
  set_text(need<TextField>("UI_BOX/Prize_pool_txt"), r->Number_formatter(r->GLB_TOURNAMENT_PRIZE_POOL, 0, 1));
  for (int i = 0; i < 4; ++i) {
    // The list may hold fewer than four tiers; with two entries, tiers 3 and 4 show the text for 0
    // instead of reading past the end.
    const double prize =
        static_cast<size_t>(i) < r->GLB_TOURNAMENT_PRIZE_LIST.size() ? r->GLB_TOURNAMENT_PRIZE_LIST[i] : 0;
    set_text(need<TextField>("UI_BOX/Rank_prize_" + std::to_string(i + 1) + "_txt"), r->Number_formatter(prize, 0, 1));
  }
}

void POPUP_TOURNAMENT_Prelevel::REFRESH_COUNT_DOWN_TOURNAMENT_GAME() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  const Date now;
  // getTime() counts milliseconds and the duration is in seconds: 3600 adds 3,600,000. The 1000.0
  // makes the product a double, so a long duration cannot overflow an integer.
  const Date end(r->GLB_DATE_START_TOURNAMENT.getTime() + r->GLB_TOURNAMENT_DURATION * 1000.0);
  set_text(timer_, r->GET_Day_Hours_Min_Sec_BetweenDates(now, end));
  if (now.getTime() > end.getTime()) {
    // The time is up: once no hand is in play the countdown stops on its last words.
    if (r->GLB_GAMEPHASE_LAUNCHED) {
      // Looks again after 0.1 s, not 1 s, so the last words follow soon after the hand ends.
      after(0.1, COUNTDOWN, [this] { REFRESH_COUNT_DOWN_TOURNAMENT_GAME(); });
      return;
    }
    set_text(timer_, "TIME-UP!");
    return;
  }
  after(1, COUNTDOWN, [this] { REFRESH_COUNT_DOWN_TOURNAMENT_GAME(); });
}

// Does nothing when a child with the list's name is already there, so a tap on the active tab does
// not stack a second copy.
template <class List>
void POPUP_TOURNAMENT_Prelevel::construct_list() {
  if (getChildByName(std::string(List::DISPLAY_NAME))) return;
  auto list = std::make_shared<List>();
  list->name = std::string(List::DISPLAY_NAME);
  const double dr = device_ratio();
  if (box_ && anchor_) {
    list->x = box_->x + anchor_->x * dr;
    list->y = box_->y + anchor_->y * dr;
  }
  addChild(list);
  // The tab bar stays drawn over the list.
  if (tab_bar_ && tab_bar_->parent() == this) swapChildren(list.get(), tab_bar_);
}

void POPUP_TOURNAMENT_Prelevel::CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_MYRANK() {
  construct_list<POPUP_LEADERBOARD_TOURNAMENT_myrank>();
}

void POPUP_TOURNAMENT_Prelevel::CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_TOP50() {
  construct_list<POPUP_LEADERBOARD_TOURNAMENT_top50>();
}

void POPUP_TOURNAMENT_Prelevel::myrank_load_list() {
  close_screen<POPUP_LEADERBOARD_TOURNAMENT_top50>(*this);
  CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_MYRANK();
  dim(tab_top50_, true);
  dim(tab_myrank_, false);
}

void POPUP_TOURNAMENT_Prelevel::top_load_list() {
  close_screen<POPUP_LEADERBOARD_TOURNAMENT_myrank>(*this);
  CONSTRUCT_POPUP_LEADERBOARD_TOURNAMENT_TOP50();
  dim(tab_myrank_, true);
  dim(tab_top50_, false);
}

void POPUP_TOURNAMENT_Prelevel::call_tournament() {
  if (GAME_ROOT* r = root()) r->CONSTRUCT_POPUP_TOURNAMENT_ROUND_PRESCREEN();
}

void POPUP_TOURNAMENT_Prelevel::kill() {
  // A second call during the slide stops here, so the banner is hidden and the tween started only
  // once.
  if (!begin_close()) return;
  if (GAME_ROOT* r = root()) r->HIDE_AD_BANNER_NOW();
  cancel_after(COUNTDOWN);
  close_screen<POPUP_LEADERBOARD_TOURNAMENT_myrank>(*this);
  close_screen<POPUP_LEADERBOARD_TOURNAMENT_top50>(*this);
  // The tween's end may come after the screen is gone, so the callback holds a weak pointer and
  // does nothing if it no longer locks.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  const double below = services().stage->stageHeight();
  tween(self(), slide_seconds, {.y = below}, Ease::QuartOut, slide_delay, [weak] {
    if (auto me = std::dynamic_pointer_cast<POPUP_TOURNAMENT_Prelevel>(weak.lock())) me->finish_close();
  });
}
