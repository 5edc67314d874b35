// The busiest moment of the table drawn by the software renderer at 1136 x 640: a jackpot with
// its banner and screen, the coin and coloured confetti, the snow, the three gauge bursts, the
// powder, the screen sparkles, the two sparkle balls with their trails and a tap burst, all at
// once, renewed every second. One iteration is one 60-fps frame: the clock steps 1/60 s and
// the stage is drawn.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_table.h"
#include "platform/date.h"

namespace {

constexpr double frame_ms = 1000.0 / 60;

struct Table : BenchGame {
  bool open() {
    if (!boot(Date::local(2026, 2, 5, 10, 15, 30).getTime())) return false;
    advance(2000);
    if (!open_jacks_or_better()) return false;
    advance(1000);
    return root->getChildByName("bottom_HUD_Actionphase") != nullptr;
  }
  // Everything a jackpot win can show at one moment, and a tap in the middle of it.
  void jackpot_moment() {
    const double w = 1136, h = 640;
    root->PLAY_ANIM_event_royal_flush();
    root->Construct_POPUP_GAIN_JACKPOT();
    root->CONSTRUCT_BLOCK_notif_coin_win(55200);
    root->Trigger_VFX_win_firsthand();
    root->EMIT_PARTICLE_CASH_ADD(w / 2, h / 4);
    root->EMIT_PARTICLE_CLOVER_ADD(w / 2, h / 4);
    root->EMIT_PARTICLE_COIN_PIGGY_ADD(w - w / 5, h / 4);
    root->EMIT_PARTICLE_COIN_CONFETTI(0, 0);
    root->Emit_topping_confetti_velvo_fx(0, 0);
    root->EMIT_PARTICLE_CONFETTI_COLORS(0, 0);
    root->Emit_Delicious_POWDER_FX();
    root->Emit_Sparkling_Screen_FX();
    services().stage->pointer_down(w * 0.8, h - 40);
    services().stage->pointer_up(w * 0.8, h - 40);
    setup_queue().drain();
  }
};

void BM_TableBusiestFrame(benchmark::State& state) {
  Table table;
  if (!table.open()) {
    state.SkipWithError("the table did not open");
    return;
  }
  OffscreenRenderer renderer(1136, 640);
  table.jackpot_moment();
  for (int i = 0; i < 60; ++i) {  // one pass over every picture warms the caches
    Table::advance(frame_ms);
    renderer.draw(*services().stage);
  }
  int frame = 0;
  size_t children = 0;
  const RenderStats before = renderer.stats();
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      if (DisplayObject* jackpot = table.root->getChildByName("popup_jackpot")) table.root->removeChild(jackpot);
      table.jackpot_moment();
      state.ResumeTiming();
    }
    Table::advance(frame_ms);
    renderer.draw(*services().stage);
    children += static_cast<size_t>(table.root->numChildren());
    benchmark::ClobberMemory();
  }
  const RenderStats after = renderer.stats();
  const auto per_frame = [&](uint64_t a, uint64_t b) {
    return static_cast<double>(b - a) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  };
  state.counters["pieces"] = per_frame(before.leaf_draws, after.leaf_draws);
  state.counters["builds"] = per_frame(before.cache_builds, after.cache_builds);
  state.counters["copies"] = per_frame(before.cache_hits, after.cache_hits);
  state.counters["root_children"] = static_cast<double>(children) / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  table.close();
}
BENCHMARK(BM_TableBusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
