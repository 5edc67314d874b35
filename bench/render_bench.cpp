// Drawing with the desktop renderer's software path: a full 1136x640 scene of 300 objects,
// and the SVG cache (a picture drawn again at the same size costs no rasterising).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/render.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// Times the software renderer on a full scene and on a single picture, from warm and cold starts.
// Fixture puts the card below into a temporary art folder, installs the headless services and
// sizes a stage; each benchmark fills that stage and hands it to an OffscreenRenderer. What
// survives from one iteration to the next sets the benchmarks apart: the renderer with its caches,
// the rasters alone, or the renderer without the rasters.
const char* card_svg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="170" viewBox="0 0 120 170">)"
    R"(<rect x="1" y="1" width="118" height="168" rx="10" fill="#ffffff" stroke="#333333" stroke-width="2"/>)"
    R"(<path d="M60 40 L85 85 L60 130 L35 85 Z" fill="#d01010"/>)"
    R"(<circle cx="20" cy="22" r="8" fill="#d01010"/><circle cx="100" cy="148" r="8" fill="#d01010"/></svg>)";

struct Fixture {
  fs::path dir = fs::temp_directory_path() / "vp_render_bench";
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Fixture() {
    fs::create_directories(dir / "art");
    // The unnamed stream closes at the end of this statement, so the card is fully written before
    // anything draws it.
    std::ofstream(dir / "art" / "card.svg") << card_svg;
    install_headless_services((dir / "data").string(), 1.7e12);
    set_art_folder((dir / "art").string());
    install_desktop_font_metrics();
    stage->resize(1136, 640);
  }
  ~Fixture() {
    set_art_folder("");
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // 100 shapes, 100 texts and 100 pictures spread over the stage.
  void build_scene() {
    // The felt is the first of the 100 shapes and is added first, so it lies behind the rest; the
    // loop below adds the other 99.
    auto felt = std::make_shared<Shape>();
    felt->graphics.beginFill(0x0B5D2A);
    felt->graphics.drawRect(0, 0, 1136, 640);
    stage->addChild(felt);
    for (int i = 0; i < 99; ++i) {
      auto s = std::make_shared<Shape>();
      s->x = (i * 97) % 1100;
      s->y = (i * 53) % 600;
      s->graphics.lineStyle(2, 0xFFD700);
      // Gives each shape its own colour. Low channels may carry into higher ones, but the sum
      // stays within 24 bits: i = 98 gives 0x740948.
      s->graphics.beginFill(0x114422 + i * 0x010203, 0.8);
      if (i % 2)
        s->graphics.drawRoundRect(0, 0, 90, 40, 16);
      else
        s->graphics.drawCircle(20, 20, 20);
      stage->addChild(s);
    }
    for (int i = 0; i < 100; ++i) {
      auto t = std::make_shared<TextField>();
      t->x = (i * 131) % 1050;
      t->y = (i * 37) % 610;
      t->fieldWidth = 140;
      t->fieldHeight = 30;
      // Sizes cycle through 14, 18, 22 and 26 while the digit in the text cycles through ten, so
      // the looks repeat every 20 fields: i = 20 matches i = 0, glow included.
      t->format.size = 14 + i % 4 * 4;
      t->format.color = 0xFEF17A;
      t->setTextFormat(t->format);
      t->text("ROYAL FLUSH " + std::to_string(i % 10) + " €");
      if (i % 5 == 0) t->filters.push_back(Filter{Filter::Kind::Glow, 0x000000, 1, 4, 3, 0});
      stage->addChild(t);
    }
    for (int i = 0; i < 100; ++i) {
      auto b = std::make_shared<Bitmap>();
      b->art = "card.svg";
      b->art_width = 60;
      b->art_height = 85;
      b->x = (i * 71) % 1080;
      b->y = (i * 29) % 560;
      // Tilt and tint overlap on every twelfth picture, so plain, tilted, tinted and doubly
      // changed copies of one 60 x 85 card are all drawn.
      b->rotation = i % 3 == 0 ? 12 : 0;
      if (i % 4 == 0) b->colorTransform = ColorTransform::tint(0x000000, 0.6);
      stage->addChild(b);
    }
  }
};

void BM_DrawScene300(benchmark::State& state) {
  Fixture f;
  f.build_scene();
  OffscreenRenderer renderer(1136, 640);
  renderer.draw(*f.stage);  // warms the caches: steady frames are what the game sees
  for (auto _ : state) {
    renderer.draw(*f.stage);
    benchmark::ClobberMemory();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawScene300)->Unit(benchmark::kMillisecond);

void BM_DrawSceneCold(benchmark::State& state) {
  Fixture f;
  f.build_scene();
  for (auto _ : state) {
    // Being inside the loop, the renderer's construction and destruction are timed along with the
    // draw.
    OffscreenRenderer renderer(1136, 640);  // fresh textures and text; rasters stay cached
    renderer.draw(*f.stage);
  }
}
BENCHMARK(BM_DrawSceneCold)->Unit(benchmark::kMillisecond);

// Drawing the same picture again: the rasterise counter must not move.
void BM_SvgCachedRedraw(benchmark::State& state) {
  Fixture f;
  auto b = std::make_shared<Bitmap>();
  b->art = "card.svg";
  b->art_width = 120;
  b->art_height = 170;
  f.stage->addChild(b);
  OffscreenRenderer renderer(1136, 640);
  renderer.draw(*f.stage);
  // Read after the first draw, so the rasterisation that draw needs is left out of the difference.
  uint64_t before = art_rasterise_count();
  for (auto _ : state) renderer.draw(*f.stage);
  state.counters["rasterised"] = static_cast<double>(art_rasterise_count() - before);
  if (art_rasterise_count() != before) state.SkipWithError("a cached picture was rasterised again");
}
BENCHMARK(BM_SvgCachedRedraw)->Unit(benchmark::kMicrosecond);

// What one rasterisation costs (a new size each time, past the cache).
void BM_SvgRasterise(benchmark::State& state) {
  Fixture f;
  auto b = std::make_shared<Bitmap>();
  b->art = "card.svg";
  f.stage->addChild(b);
  OffscreenRenderer renderer(1136, 640);
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    set_art_folder((f.dir / "art").string());  // forget the rasters
    // Widths run from 120 to 190 and start over at the ninth iteration, so the size alone would
    // not stay new; dropping the rasters above covers the repeats.
    b->art_width = 120 + (step++ % 8) * 10;
    b->art_height = b->art_width * 170 / 120;
    state.ResumeTiming();
    renderer.draw(*f.stage);
  }
}
BENCHMARK(BM_SvgRasterise)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
