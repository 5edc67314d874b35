#pragma once
// Addresses and keys from an optional settings.json in the data folder, with built-in
// defaults. A missing key reads as its default (empty for keys: the feature stays quiet).
#include <map>
#include <string>

class Settings {
public:
  Settings();                               // built-in defaults only
  void load_file(const std::string& path);  // ignores a missing or damaged file
  std::string get(const std::string& key) const;
  void set(const std::string& key, const std::string& value) { values_[key] = value; }

private:
  std::map<std::string, std::string> values_;
};
