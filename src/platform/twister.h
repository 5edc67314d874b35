#pragma once
// The 64-bit Mersenne Twister: the same numbers as std::mt19937_64 for every seed, so seeded
// deals and recorded runs stay as they are. The standard library's refill picks the twist
// constant with a branch that mispredicts every other word; this one masks it instead, which
// also lets the compiler vectorise the refill.
#include <array>
#include <cstddef>
#include <cstdint>

class Twister64 {
public:
  using result_type = uint64_t;
  static constexpr uint64_t default_seed = 5489;

  explicit Twister64(uint64_t value = default_seed) { seed(value); }

  void seed(uint64_t value) {
    state_[0] = value;
    for (size_t i = 1; i < N; ++i) {
      state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
    }
    next_ = N;
  }

  uint64_t operator()() {
    if (next_ >= N) refill();
    return out_[next_++];
  }

  static constexpr uint64_t min() { return 0; }
  static constexpr uint64_t max() { return ~uint64_t{0}; }

private:
  static constexpr size_t N = 312;
  static constexpr size_t M = 156;

  static uint64_t twist(uint64_t word, uint64_t following, uint64_t far) {
    constexpr uint64_t upper = ~uint64_t{0} << 31;
    const uint64_t y = (word & upper) | (following & ~upper);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & 0xB5026F5AA96619E9ULL);
  }

  void refill() {
    for (size_t k = 0; k < N - M; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + M]);
    for (size_t k = N - M; k < N - 1; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + M - N]);
    state_[N - 1] = twist(state_[N - 1], state_[0], state_[M - 1]);
    // Tempered a whole block at a time, in vector registers, so a draw is one load.
    for (size_t k = 0; k < N; ++k) {
      uint64_t y = state_[k];
      y ^= (y >> 29) & 0x5555555555555555ULL;
      y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
      y ^= (y << 37) & 0xFFF7EEE000000000ULL;
      out_[k] = y ^ (y >> 43);
    }
    next_ = 0;
  }

  std::array<uint64_t, N> state_{};
  std::array<uint64_t, N> out_{};
  size_t next_ = N;
};
