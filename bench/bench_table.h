#pragma once
// The game booted headless as the window benches need it: a temporary data folder, the stage
// at the window's 1136 x 640, the tutorial done, the root booted, and a tap helper to open a
// table from the selector.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_root.h"
#include "platform/display.h"
#include "platform/sdl/render.h"
#include "platform/services.h"
#include "platform/stage.h"

struct BenchGame {
  std::string data_dir;
  std::shared_ptr<GAME_ROOT> root;

  // Boots the root with the clock at `now` (ms since the epoch); false when no data folder
  // could be made. The setup queue is left as the boot left it.
  bool boot(double now) {
    char pattern[] = "/tmp/vp_bench_game_XXXXXX";
    if (!mkdtemp(pattern)) return false;
    data_dir = pattern;
    install_headless_services(data_dir, now);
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
    return true;
  }
  ~BenchGame() { close(); }
  void close() {
    if (data_dir.empty()) return;
    root.reset();
    reset_services();
    std::error_code ec;
    std::filesystem::remove_all(data_dir, ec);
    data_dir.clear();
  }
  static void advance(double ms) {
    services().manual_clock->advance(ms);
    setup_queue().drain();
  }
  // A tap in the middle of the object at `path` (from the root); false when it is not there.
  bool tap(const std::string& path) {
    DisplayObject* o = root->find_path(path);
    if (!o) return false;
    const Rect r = o->bounds_in(services().stage.get());
    Stage& stage = *services().stage;
    stage.pointer_down(r.x + r.width / 2, r.y + r.height / 2);
    setup_queue().drain();
    stage.pointer_up(r.x + r.width / 2, r.y + r.height / 2);
    setup_queue().drain();
    return true;
  }
  bool open_jacks_or_better() { return tap("popup_gameplay_selector/UI_box/btn_jack_or_better"); }
};
