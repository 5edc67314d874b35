#pragma once
// The desktop window and its frame loop. The loop feeds input to the stage, advances the
// scheduler to the monotonic time (ms since the loop started), polls HTTP, runs pending
// set-ups and draws only when something changed or moves; otherwise it sleeps until the
// next due item, so an idle game uses next to no CPU.
#include <functional>
#include <string>

struct Services;

struct DesktopOptions {
  std::string title = "Video Poker";
  int width = 1136, height = 640;  // window size at start, in screen units
  // Called once, right after the first frame is on screen (start-up work that can wait).
  std::function<void()> after_first_frame;
};

// Opens the window (resizable, high-DPI), sizes s.stage to the drawable size, installs the
// SDL2_ttf metrics, calls `boot`, then runs until the window is closed (after raising
// deactivate). Returns the process exit status (non-zero when no window could be opened).
int run_desktop(Services& s, std::function<void()> boot, const DesktopOptions& options = {});

// Tells the person, in a message box over the desktop, that the game is already running with
// this data folder (a second launch from a desktop menu would otherwise seem to do nothing).
// Also written to the standard error. Quiet where no display is available.
void tell_already_running(const std::string& data_dir);
