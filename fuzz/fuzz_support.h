#pragma once
// What the fuzz targets share: a scratch folder of their own, raw file writes and checks that
// stop the run with what went wrong.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

// Each target defines its name (e.g. `const char FUZZ_TARGET[] = "fuzz_store";`): its failures
// are reported under it and its scratch folder is named after it.
extern const char FUZZ_TARGET[];

namespace fuzz_support {

// The run's scratch folder, made on the first call.
inline const std::string& root_folder() {
  static const std::string root = [] {
    // On tmpfs when there is one: every save syncs, which costs nothing there.
    std::string pattern =
        std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/vp_" + FUZZ_TARGET + "_XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return root;
}

// An empty folder at `path`, whatever stood there before.
inline void fresh_folder(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path);
}

inline void write_raw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

// `path` links to `target`, which holds the bytes.
inline void write_linked(const std::string& path, const std::string& target, const std::string& bytes) {
  write_raw(target, bytes);
  std::filesystem::create_symlink(target, path);
}

// The bytes followed by zeros past the read cap; sparse, so no 4 MB are written per run.
inline void write_oversized(const std::string& path, const std::string& bytes) {
  write_raw(path, bytes);
  std::filesystem::resize_file(path, MAX_READ_BYTES + 1);
}

inline void make_pipe(const std::string& path) {
  if (mkfifo(path.c_str(), 0600) != 0) std::abort();
}

// A failed check names itself and stops the run, which the fuzzer reports as a crash.
inline void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s\n", FUZZ_TARGET, what);
  std::abort();
}

// As above, followed by what the run printed.
inline void check(bool ok, const char* what, const std::string& output) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s\n%s\n", FUZZ_TARGET, what, output.c_str());
  std::abort();
}

}  // namespace fuzz_support
