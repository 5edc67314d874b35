#pragma once
// Hand evaluation by lookup. What a hand is worth depends only on the multiset of its ranks,
// on whether all five cards share a suit and, in the wild variants, on whether the cards that
// are not wild share one. The tables hold, for every such key, what the detector chain itself
// computes for one hand of that key, so a lookup gives exactly the detectors' answer. They are
// built per variant at its first use (a few milliseconds) and kept for the run.
#include <cstddef>
#include <cstdint>

#include "engine/card.h"
#include "engine/detectors.h"
#include "engine/hand_results.h"
#include "engine/variants.h"

namespace engine {

// The detectors' results and the pay row of one hand, as the game's evaluation uses them.
struct Evaluation {
  DetectorResults detectors;
  HandResult result;
};

// Same answers as run_detectors / hand_result(hand, run_detectors(hand, variant), variant) for
// every hand the game can hold (ranks 1-13, jokers 14 in the joker variants, no card twice).
DetectorResults fast_detectors(const HandSlots& hand, VariantId variant);
const HandResult& fast_hand_result(const HandSlots& hand, VariantId variant);
Evaluation evaluate(const HandSlots& hand, VariantId variant);

// Builds the tables of every variant now (start-up, benchmarks); otherwise each is built on
// its first use.
void build_evaluation_tables();
// Bytes held by the tables built so far.
size_t evaluation_tables_bytes();

}  // namespace engine
