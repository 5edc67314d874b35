#pragma once
// A fresh folder for a test's files: /tmp/PREFIX_ and a random tail; empty when none could be
// made. The test removes it when it ends.
#include <stdlib.h>

#include <string>

inline std::string make_temp_folder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "_XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}
