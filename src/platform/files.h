#pragma once
// App-private text files, confined to the data folder ("Preferences/version.txt").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class AppFiles {
public:
  // Removes the temporaries an interrupted write left in the data folder and its subfolders
  // (the stores' folder keeps its own, which a commit may still need).
  explicit AppFiles(std::string folder);
  // Null when the file is missing, unreadable, or the path leaves the data folder.
  std::optional<std::string> read_text(const std::string& relative_path) const;
  // Creates missing parent folders; writes atomically; false on failure or a bad path.
  bool write_text(const std::string& relative_path, const std::string& utf8) const;
  bool exists(const std::string& relative_path) const;

private:
  std::optional<std::string> resolve(const std::string& relative_path) const;
  std::string folder_;
};

// The largest store, settings or app file read: anything larger is treated as damaged, so a
// huge file can neither exhaust memory nor stop the start.
constexpr size_t MAX_READ_BYTES = 4 * 1024 * 1024;

// Writes `data` to `path` through a synced temporary file of a fresh name and a rename.
bool write_file_atomically(const std::string& path, const std::string& data);
// Writes `data` to a fresh temporary file beside `path` and syncs it; its name, or null (nothing
// is left behind on failure).
std::optional<std::string> write_temporary(const std::string& path, const std::string& data);
// Syncs a folder, so the renames made in it survive a crash.
void sync_folder(const std::string& folder);
// Whether a file name is one of write_temporary's: NAME.tmp.PID.N.
bool is_temporary_name(std::string_view file_name);
// Creates `folder` and its missing parents, each new one readable by the owner only (0700)
// whatever the umask; true when the folder is there.
bool make_private_folder(const std::string& folder);
// `base`, or `base.1`, `base.2` ...: the first name nothing stands at, for setting a damaged
// file aside without a clash.
std::string free_aside_name(const std::string& base);
// The content of a regular file of at most `max_bytes`; null otherwise (missing, unreadable,
// a pipe, a folder, too large).
std::optional<std::string> read_file(const std::string& path, size_t max_bytes = MAX_READ_BYTES);

// Takes an exclusive advisory lock on the folder itself for the life of the process (released
// by the system when it ends), whatever stands at `folder`/.lock; false when another process
// holds it.
bool lock_data_folder(const std::string& folder);

// Letters, digits and the bytes of `also_kept` stay; every other byte becomes %XX (upper-case
// hex). For file names made from store names and for the parts of an address.
std::string percent_encode(const std::string& text, std::string_view also_kept);
