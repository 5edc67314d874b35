#include "platform/random.h"

#include <cmath>
#include <random>

#include "platform/services.h"

namespace {

// Largest double below 1: queued values are kept inside [0, 1) so that floor(u * n) stays below n.
constexpr double below_one = 1.0 - 1.0 / 9007199254740992.0;

double clamp_unit(double u) {
  if (!(u > 0)) return 0;  // NaN and negatives
  return u < 1 ? u : below_one;
}

}  // namespace

double RandomSource::queued_next() {
  const double u = queue_.front();
  queue_.pop_front();
  return u;
}

// Seeding restarts the generator; values already queued are still returned first.
void RandomSource::seed(uint64_t value) { engine_.seed(value); }

void RandomSource::queue(const std::vector<double>& values) {
  for (double u : values) queue_.push_back(clamp_unit(u));
}

uint64_t entropy_seed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

double Math_random() { return services().random.next(); }
