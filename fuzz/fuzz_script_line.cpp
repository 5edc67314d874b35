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
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "fuzz_support.h"

using json = nlohmann::json;
using namespace fuzz_support;

const char FUZZ_TARGET[] = "fuzz_script_line";

namespace {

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
  fresh_folder(folder);
  // A line seeding the start runs before the boot, any other after it.
  if (!line.empty() && line[0] == '<')
    write_raw(script, line.substr(1) + "\nboot\nadvance 3000\n");
  else
    write_raw(script, "boot\n" + line + "\n");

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
