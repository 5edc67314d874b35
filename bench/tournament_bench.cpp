// Speed of the tournament's leaderboard: the player's rank over 201 rows, a move of every
// generated score, and a scheduler tick that runs the tournament duties.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/services.h"

namespace {

// A headless root with 200 fresh opponents and a running tournament, for `body`.
void with_tournament(benchmark::State& state, const std::function<void(GAME_ROOT&)>& body) {
  char pattern[] = "/tmp/vp_tournament_bench_XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string data_dir = pattern;
  install_headless_services(data_dir, 1.7e12);
  services().random.seed(11);
  {
    auto root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    root->GENERATE_FAKE_LEADERBOARD();
    root->GLB_TOURNAMENT_RUNNING = true;
    root->GLB_REBOOT_TOURNAMENT_DATE = false;
    root->GLB_DATE_START_TOURNAMENT = Date();
    root->GLB_TOURNAMENT_SCORE_PLAYER = 2500;
    body(*root);
    services().stage->removeChild(root.get());
  }
  reset_services();
  std::filesystem::remove_all(data_dir);
}

void BM_PlayerRank(benchmark::State& state) {
  with_tournament(state, [&](GAME_ROOT& root) {
    for (auto _ : state) benchmark::DoNotOptimize(root.GET_PLAYER_TOURNAMENT_RANK());
  });
}
BENCHMARK(BM_PlayerRank)->Unit(benchmark::kMicrosecond);

void BM_GlobalMove(benchmark::State& state) {
  with_tournament(state, [&](GAME_ROOT& root) {
    for (auto _ : state) {
      root.LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE();
      // Keep the player ahead so the opponents keep chasing at the same rate.
      root.GLB_TOURNAMENT_SCORE_PLAYER = root.GLB_Array_LEADERBOARD_GEN_data.front().Score;
      benchmark::DoNotOptimize(root.GLB_TOURNAMENT_RANK_PLAYER);
    }
  });
}
BENCHMARK(BM_GlobalMove)->Unit(benchmark::kMicrosecond);

// A tick with every tournament duty due: the 10-s balancing, the global move and the single move.
void BM_SchedulerTickWithTournamentDuties(benchmark::State& state) {
  with_tournament(state, [&](GAME_ROOT& root) {
    for (auto _ : state) {
      root.count_refresh_leaderboard = 11;
      root.count_refresh_leaderboard_one_player = 48;
      root.GLB_DATE_REFRESH_SCORE_TOURNAMENT = Date(Date().getTime() - 400000);
      root.GLB_TOURNAMENT_SCORE_PLAYER = root.GLB_Array_LEADERBOARD_GEN_data.front().Score + 10;
      root.onGLB_TIMER_VIP_timeleft_checker();
    }
  });
}
BENCHMARK(BM_SchedulerTickWithTournamentDuties)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
