// Speed of whole hands on GAME_ROOT: stake, deal, results, draw, pay and the reveal's delayed
// calls run off the clock, headless and without a play screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"

namespace {

void whole_hand_on_root(benchmark::State& state, const char* variant) {
  char pattern[] = "/tmp/vp_root_bench_XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string data_dir = pattern;
  install_headless_services(data_dir, 1.7e12);
  services().random.seed(7);
  {
    auto root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    root->GLB_TOURNAMENT_GAME = false;
    root->GLB_GAMEPLAY_SELECTED = variant;
    root->LOAD_GOOD_TABLE_INFOS(variant);
    for (auto _ : state) {
      root->GLB_CASH_AMOUNT = 2200;
      root->Process_LaunchDeal();             // deal
      services().manual_clock->advance(600);  // its reveal
      root->GLB_ARRAY_HOLDED_CARD = {1, 0, 1, 0, 0};
      root->Process_LaunchDeal();  // draw, evaluate, pay
      services().manual_clock->advance(600);
      benchmark::DoNotOptimize(root->GLB_CASH_AMOUNT);
    }
    services().stage->removeChild(root.get());
  }
  reset_services();
  std::filesystem::remove_all(data_dir);
}

BENCHMARK_CAPTURE(whole_hand_on_root, jacks_or_better, "JACK_OR_BETTER");
BENCHMARK_CAPTURE(whole_hand_on_root, deuces_wild, "DEUCES_WILD");
BENCHMARK_CAPTURE(whole_hand_on_root, joker_poker, "JOKER_POKER");

}  // namespace

BENCHMARK_MAIN();
