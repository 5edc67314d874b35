// The tournament's pure rules.
#include "modes/tournament_rules.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace tournament {

// Six of the 14 kinds add something (4 to 8 and 10). A uniform draw of the kind therefore gives a
// range above zero in 6 cases out of 14.
StepRange step_range(int32_t k) {
  switch (k) {
    case 4:
    case 5:
      return {200, 450};
    case 6:
      return {400, 700};
    case 7:
    case 8:
      return {400, 1200};
    case 10:
      return {1200, 1500};
    default:
      return {0, 0};
  }
}

int32_t round_step(int64_t value) {
  // The gap of 10 leaves room for the largest raise, 7, under the int32 limit.
  constexpr int64_t top = std::numeric_limits<int32_t>::max() - 10;
  // Clamping at 0 also keeps the remainder below from being negative, which would index before the
  // table.
  value = std::clamp<int64_t>(value, 0, top);
  // 452 leaves 2 and becomes 455; 453 leaves 3 and goes past 455 to 460.
  static constexpr int64_t raise[5] = {0, 4, 3, 7, 6};
  return static_cast<int32_t>(value + raise[value % 5]);
}

double prize_for_rank(int32_t rank, const std::vector<double>& prizes) {
  int tier = -1;
  if (rank >= 1 && rank <= 3)
    tier = 0;  // "3 or better": rank 0 and below are no rank at all
  else if (rank >= 4 && rank <= 30)
    tier = 1;
  else if (rank >= 31 && rank <= 100)
    tier = 2;
  else if (rank >= 101 && rank <= 150)
    tier = 3;
  else if (rank >= 151 && rank <= 210)
    tier = 4;
  if (tier < 0 || tier >= static_cast<int>(prizes.size())) return 0;
  const double prize = prizes[static_cast<size_t>(tier)];
  return std::isfinite(prize) && prize > 0 ? prize : 0;
}

int32_t window_first_rank(int32_t player_rank, int32_t total, int32_t size) {
  // At least 1, so the clamp's bounds stay in order when the list is shorter than the window. With
  // 201 ranks and 50 rows the last start is 152, so rank 190 gives 152 and rank 10 gives 1.
  const int32_t last_start = std::max(1, total - size + 1);
  return std::clamp(player_rank - 25, 1, last_start);
}

int64_t round_price(int32_t rounds, int32_t base) {
  if (rounds <= 0) return 0;
  if (rounds <= 5) return static_cast<int64_t>(base) + static_cast<int64_t>(rounds) * 1000;
  // Widened before multiplying so the product cannot overflow int32. At base 5000, 5 rounds cost
  // 10000 and 6 cost 15000.
  return static_cast<int64_t>(base) * (static_cast<int64_t>(rounds) - 3);
}

std::string round_price_text(int32_t rounds, int32_t base) {
  const int64_t price = rounds <= 0 ? base : round_price(rounds, base);
  const double dollars = static_cast<double>(price) / 100.0;
  return "$ " + number_to_text(dollars);
}

EndBalancing end_balancing(int32_t rounds) {
  if (rounds <= 3) return {13, 181};
  if (rounds <= 6) return {12, 107};
  if (rounds == 7) return {12, 84};
  return {0, 0};
}

double date_gauge_left(double elapsed_s, double duration_s) {
  // The negated test catches a NaN duration as well as zero and negative ones, before the
  // division.
  if (!(duration_s > 0)) return 0;
  // Positive infinity counts as run out; NaN and negative infinity count as just started.
  if (!std::isfinite(elapsed_s)) return elapsed_s > 0 ? 0 : 1;
  const double e = std::clamp(elapsed_s, 0.0, duration_s);
  return 1.0 - e / duration_s;
}

}  // namespace tournament
