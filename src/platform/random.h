#pragma once
// The game's one source of u in [0, 1). Seedable; tests and scripts queue exact values
// that are returned first, in order, before the generator resumes.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

class RandomSource {
public:
  explicit RandomSource(uint64_t seed = 1) : engine_(seed) {}
  double next();
  void seed(uint64_t value);
  void queue(const std::vector<double>& values);
  size_t queued() const { return queue_.size(); }
  uint64_t draws() const { return draws_; }

private:
  std::mt19937_64 engine_;
  std::deque<double> queue_;
  uint64_t draws_ = 0;
};

// A seed from the operating system's entropy, so each launch of the game deals anew.
uint64_t entropy_seed();

// Math.random() of the game: draws from the installed source.
double Math_random();
