// Fuzzes one line of a scripted run, parsed and carried out against a freshly booted
// headless game in a fresh data folder.
//
// Input: the line (anything after a first newline is dropped). A line beginning with '<' runs
// before the boot instead (seeding stores and files the start then reads), followed by the boot
// and three seconds of the start. Checks, beyond no crash and no
// sanitizer report: the run ends with status 0 or 1, every line it prints is one JSON object
// of one key, and a run that fails says why in an error line at its end.
// `screenshot` lines are skipped: they write a PNG wherever the line says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/script_runner.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string root_folder() {
  static std::string root = [] {
    // On tmpfs when there is one: every save syncs, which costs nothing there.
    std::string pattern =
        std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/vp_fuzz_script_XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return root;
}

void check(bool ok, const char* what, const std::string& output) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_script_line: %s\n%s\n", what, output.c_str());
  std::abort();
}

// True when the line's first word could read "screenshot": quotes and backslashes only join
// or escape characters, so with them taken out the word stands whole in what is left.
bool may_take_a_screenshot(const std::string& line) {
  std::string bare;
  for (char c : line)
    if (c != '"' && c != '\\') bare += c;
  return bare.find("screenshot") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  line = line.substr(0, line.find('\n'));
  if (may_take_a_screenshot(line)) return 0;

  const std::string root = root_folder();
  const std::string folder = root + "/data";
  const std::string script = root + "/line.script";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  {
    std::ofstream out(script, std::ios::binary | std::ios::trunc);
    if (!line.empty() && line[0] == '<')
      out << line.substr(1) << "\nboot\nadvance 3000\n";
    else
      out << "boot\n" << line << "\n";
    if (!out) std::abort();
  }

  ScriptOptions options;
  options.script_path = script;
  options.data_dir = folder;
  std::ostringstream printed;
  const int status = run_script(options, printed);
  const std::string output = printed.str();
  check(status == 0 || status == 1, "exit status neither 0 nor 1", output);

  std::istringstream lines(output);
  bool last_is_error = false;
  for (std::string out_line; std::getline(lines, out_line);) {
    json j = json::parse(out_line, nullptr, false);
    check(!j.is_discarded() && j.is_object() && j.size() == 1, "a printed line is no one-key JSON object", output);
    last_is_error = j.begin().key() == "error";
  }
  check(last_is_error == (status == 1), "a failed run without an error line at its end", output);
  return 0;
}
