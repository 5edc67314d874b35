#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/twister.h"

namespace {

TEST(Random, SeedIsReproducibleAndInRange) {
  RandomSource a(42), b(7);
  b.seed(42);
  for (int i = 0; i < 1000; ++i) {
    double u = a.next();
    EXPECT_EQ(u, b.next());
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
  }
  RandomSource c(43);
  RandomSource d(42);
  EXPECT_NE(c.next(), d.next());
}

// Seeded deals and recorded runs depend on the exact numbers: they must be std::mt19937_64's,
// across several refills and after a reseed in the middle of a block.
TEST(Random, TwisterGivesTheStandardSequence) {
  for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{5489}, uint64_t{42}, ~uint64_t{0}}) {
    Twister64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
    ours.seed(seed ^ 0x9E3779B97F4A7C15ULL);
    standard.seed(seed ^ 0x9E3779B97F4A7C15ULL);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "reseeded " << seed << " draw " << i;
  }
  EXPECT_EQ(Twister64()(), std::mt19937_64()());
}

TEST(Random, QueuedValuesComeFirstInOrder) {
  RandomSource plain(5), queued(5);
  queued.queue({0.5, 0.01});
  queued.queue({0.99});
  EXPECT_EQ(queued.queued(), 3u);
  EXPECT_EQ(queued.next(), 0.5);
  EXPECT_EQ(queued.next(), 0.01);
  EXPECT_EQ(queued.next(), 0.99);
  // The generator then resumes where it stood.
  EXPECT_EQ(queued.next(), plain.next());
  EXPECT_EQ(queued.draws(), 4u);
}

TEST(Random, QueuedValuesAreKeptInsideUnitRange) {
  RandomSource r;
  r.queue({1.0, -0.5, std::nan(""), 7});
  for (int i = 0; i < 4; ++i) {
    double u = r.next();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
    EXPECT_LT(std::floor(u * 52), 52);
  }
}

}  // namespace
