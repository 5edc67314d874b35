// Cost of a scripted `advance`: one simulated day on the manual clock, in the main menu and on a
// table, headless as the script runner runs it. Each iteration is a whole day.
#include <benchmark/benchmark.h>

#include "bench_table.h"

namespace {

constexpr double day_ms = 24.0 * 3600 * 1000;

void advance_a_day(benchmark::State& state, bool on_table) {
  setenv("TZ", "Europe/Paris", 1);  // as the scenario tests run (an unset TZ reads the zone file at every date)
  BenchGame g;
  if (!g.boot(1.7e12)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setup_queue().drain();
  BenchGame::advance(2500);
  if (on_table && !g.open_jacks_or_better()) {
    state.SkipWithError("no table button");
    return;
  }
  BenchGame::advance(2000);
  for (auto _ : state) BenchGame::advance(day_ms);
  state.counters["pending"] = static_cast<double>(services().scheduler.pending_count());
}
void BM_AdvanceDayLobby(benchmark::State& state) { advance_a_day(state, false); }
void BM_AdvanceDayTable(benchmark::State& state) { advance_a_day(state, true); }
BENCHMARK(BM_AdvanceDayLobby)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AdvanceDayTable)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
