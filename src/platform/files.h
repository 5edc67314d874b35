#pragma once
// App-private text files, confined to the data folder ("Preferences/version.txt").
#include <optional>
#include <string>
#include <string_view>

class AppFiles {
public:
  explicit AppFiles(std::string folder) : folder_(std::move(folder)) {}
  // Null when the file is missing, unreadable, or the path leaves the data folder.
  std::optional<std::string> read_text(const std::string& relative_path) const;
  // Creates missing parent folders; writes atomically; false on failure or a bad path.
  bool write_text(const std::string& relative_path, const std::string& utf8) const;
  bool exists(const std::string& relative_path) const;

private:
  std::optional<std::string> resolve(const std::string& relative_path) const;
  std::string folder_;
};

// Writes `data` to `path` through a synced temporary file and a rename.
bool write_file_atomically(const std::string& path, const std::string& data);
std::optional<std::string> read_file(const std::string& path);

// Letters, digits and the bytes of `also_kept` stay; every other byte becomes %XX (upper-case
// hex). For file names made from store names and for the parts of an address.
std::string percent_encode(const std::string& text, std::string_view also_kept);
