// The root's declaration as a map: each method is declared in the group of the folder that
// defines it ("==== Methods: ... (src/FOLDER) ====" in core/game_root.h), and each field in the
// group of a folder that uses it ("==== Fields: ... (src/FOLDER) ====").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Name -> the folder of the group it is declared in, for the methods or the fields.
std::map<std::string, std::string> declared_groups(const std::string& kind) {
  std::map<std::string, std::string> groups;
  std::ifstream in(fs::path(VP_SOURCE_DIR) / "src/core/game_root.h");
  const std::regex banner(R"(^\s*// ==== (Methods|Fields).*?(?:\(src/([a-z]+)\))? ====)");
  const std::regex method(R"(^\s+(?:static |virtual )?[A-Za-z_:<>,*& 0-9]*?[\s*&]([A-Za-z_0-9]+)\()");
  const std::regex field(R"(^  [A-Za-z_:<>, 0-9]+?[\s*&]([A-Za-z_][A-Za-z_0-9]*)\s*(?:=|\{|;))");
  const std::regex& item = kind == "Methods" ? method : field;
  std::string group;
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, m, banner)) {
      group = m[1] == kind ? std::string(m[2]) : std::string();
      continue;
    }
    const size_t first = line.find_first_not_of(' ');
    if (group.empty() || first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
    if (std::regex_search(line, m, item)) groups.emplace(m[1], group);
  }
  return groups;
}

TEST(RootMap, EveryMethodIsDefinedInTheFolderOfItsGroup) {
  const std::map<std::string, std::string> groups = declared_groups("Methods");
  ASSERT_GT(groups.size(), 300u);
  const std::regex definition(R"(^[^/]*?\bGAME_ROOT::(~?[A-Za-z_0-9]+)\s*\()");
  std::smatch m;
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VP_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string folder = entry.path().parent_path().filename().string();
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, m, definition)) continue;
      auto it = groups.find(m[1]);
      if (it == groups.end()) continue;  // declared above the groups: the root's own (core)
      ++checked;
      EXPECT_EQ(it->second, folder) << "GAME_ROOT::" << m[1] << " is defined in " << entry.path().filename()
                                    << " but declared in the group of src/" << it->second;
    }
  }
  EXPECT_GT(checked, 300);
}

std::string folder_text(const std::string& folder) {
  std::string text;
  for (const auto& entry : fs::directory_iterator(fs::path(VP_SOURCE_DIR) / "src" / folder)) {
    if (entry.path().filename() == "game_root.h") continue;
    std::ifstream in(entry.path());
    std::stringstream all;
    all << in.rdbuf();
    text += all.str();
  }
  return text;
}

TEST(RootMap, EveryFieldIsUsedByTheFolderOfItsGroup) {
  const std::map<std::string, std::string> groups = declared_groups("Fields");
  ASSERT_GT(groups.size(), 250u);
  std::map<std::string, std::string> texts;
  for (const auto& [name, folder] : groups) {
    if (!texts.count(folder)) texts[folder] = folder_text(folder);
    const std::regex word("\\b" + name + "\\b");
    EXPECT_TRUE(std::regex_search(texts[folder], word))
        << name << " is declared in the fields of src/" << folder << ", which never uses it";
  }
}

}  // namespace
