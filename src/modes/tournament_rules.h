#pragma once
// The tournament's pure rules: score steps of the generated opponents, the chase test, prizes
// by final rank, the my-rank window, round prices, the end balancing plan, the ranking sort and
// the card's date gauge. No root, no display; the root's methods draw the random values.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tournament {

inline constexpr int32_t kind_count = 14;       // score-step kinds 1..14
inline constexpr int32_t opponent_count = 200;  // generated players
inline constexpr int32_t avatar_count = 15;     // "avatar_icon_1".."avatar_icon_15"
inline constexpr int32_t list_rows = 50;        // rows of each leaderboard list

// The amount a step of kind k adds, drawn uniform from min to max inclusive (0..0 for the
// kinds that add nothing, and for a kind out of 1..14).
struct StepRange {
  int32_t min = 0;
  int32_t max = 0;
};
StepRange step_range(int32_t k);

// The step's rounding: raised to a multiple of 5 by adding 0, 4, 3, 7 or 6 for a remainder of
// 0..4. Held within 0..a little under the int32 top, so a damaged score never wraps.
int32_t round_step(int64_t value);

// An opponent chases the player only while it is less than `margin` ahead of the player's score.
inline bool chases(int32_t opponent_score, int32_t player_score, int32_t margin) {
  return static_cast<int64_t>(opponent_score) < static_cast<int64_t>(player_score) + margin;
}

// The prize of a final rank from the five-element prize list (ranks 1-3, 4-30, 31-100,
// 101-150, 151-210); 0 for any other rank or a shorter list.
double prize_for_rank(int32_t rank, const std::vector<double>& prizes);

// The first rank of the my-rank window: `size` consecutive ranks from R - 25, shifted to lie
// within 1..total.
int32_t window_first_rank(int32_t player_rank, int32_t total, int32_t size = list_rows);

// The cash a round costs after `rounds` started rounds: 0 for the free first round, then
// base + r x 1000 for r = 1..5 and base x (r - 3) from r = 6 on (base 5000).
int64_t round_price(int32_t rounds, int32_t base);
// "$ " and the price in dollars; the free first round still shows the base price.
std::string round_price_text(int32_t rounds, int32_t base);

// The balancing at the end of a tournament, by the rounds started: `passes` balancings toward
// `target`, each only while the rank number is under the target.
struct EndBalancing {
  int32_t passes = 0;
  int32_t target = 0;
};
EndBalancing end_balancing(int32_t rounds);

// Sorts rows by score, highest first. Equal scores keep their order (a stable sort): the
// generated list keeps its own order among equals, and the player's row, appended last before
// a ranking, comes after every opponent with the same score.
template <class Row, class ScoreOf>
void sort_by_score(std::vector<Row>& rows, ScoreOf score_of) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return score_of(a) > score_of(b); });
}

// The share of the date gauge still to run: 1 at the start, 0 at the end; the elapsed time is
// held within 0..duration, so a clock set back or a long absence never over-fills it.
double date_gauge_left(double elapsed_s, double duration_s);

}  // namespace tournament
