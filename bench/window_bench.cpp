// Frames of the real game as the window draws them (software renderer, 1136x640): the table
// playing hands, with and without the subtree cache, and the main menu with its glow, with and
// without the cache and the culling of hidden layers.
#include <benchmark/benchmark.h>

#include "bench_table.h"

namespace {

struct Game : BenchGame {
  Game() {
    boot(1.7e12);
    setup_queue().drain();
    advance(2500);
  }
};

// Hands dealt and drawn again and again, a frame every 16 ms: cards turning, the result box,
// win banners and the bar's sweep, all drawn as the window would.
void table_frames(benchmark::State& state, bool caching) {
  Game g;
  g.open_jacks_or_better();
  g.advance(2000);
  OffscreenRenderer renderer(1136, 640);
  renderer.set_subtree_caching(caching);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0) g.tap("bottom_HUD_Actionphase/BTN_Deal");
    Game::advance(16);
    renderer.draw(*services().stage);
  }
  state.counters["cache_MB"] = static_cast<double>(renderer.stats().cache_bytes) / (1 << 20);
}
void BM_TableFrames(benchmark::State& state) { table_frames(state, true); }
void BM_TableFramesNoCache(benchmark::State& state) { table_frames(state, false); }
BENCHMARK(BM_TableFrames)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(BM_TableFramesNoCache)->Unit(benchmark::kMillisecond)->Iterations(900);

void lobby_frames(benchmark::State& state, bool culling, bool caching) {
  Game g;
  OffscreenRenderer renderer(1136, 640);
  renderer.set_hidden_culling(culling);
  renderer.set_subtree_caching(caching);
  RenderStats before = renderer.stats();
  for (auto _ : state) {
    Game::advance(16);
    renderer.draw(*services().stage);
  }
  RenderStats after = renderer.stats();
  state.counters["pieces"] = static_cast<double>(after.leaf_draws - before.leaf_draws) / 600;
  state.counters["copies"] = static_cast<double>(after.cache_hits - before.cache_hits) / 600;
}
void BM_LobbyFrames(benchmark::State& state) { lobby_frames(state, true, true); }
void BM_LobbyFramesNoCache(benchmark::State& state) { lobby_frames(state, true, false); }
void BM_LobbyFramesAllLayers(benchmark::State& state) { lobby_frames(state, false, true); }
void BM_LobbyFramesAllLayersNoCache(benchmark::State& state) { lobby_frames(state, false, false); }
BENCHMARK(BM_LobbyFrames)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_LobbyFramesNoCache)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_LobbyFramesAllLayers)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_LobbyFramesAllLayersNoCache)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
