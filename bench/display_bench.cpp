// The display tree: 2000 objects moved every frame and hit-tested by the pointer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/stage.h"

namespace {

// Times two kinds of work on a display tree of 2000 shapes. Tree is built before the timed loop
// and keeps the shapes in leaves as well as in their panels, so a frame can change them without
// searching the tree. One benchmark changes each shape and then asks the stage what lies under a
// moving point; the other asks for the bounds of a tree that stays still.
struct Tree {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::vector<std::shared_ptr<Shape>> leaves;
  Tree() {
    stage->resize(1136, 640);
    // 40 panels of 50 shapes each, as a busy screen would hold.
    for (int p = 0; p < 40; ++p) {
      auto panel = std::make_shared<Sprite>();
      panel->x = (p % 8) * 140;
      panel->y = (p / 8) * 120;
      stage->addChild(panel);
      for (int i = 0; i < 50; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics.beginFill(0x208040, 1);
        s->graphics.drawRoundRect(0, 0, 20, 14, 6);
        s->graphics.endFill();
        s->x = (i % 10) * 13;
        s->y = (i / 10) * 22;
        panel->addChild(s);
        leaves.push_back(s);
      }
    }
  }
};

void BM_UpdateAndHitTest2000(benchmark::State& state) {
  Tree tree;
  double t = 0;
  for (auto _ : state) {
    t += 1;
    for (size_t i = 0; i < tree.leaves.size(); ++i) {
      // Both values differ from the frame before: at t = 1 shape 0 gets alpha 1, at t = 2 it gets
      // 0.5.
      tree.leaves[i]->alpha = 0.5 + 0.5 * ((static_cast<int>(t) + i) % 2);
      tree.leaves[i]->rotation = static_cast<double>((static_cast<int>(t) + i) % 360);
    }
    // x sweeps from 300 to 699, then wraps.
    DisplayObject* hit = tree.stage->object_under(300 + static_cast<int>(t) % 400, 200);
    benchmark::DoNotOptimize(hit);
  }
  // An item is one shape updated, so each frame counts as 2000.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.leaves.size()));
}
BENCHMARK(BM_UpdateAndHitTest2000);

void BM_BoundsOf2000(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) benchmark::DoNotOptimize(tree.stage->local_bounds());
}
BENCHMARK(BM_BoundsOf2000);

}  // namespace

BENCHMARK_MAIN();
