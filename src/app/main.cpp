// The desktop launcher: the game in a window, or a scripted run without one.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "core/game_root.h"
#include "core/start.h"
#include "platform/sdl/backends.h"
#include "platform/sdl/desktop.h"
#include "platform/services.h"

namespace {

void usage() {
  std::cerr << "usage: videopoker [--data-dir DIR] [--runtime \"WIN 33,0,0\"]\n"
               "       videopoker --headless --script FILE [--data-dir DIR] [--runtime \"AND 33,0,0\"]\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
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
    } else if (arg == "--runtime") {
      options.runtime = value("--runtime");
    } else {
      usage();
      return 2;
    }
  }
  if (options.data_dir.empty()) options.data_dir = default_data_dir();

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
  if (!options.runtime.empty()) sv.runtime.version = options.runtime;
  // In the window the simulated ads answer by themselves (a phone runtime shows them).
  if (auto* ads = dynamic_cast<SimulatedAdService*>(sv.ads.get())) ads->answer_by_itself(true);
  std::shared_ptr<GAME_ROOT> root;
  int status = run_desktop(sv, [&] {
    root = std::make_shared<GAME_ROOT>();
    sv.stage->addChild(root);
    start_game(*root);
  });
  root.reset();
  reset_services();
  return status;
}
