#pragma once
// Hand evaluation by lookup. What a hand is worth depends only on the multiset of its ranks,
// on whether all five cards share a suit and, in the wild variants, on whether the cards that
// are not wild share one (and, for the one joker detector that reads the places in order,
// whether the first king or ace is a king). The tables hold, for every such key, what the
// detector chain itself computes for one hand of that key, so a lookup gives exactly the
// detectors' answer. They are built at start (or at a variant's first use) and kept for the run.
#include <cstddef>
#include <cstdint>

#include "engine/card.h"
#include "engine/detectors.h"
#include "engine/hand_results.h"
#include "engine/variants.h"

namespace engine {

// Same answers as run_detectors / hand_result(hand, run_detectors(hand, variant), variant) for
// every hand. The references point into the tables; for a hand no game can hold (a rank or suit
// out of range, a card twice under a key no real hand has) they point to the chain's answer,
// kept until the next evaluation on this thread.
const DetectorResults& fast_detectors(const HandSlots& hand, VariantId variant);
const HandResult& fast_hand_result(const HandSlots& hand, VariantId variant);
// Both from one key: what a deal or a draw evaluates.
Evaluation evaluate(const HandSlots& hand, VariantId variant);

// Builds the tables of every variant now (start-up, benchmarks); otherwise each is built on
// its first use.
void build_evaluation_tables();
// Bytes held by the tables built so far.
size_t evaluation_tables_bytes();

}  // namespace engine
