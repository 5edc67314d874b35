#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>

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
