/*
 * Checks how settings read from a JSON file are laid over the built-in defaults. Each test writes
 * a file into its own temporary folder, loads it into a fresh Settings and reads keys back.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = make_temp_folder("vp_settings");
    ASSERT_FALSE(root.empty());
    path = root + "/settings.json";
  }
  void TearDown() override { fs::remove_all(root); }
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string root, path;
};

TEST_F(SettingsTest, DefaultsWhenTheFileIsMissingOrDamaged) {
  // An empty file, a cut-off object, two roots that are not objects, and bytes that are not UTF-8.
  const std::string damaged[] = {"", "{\"analytics_host\": \"a.example\"", "[\"x\"]", "\"text\"", "\xff\xfe"};
  Settings missing;
  missing.load_file(path);
  EXPECT_EQ(missing.get("probe_url"), "https://www.google.com/");
  for (const std::string& text : damaged) {
    write(text);
    Settings s;
    s.load_file(path);
    EXPECT_EQ(s.get("probe_url"), "https://www.google.com/") << text;
    // The cut-off text holds a complete analytics_host entry, yet nothing of it is taken over: a
    // file counts as a whole or not at all.
    EXPECT_EQ(s.get("analytics_host"), "") << text;
    EXPECT_EQ(s.get("no_such_key"), "") << text;
  }
}

TEST_F(SettingsTest, FileOverridesStringsAndIgnoresOtherValues) {
  write(R"({"analytics_host": "stats.example.org", "analytics_key": 12, "probe_url": null,
            "store_page_url": "https://example.org/app", "extra": "kept"})");
  Settings s;
  s.load_file(path);
  EXPECT_EQ(s.get("analytics_host"), "stats.example.org");
  // A number or null is not converted to text; the key keeps its default, while an unknown key
  // with a string value is kept.
  EXPECT_EQ(s.get("analytics_key"), "");
  EXPECT_EQ(s.get("probe_url"), "https://www.google.com/");
  EXPECT_EQ(s.get("store_page_url"), "https://example.org/app");
  EXPECT_EQ(s.get("extra"), "kept");
}

}  // namespace
