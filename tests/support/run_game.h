#pragma once
// Runs the built game headless with `arguments` (already quoted for the shell) and gathers what
// it prints; stderr too when asked.
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct GameRun {
  int status = -1;  // the exit status, -1 when it did not exit
  std::string out;
};

inline GameRun run_game_headless(const std::string& arguments, bool with_stderr = false) {
  const std::string command =
      std::string(VP_BUILD_DIR) + "/videopoker --headless " + arguments + (with_stderr ? " 2>&1" : "");
  GameRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return run;
}
