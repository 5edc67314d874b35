#pragma once
// The game's one source of u in [0, 1). Seedable; tests and scripts queue exact values
// that are returned first, in order, before the generator resumes.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/twister.h"

class RandomSource {
public:
  explicit RandomSource(uint64_t seed = 1) : engine_(seed) {}
  // Inline: a whole hand draws twenty to thirty of these.
  double next() {
    ++draws_;
    if (!queue_.empty()) return queued_next();
    // 53 random bits: exact, uniform, never 1, and the same on every standard library.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  }
  void seed(uint64_t value);
  void queue(const std::vector<double>& values);
  size_t queued() const { return queue_.size(); }
  uint64_t draws() const { return draws_; }

private:
  double queued_next();

  Twister64 engine_;
  std::deque<double> queue_;
  uint64_t draws_ = 0;
};

// A seed from the operating system's entropy, so each launch of the game deals anew.
uint64_t entropy_seed();

// Math.random() of the game: draws from the installed source.
double Math_random();
