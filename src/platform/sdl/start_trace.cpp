/*
 * Measures milliseconds since the process began and, when VP_TRACE_START asks for it, prints
 * start-up marks to stderr. The start comes from /proc and is compared with the boot clock; if
 * either cannot be read, time counts from this file's static initialisation instead.
 */
#include "platform/sdl/start_trace.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

const auto first_seen = std::chrono::steady_clock::now();

// The process's start on the boot clock, in ms; negative when it cannot be read.
double process_start_boot_ms() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name may itself contain spaces or brackets, so the last ')' marks its end.
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Fields after the name start at the third; the start time is the 22nd.
  for (int i = 3; i < 22; ++i)
    if (!(fields >> field)) return -1;
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  // Ticks become milliseconds: 500 ticks at 100 per second give 5000.
  long hz = sysconf(_SC_CLK_TCK);
  return hz > 0 ? static_cast<double>(ticks) * 1000.0 / static_cast<double>(hz) : -1;
}

double boot_now_ms() {
  timespec ts{};
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return -1;
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

double ms_since_process_start() {
  static const double start = process_start_boot_ms();
  double now = boot_now_ms();
  // A failed clock read gives -1, which is below any valid start and so leads to the fallback.
  if (start >= 0 && now >= start) return now - start;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first_seen).count();
}

// Unset, empty and "0" mean off; the variable is read once, so later changes have no effect.
bool start_trace_on() {
  static const bool on = [] {
    const char* v = std::getenv("VP_TRACE_START");
    return v && *v && std::strcmp(v, "0") != 0;
  }();
  return on;
}

void start_mark(const std::string& what) {
  if (start_trace_on()) std::fprintf(stderr, "start: %7.1f ms %s\n", ms_since_process_start(), what.c_str());
}
