// The desktop launcher: the game in a window, or a scripted run without one.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/script_runner.h"
#include "core/game_root.h"
#include "core/start.h"
#include "engine/fast_evaluation.h"
#include "platform/files.h"
#include "platform/sdl/backends.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/start_trace.h"
#include "platform/services.h"

namespace {

void usage() {
  std::cerr
      << "usage: videopoker [--data-dir DIR] [--runtime \"WIN 33,0,0\"]\n"
         "       videopoker --headless --script FILE [--data-dir DIR] [--runtime \"AND 33,0,0\"] [--line-numbers]\n";
}

}  // namespace

int main(int argc, char** argv) {
  start_mark("main");
  bool headless = false;
  bool data_dir_given = false;
  ScriptOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* flag) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << flag << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--script") {
      options.script_path = value("--script");
    } else if (arg == "--data-dir") {
      options.data_dir = value("--data-dir");
      data_dir_given = true;
    } else if (arg == "--runtime") {
      options.runtime = value("--runtime");
    } else if (arg == "--line-numbers") {
      options.line_numbers = true;
    } else {
      usage();
      return 2;
    }
  }
  if (data_dir_given && options.data_dir.empty()) {
    std::cerr << "--data-dir needs a folder, not an empty name\n";
    return 2;
  }
  if (options.data_dir.empty()) options.data_dir = default_data_dir();
  // One game per data folder: a second one would overwrite the first one's saved progress.
  if (!lock_data_folder(options.data_dir)) {
    if (headless)
      std::cerr << "Video Poker is already running with the data folder " << options.data_dir << ".\n";
    else
      tell_already_running(options.data_dir);
    return 1;
  }

  if (headless) {
    if (options.script_path.empty()) {
      usage();
      return 2;
    }
    return run_script(options, std::cout);
  }

  double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  Services& sv = install_headless_services(options.data_dir, now);
  sv.random.seed(entropy_seed());  // a different deal at every launch
  install_desktop_backends(sv);
  start_mark("services: installed");
  if (!options.runtime.empty()) sv.runtime.version = options.runtime;
  // In the window the simulated ads answer by themselves (a phone runtime shows them).
  if (auto* ads = dynamic_cast<SimulatedAdService*>(sv.ads.get())) ads->answer_by_itself(true);
  // Hands are evaluated by lookup in tables built once per run, on first use. The window
  // builds them beside the game once its first frame is up, so neither that frame nor the
  // first deal waits for them.
  std::thread tables;
  DesktopOptions window;
  window.after_first_frame = [&] { tables = std::thread([] { engine::build_evaluation_tables(); }); };
  std::shared_ptr<GAME_ROOT> root;
  int status = run_desktop(
      sv,
      [&] {
        root = std::make_shared<GAME_ROOT>();
        sv.stage->addChild(root);
        start_game(*root);
      },
      window);
  if (tables.joinable()) tables.join();
  if (status == 0 && !sv.stores->last_write_ok()) {
    std::cerr << "Video Poker could not save its last progress in " << options.data_dir << ".\n";
    status = 1;
  }
  root.reset();
  reset_services();
  return status;
}
