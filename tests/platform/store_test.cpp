/*
 * Checks that stores keep their values, with exact types, through a flush to JSON and a reload,
 * and that bad files or names do no harm to other data. The file tests open a store by name
 * through Stores, set values and flush, then use a second Stores on the same folder so that the
 * values must come from disk. The later tests work in memory: loose conversions of a single value,
 * and the JSON encoder and decoder called directly.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "../support/temp_folder.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// `folder` is only named here, not created, so the tests also show that a store can be flushed
// when its folder does not exist yet.
class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = make_temp_folder("vp_store");
    ASSERT_FALSE(root.empty());
    folder = root + "/stores";
  }
  void TearDown() override { fs::remove_all(root); }
  // Puts bytes on disk without going through a store, to imitate damaged or leftover files.
  void write_raw(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string root, folder;
};

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST_F(StoreTest, EveryKindOfValueSurvivesAFlushAndReload) {
  // A real record whose key looks like a type tag; it must come back as a record and not be taken
  // for a tagged double.
  StoreRecord odd_record{{"$double", StoreValue(int32_t{3})}, {"plain", StoreValue("x")}};
  StoreRecord record{
      {"_ID_Item", StoreValue(int32_t{12})}, {"_Score", StoreValue(1.25)}, {"when", StoreValue(Date(1767225600123.0))}};
  StoreList list{StoreValue(int32_t{1}),  StoreValue(2.0),    StoreValue("three"),
                 StoreValue(StoreList{}), StoreValue(record), StoreValue()};
  // Every value here must equal itself, as the reload is checked with ==. NaN does not, so the two
  // NaN values are set and checked apart.
  std::map<std::string, StoreValue> values{
      {"int", StoreValue(int32_t{-2147483647 - 1})},
      {"whole_double", StoreValue(54000000.0)},
      {"fraction", StoreValue(0.1)},
      {"negative_zero", StoreValue(-0.0)},
      {"huge", StoreValue(1e300)},
      {"inf", StoreValue(inf)},
      {"minus_inf", StoreValue(-inf)},
      {"yes", StoreValue(true)},
      {"text", StoreValue("Zoë \"quoted\" \\ {\"$date\":1}")},
      {"empty_text", StoreValue("")},
      {"date", StoreValue(Date(1767225600000.0))},
      {"list", StoreValue(list)},
      {"record", StoreValue(record)},
      {"dollar_record", StoreValue(odd_record)},
      {"null", StoreValue()},
  };
  {
    // The block ends the first Stores before the second one opens the same folder.
    Stores stores(folder);
    Store& s = stores.open("Rizuzor_values");
    for (const auto& [k, v] : values) s.set(k, v);
    s.set("nan", StoreValue(nan));
    s.set("nan_date", StoreValue(Date(nan)));
    ASSERT_TRUE(s.flush());
  }
  Stores again(folder);
  ASSERT_TRUE(again.exists_on_disk("Rizuzor_values"));
  Store& s = again.open("Rizuzor_values");
  for (const auto& [k, v] : values) EXPECT_EQ(s.get(k), v) << k;
  // -0.0 == 0.0 holds, so the comparison above cannot see a lost sign.
  EXPECT_TRUE(std::signbit(std::get<double>(s.get("negative_zero").v)));
  ASSERT_TRUE(std::holds_alternative<double>(s.get("nan").v));
  EXPECT_TRUE(std::isnan(s.get("nan").as_number()));
  ASSERT_TRUE(s.get("nan_date").is_date());
  EXPECT_FALSE(s.get("nan_date").as_date().valid());
  // The two extra entries are "nan" and "nan_date".
  EXPECT_EQ(s.values().size(), values.size() + 2);
}

TEST_F(StoreTest, DamagedFileIsSetAsideAndTheStoreReadsEmpty) {
  // The last case is a complete object followed by a stray "x": trailing text makes the whole file
  // count as damaged.
  const std::string cases[] = {"", "{\"Cash_amount\": 18", "garbage\x01\xff", "[1, 2]", "{\"a\": {\"$double\": 1}} x"};
  for (const std::string& content : cases) {
    const std::string path = folder + "/Rizuzor_values.json";
    write_raw(path, content);
    // Removes the copy set aside in the previous round, so the check below sees this round's file.
    fs::remove(folder + "/Rizuzor_values.bad");
    Stores stores(folder);
    Store& s = stores.open("Rizuzor_values");
    EXPECT_TRUE(s.values().empty()) << content;
    // The damaged content is kept byte for byte under another name, so nothing is lost when the
    // store writes a new file.
    EXPECT_EQ(read_file(folder + "/Rizuzor_values.bad"), content);
    EXPECT_FALSE(fs::exists(path));
    // The store works again from here.
    s.set("Cash_amount", StoreValue(int32_t{1800}));
    EXPECT_TRUE(s.flush());
    // A new Stores reads the value back from disk instead of from the store still open above.
    EXPECT_EQ(Stores(folder).open("Rizuzor_values").get("Cash_amount"), StoreValue(int32_t{1800}));
  }
}

TEST_F(StoreTest, LeftoverTemporaryFileFromAnInterruptedFlushIsIgnored) {
  {
    Stores stores(folder);
    stores.open("Rizuzor_values").set("Cash_amount", StoreValue(int32_t{500}));
    ASSERT_TRUE(stores.open("Rizuzor_values").flush());
  }
  // Imitates a flush cut off while writing its temporary file. The value 500 in the real file has
  // to win over the 99 in here.
  write_raw(folder + "/Rizuzor_values.json.tmp", "{\"Cash_amount\": 99");
  Stores stores(folder);
  EXPECT_EQ(stores.open("Rizuzor_values").get("Cash_amount"), StoreValue(int32_t{500}));
  // Opening the store also clears the leftover away, and the good file is not set aside as
  // damaged.
  EXPECT_FALSE(fs::exists(folder + "/Rizuzor_values.json.tmp"));
  EXPECT_FALSE(fs::exists(folder + "/Rizuzor_values.bad"));
}

TEST_F(StoreTest, FailedFlushReportsFalse) {
  // A plain file stands where a parent folder would be needed, so the store's folder cannot be
  // created.
  write_raw(root + "/not_a_folder", "x");
  Stores stores(root + "/not_a_folder/stores");
  Store& s = stores.open("Rizuzor_values");
  s.set("a", StoreValue(int32_t{1}));
  EXPECT_FALSE(s.flush());
  // A store made directly, not opened through Stores, has no folder to write to.
  Store loose("unopened");
  EXPECT_FALSE(loose.flush());
}

TEST_F(StoreTest, NamesCannotLeaveTheFolderAndNeverCollide) {
  // "a/b" and "a%2Fb" would meet in one file if '/' were escaped but '%' were not.
  const std::string names[] = {"../escape", "a/b", "", "..", ".", "a%2Fb", "a.json"};
  {
    Stores stores(folder);
    int i = 0;
    for (const std::string& name : names) {
      stores.open(name).set("i", StoreValue(int32_t{i++}));
      // Opening a name again has to give the same store, with the value set just above still in
      // it.
      ASSERT_TRUE(stores.open(name).flush()) << name;
    }
  }
  // Had "../escape" or ".." been used as a path, something besides "stores" would appear in the
  // root.
  for (const auto& entry : fs::directory_iterator(root)) EXPECT_EQ(entry.path().filename(), "stores");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) EXPECT_TRUE(entry.is_regular_file());
  Stores stores(folder);
  int i = 0;
  // Each name was given its own number from 0 to 6, so two names sharing a file would show up as a
  // wrong number.
  for (const std::string& name : names) EXPECT_EQ(stores.open(name).get("i"), StoreValue(int32_t{i++})) << name;
}

TEST(StoreValueTest, LooseReadings) {
  struct Case {
    StoreValue value;
    double number;  // NaN: expect NaN
    std::string text;
    bool truthy;
  };
  // Text is trimmed for its number but not for its text, and is true unless empty, even when it is
  // no number. Null reads as NaN, empty text and false.
  const Case cases[] = {
      {StoreValue(int32_t{7}), 7, "7", true},
      {StoreValue(int32_t{0}), 0, "0", false},
      {StoreValue(2.5), 2.5, "2.5", true},
      {StoreValue(54000000.0), 54000000, "54000000", true},
      {StoreValue(nan), nan, "NaN", false},
      {StoreValue(true), 1, "true", true},
      {StoreValue(false), 0, "false", false},
      {StoreValue(" 12 "), 12, " 12 ", true},
      {StoreValue("3.5"), 3.5, "3.5", true},
      {StoreValue("abc"), nan, "abc", true},
      {StoreValue(""), nan, "", false},
      {StoreValue(), nan, "", false},
      {StoreValue(StoreList{StoreValue(int32_t{1}), StoreValue("a")}), nan, "1,a", true},
  };
  for (const Case& c : cases) {
    // NaN is unequal to itself, so it needs its own check.
    if (std::isnan(c.number))
      EXPECT_TRUE(std::isnan(c.value.as_number())) << c.text;
    else
      EXPECT_EQ(c.value.as_number(), c.number) << c.text;
    EXPECT_EQ(c.value.as_text(), c.text);
    EXPECT_EQ(c.value.as_bool(), c.truthy) << c.text;
  }
  // Asking for a kind the value does not hold gives an invalid date or an empty container; nothing
  // is converted.
  EXPECT_FALSE(StoreValue(int32_t{5}).as_date().valid());
  EXPECT_TRUE(StoreValue("x").as_list().empty());
  EXPECT_TRUE(StoreValue(int32_t{1}).as_record().empty());
}

TEST(StoreJsonTest, TagsOnlyWhereJsonWouldLoseTheType) {
  std::map<std::string, StoreValue> values{{"i", StoreValue(int32_t{3})},
                                           {"d", StoreValue(3.0)},
                                           {"f", StoreValue(0.5)},
                                           {"n", StoreValue(nan)},
                                           {"t", StoreValue(Date(1000.0))}};
  std::string text = store_json::encode(values);
  EXPECT_NE(text.find("\"i\": 3"), std::string::npos) << text;
  EXPECT_NE(text.find("\"f\": 0.5"), std::string::npos) << text;
  // Without the tag 3.0 would look like the int 3. NaN has no JSON number at all, so its tag holds
  // a string.
  EXPECT_NE(text.find("\"$double\": 3"), std::string::npos) << text;
  EXPECT_NE(text.find("\"$double\": \"NaN\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"$date\": 1000"), std::string::npos) << text;
  // Outsized whole numbers from a hand-edited file read as doubles, not wrapped ints.
  std::map<std::string, StoreValue> out;
  // 5000000000 wrapped to 32 bits would be 705032704.
  ASSERT_TRUE(store_json::decode("{\"big\": 5000000000}", out));
  // Absurdly deep nesting is refused rather than recursed into.
  std::map<std::string, StoreValue> deep;
  // The brackets are balanced, so the text is valid JSON and the refusal comes from its 5000
  // levels.
  EXPECT_FALSE(store_json::decode("{\"deep\": " + std::string(5000, '[') + std::string(5000, ']') + "}", deep));
  EXPECT_EQ(out["big"], StoreValue(5000000000.0));
}

TEST(StoreJsonTest, WholeNumbersReadAsTheirOwnValueAtEveryWidth) {
  // Only numbers within 32 bits become ints; above 2^63 the file holds unsigned numbers,
  // which once wrapped round to small negative ints (2^64 - 1 read as -1).
  const std::pair<const char*, StoreValue> cases[] = {
      {"2147483647", StoreValue(int32_t{2147483647})},
      {"-2147483648", StoreValue(int32_t{-2147483647 - 1})},
      {"2147483648", StoreValue(2147483648.0)},
      {"-2147483649", StoreValue(-2147483649.0)},
      {"9223372036854775807", StoreValue(9223372036854775807.0)},
      {"9223372036854775808", StoreValue(9223372036854775808.0)},
      {"18446744071562067968", StoreValue(18446744071562067968.0)},
      {"18446744073709551615", StoreValue(18446744073709551615.0)},
  };
  for (const auto& [text, value] : cases) {
    std::map<std::string, StoreValue> out;
    // The number sits inside a list, so values below the top level are shown to follow the same
    // rule.
    ASSERT_TRUE(store_json::decode(std::string("{\"n\": [") + text + "]}", out)) << text;
    // Stops the test if the list has another size, since the next line reads its first element.
    ASSERT_EQ(out["n"].as_list().size(), 1u);
    EXPECT_EQ(out["n"].as_list()[0], value) << text;
  }
}

}  // namespace
