// Speed of the video-poker engine: evaluating every five-card hand, and whole hands without display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/card_generation.h"
#include "engine/fast_evaluation.h"
#include "engine/hand_results.h"
#include "platform/random.h"

namespace {

using namespace engine;

constexpr int64_t ALL_HANDS = 2598960;

// Evaluates each of the 2,598,960 hands of 52 cards once per iteration.
void evaluate_all_hands(benchmark::State& state, VariantId variant) {
  for (auto _ : state) {
    int64_t paid = 0;
    HandSlots hand;
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int d = c + 1; d < 52; ++d)
            for (int e = d + 1; e < 52; ++e) {
              const int index[5] = {a, b, c, d, e};
              for (int i = 0; i < 5; ++i) hand.set_card(i, {index[i] % 13 + 1, index[i] / 13});
              paid += hand_result(hand, variant).reward;
            }
    benchmark::DoNotOptimize(paid);
  }
  state.SetItemsProcessed(state.iterations() * ALL_HANDS);
}

void BM_AllHands_JacksOrBetter(benchmark::State& state) { evaluate_all_hands(state, VariantId::JACK_OR_BETTER); }
void BM_AllHands_DeucesWild(benchmark::State& state) { evaluate_all_hands(state, VariantId::DEUCES_WILD); }
BENCHMARK(BM_AllHands_JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllHands_DeucesWild)->Unit(benchmark::kMillisecond);

// Holds every card whose rank appears twice or more, and the wild cards.
void hold_groups(HandSlots& hand, int32_t wild) {
  for (int i = 0; i < HAND_SIZE; ++i) {
    int same = 0;
    for (int j = 0; j < HAND_SIZE; ++j) same += hand.GLB_ARRAY_RANK[j] == hand.GLB_ARRAY_RANK[i];
    hand.GLB_ARRAY_HOLDED_CARD[i] = (same >= 2 || hand.GLB_ARRAY_RANK[i] == wild) ? 1 : 0;
  }
}

// Deal, evaluate the dealt hand, hold, draw, evaluate the final hand and its pay row.
void BM_WholeHand(benchmark::State& state) {
  const VariantId variant = ALL_VARIANTS[state.range(0)];
  // The game's own source of u in [0, 1), as the table draws from it.
  RandomSource source(42);
  const auto random = [&] { return source.next(); };
  const bool jokers = deals_jokers(variant);
  const int32_t wild = wild_rank(variant);
  HandSlots hand;
  int64_t paid = 0;
  for (auto _ : state) {
    generate_deal(hand, jokers, TableMode::normal, 3, random);
    benchmark::DoNotOptimize(hand_result(hand, variant).row);
    hold_groups(hand, wild);
    generate_draw(hand, jokers, random);
    const HandResult& result = hand_result(hand, variant);
    paid += is_jackpot_hand(result, 5, results_family(variant)) ? 0 : result.reward;
  }
  benchmark::DoNotOptimize(paid);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::string(variant_text(variant)));
}
BENCHMARK(BM_WholeHand)
    ->Arg(static_cast<int>(VariantId::JACK_OR_BETTER))
    ->Arg(static_cast<int>(VariantId::DEUCES_WILD))
    ->Arg(static_cast<int>(VariantId::JOKER_POKER));

// 65536 hands as the game deals them (jokers in the joker variants), from a fixed seed, so the
// branch predictor sees no order; few enough to stay in the cache, as the one hand a deal
// evaluates does.
const std::vector<HandSlots>& random_hands(bool jokers) {
  static std::vector<HandSlots> sets[2];
  std::vector<HandSlots>& hands = sets[jokers ? 1 : 0];
  if (hands.empty()) {
    std::mt19937_64 engine(jokers ? 7 : 42);
    const RandomFn random = [&] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
    hands.resize(65536);
    for (HandSlots& hand : hands) generate_deal(hand, jokers, TableMode::normal, 3, random);
  }
  return hands;
}

// hand_result over random hands, per variant.
void BM_RandomHands_HandResult(benchmark::State& state) {
  const VariantId variant = ALL_VARIANTS[state.range(0)];
  const auto& hands = random_hands(deals_jokers(variant));
  hand_result(hands[0], variant);  // tables built before timing
  for (auto _ : state) {
    int64_t paid = 0;
    for (const HandSlots& hand : hands) paid += hand_result(hand, variant).reward;
    benchmark::DoNotOptimize(paid);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(std::string(variant_text(variant)));
}

// The game's own path over random hands: the detectors the mission reads and the family's row,
// from one lookup as CHECK_COMBINATION makes it.
void BM_RandomHands_GamePath(benchmark::State& state) {
  const VariantId variant = ALL_VARIANTS[state.range(0)];
  const auto& hands = random_hands(deals_jokers(variant));
  evaluate(hands[0], variant);
  for (auto _ : state) {
    int64_t paid = 0;
    for (const HandSlots& hand : hands) {
      const Evaluation e = evaluate(hand, variant);
      paid += e.detectors.pairs.count + e.result.reward;
    }
    benchmark::DoNotOptimize(paid);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(std::string(variant_text(variant)));
}

// The same hands through the detector chain, for comparison.
void BM_RandomHands_DetectorChain(benchmark::State& state) {
  const VariantId variant = ALL_VARIANTS[state.range(0)];
  const auto& hands = random_hands(deals_jokers(variant));
  for (auto _ : state) {
    int64_t paid = 0;
    for (const HandSlots& hand : hands) paid += hand_result_by_detectors(hand, variant).reward;
    benchmark::DoNotOptimize(paid);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(std::string(variant_text(variant)));
}

void every_variant(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < VARIANT_COUNT; ++i) b->Arg(i);
}
BENCHMARK(BM_RandomHands_HandResult)->Apply(every_variant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomHands_GamePath)->Apply(every_variant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomHands_DetectorChain)
    ->Arg(static_cast<int>(VariantId::JACK_OR_BETTER))
    ->Arg(static_cast<int>(VariantId::DEUCES_WILD))
    ->Arg(static_cast<int>(VariantId::JOKER_POKER))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The one-time cost of the evaluation tables, as the game pays it at start.
  const auto start = std::chrono::steady_clock::now();
  build_evaluation_tables();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("evaluation tables: built in %.1f ms, %.2f MB\n", ms, evaluation_tables_bytes() / 1048576.0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
