#pragma once
// Scripted runs: the whole game headless on the manual clock, driven by one command a line,
// printing one JSON object per line for every query.
#include <iosfwd>
#include <string>

struct ScriptOptions {
  std::string script_path;
  std::string data_dir;
  std::string runtime;        // empty: the default
  bool line_numbers = false;  // each printed line begins with the number of the script line and a tab
};

// Runs the script; returns the process exit status (0 on success, 1 after an error line).
int run_script(const ScriptOptions& options, std::ostream& out);
