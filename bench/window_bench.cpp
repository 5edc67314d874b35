// Frames of the real game as the window draws them (software renderer, 1136x640): the table
// playing hands, with and without the subtree cache, and the main menu with its glow.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game_root.h"
#include "platform/sdl/render.h"
#include "platform/services.h"

namespace {

namespace fs = std::filesystem;

struct Game {
  fs::path dir = fs::temp_directory_path() / "vp_window_bench";
  std::shared_ptr<GAME_ROOT> root;
  Game() {
    fs::remove_all(dir);
    install_headless_services(dir.string(), 1.7e12);
    services().random.seed(7);
    install_desktop_font_metrics();
    services().stage->resize(1136, 640);
    services().files->write_text("Preferences/version.txt", "1.4.0");
    Store& tuto = services().stores->open("TutoStep");
    tuto.set("Tutostep_number", int32_t{3});
    tuto.flush();
    root = std::make_shared<GAME_ROOT>();
    services().stage->addChild(root);
    root->BOOT_GAME_ROOT();
    setup_queue().drain();
    advance(2500);
  }
  ~Game() {
    root.reset();
    reset_services();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static void advance(double ms) {
    services().manual_clock->advance(ms);
    setup_queue().drain();
  }
  void tap(const std::string& path) {
    DisplayObject* o = root->find_path(path);
    if (!o) return;
    Rect r = o->bounds_in(services().stage.get());
    Stage& st = *services().stage;
    st.pointer_down(r.x + r.width / 2, r.y + r.height / 2);
    setup_queue().drain();
    st.pointer_up(r.x + r.width / 2, r.y + r.height / 2);
    setup_queue().drain();
  }
};

// Hands dealt and drawn again and again, a frame every 16 ms: cards turning, the result box,
// win banners and the bar's sweep, all drawn as the window would.
void table_frames(benchmark::State& state, bool caching) {
  Game g;
  g.tap("popup_gameplay_selector/UI_box/btn_jack_or_better");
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

void lobby_frames(benchmark::State& state, bool culling) {
  Game g;
  OffscreenRenderer renderer(1136, 640);
  renderer.set_hidden_culling(culling);
  RenderStats before = renderer.stats();
  for (auto _ : state) {
    Game::advance(16);
    renderer.draw(*services().stage);
  }
  RenderStats after = renderer.stats();
  state.counters["pieces"] = static_cast<double>(after.leaf_draws - before.leaf_draws) / 600;
  state.counters["copies"] = static_cast<double>(after.cache_hits - before.cache_hits) / 600;
}
void BM_LobbyFrames(benchmark::State& state) { lobby_frames(state, true); }
void BM_LobbyFramesAllLayers(benchmark::State& state) { lobby_frames(state, false); }
BENCHMARK(BM_LobbyFrames)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_LobbyFramesAllLayers)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
