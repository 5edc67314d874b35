// The symbol catalogue and its pictures: every picture and nested symbol it names exists,
// and the families the game builds names from (faces, backs, backgrounds) are complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string asset_dir = VP_ASSET_DIR;

// The catalogue is parsed once for the whole suite and shared through the static `doc_`, which the
// tests only read.
class Catalogue : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    std::ifstream in(asset_dir + "/symbols.json");
    ASSERT_TRUE(in) << "no catalogue in " << asset_dir;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed JSON gives a discarded value that is not an object,
    // which the first test checks for before it uses the document.
    doc_ = json::parse(text.str(), nullptr, false);
  }
  static const json& symbols() { return doc_["symbols"]; }
  // contains() has to come first, because operator[] on a const json object must not be given a
  // key that is absent.
  static bool has(const std::string& name) { return symbols().contains(name) && symbols()[name].is_object(); }
  static json doc_;
};
json Catalogue::doc_;

// Collects every "art" and nested "symbol" value anywhere below a spec.
void references(const json& spec, std::set<std::string>& arts, std::set<std::string>& syms) {
  if (spec.is_object()) {
    // Only string values count as names. An "art" or "symbol" that holds an object or array is
    // still walked by the loop below.
    if (auto a = spec.find("art"); a != spec.end() && a->is_string()) arts.insert(a->get<std::string>());
    if (auto s = spec.find("symbol"); s != spec.end() && s->is_string()) syms.insert(s->get<std::string>());
  }
  // Structured means object or array; iterating an object yields its values, so one loop serves
  // both and plain values end the recursion.
  if (spec.is_structured())
    for (const json& v : spec) references(v, arts, syms);
}

TEST_F(Catalogue, EveryPictureAndNestedSymbolExists) {
  // A fatal check, because the loops below need a real symbol table to walk.
  ASSERT_TRUE(doc_.is_object() && doc_.contains("symbols") && symbols().is_object());
  std::set<std::string> arts, syms;
  for (const auto& [name, spec] : symbols().items()) {
    ASSERT_TRUE(spec.is_object()) << name;
    for (const char* key : {"width", "height"}) EXPECT_TRUE(spec.contains(key) && spec[key].is_number()) << name;
    EXPECT_TRUE(spec.contains("reg") && spec["reg"].is_array() && spec["reg"].size() == 2) << name;
    references(spec, arts, syms);
  }
  // The names were gathered in sets, so a picture shared by many symbols is checked and reported
  // once.
  for (const std::string& a : arts) EXPECT_TRUE(fs::is_regular_file(asset_dir + "/art/" + a)) << "missing art " << a;
  for (const std::string& s : syms) EXPECT_TRUE(has(s)) << "missing nested symbol " << s;
}

TEST_F(Catalogue, FamiliesTheGameNamesByPattern) {
  int faces = 0;
  for (const std::string style : {"v1", "v2"})
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 14; ++rank) {
        // The rank is padded to two digits: style v1, suit 0, rank 1 gives "Cardv1_0_01", and
        // style v2, suit 3, rank 14 gives "Cardv2_3_14".
        std::string base =
            "Card" + style + "_" + std::to_string(suit) + "_" + (rank < 10 ? "0" : "") + std::to_string(rank);
        EXPECT_TRUE(has(base)) << base;
        faces += has(base);
        // Ranks 2 and 7 need a second face with the suffix "_wild", in each suit and style.
        if (rank == 2 || rank == 7) {
          EXPECT_TRUE(has(base + "_wild")) << base << "_wild";
          faces += has(base + "_wild");
        }
      }
  // 2 styles x 4 suits x 14 ranks make 112 plain faces, and 2 x 4 x 2 wild ones add 16, which
  // gives 128.
  EXPECT_EQ(faces, 128);
  for (int id = 1; id <= 15; ++id) EXPECT_TRUE(has("SPRITE_Backcard_v" + std::to_string(id))) << id;
  EXPECT_TRUE(has("Cardv1_back_double"));
  for (const char* bg : {"BG_style_1", "BG_style_2", "BG_style_3", "BG_style_4", "BG_style_5", "BG_style_6",
                         "BG_style_MMenu", "BG_style_Clover", "BG_style_tournament"})
    EXPECT_TRUE(has(bg)) << bg;
  // The number in the name is written in full without separators, as in "mise_2500000".
  for (long v : {1L, 5L, 25L, 100L, 500L, 2500L, 10000L, 50000L, 100000L, 500000L, 1000000L, 2500000L, 5000000L,
                 10000000L, 50000000L, 100000000L})
    EXPECT_TRUE(has("mise_" + std::to_string(v))) << v;
}

}  // namespace
