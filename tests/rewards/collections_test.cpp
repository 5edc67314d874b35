// The three collections: the stores a first start builds, a restart on the same version that
// takes them as stored, a new version that carries progress by id, the readers of damaged
// values, and a piece that completes an entry.
#include "rewards/collections.h"

#include <fstream>
#include <string>
#include <vector>

#include "../support/game_fixture.h"

namespace {

using collections::Kind;

// One stored record with its four fields. Quantity and flag are StoreValues because the stored
// lists hold them both as text ("100") and as numbers (40), and the tests need either form.
StoreRecord entry(const std::string& id, StoreValue quantity, StoreValue unlocked, const std::string& name = "x") {
  return {{"_ID_Item", id}, {"_Item_name", name}, {"_Qantity", quantity}, {"_Unlocked", unlocked}};
}

class CollectionsTest : public GameFixture {
protected:
  CollectionsTest() : GameFixture({.folder = "vp_collections"}) {}

  // Goes through the services of the current start, so a test reads it after boot() has built or
  // taken over the list.
  const StoreList& stored_backs() {
    return services().stores->open("ARRAY_ITEMS_DICTIONNARY").get("Array_ITEMS_data").as_list();
  }

  // Fifteen backs as a first start writes them, back 5 edited to 40/0, and a sixteenth entry;
  // a marker key tells whether the store was written again.
  void seed_edited_backs() {
    // "old name" differs from the built-in names, so a later check can tell a kept record from a
    // rebuilt one. Back 5 holds numbers where the others hold text.
    StoreList list;
    for (int id = 1; id <= 15; ++id) {
      const bool open = id <= 2;
      if (id == 5)
        list.emplace_back(entry("5", int32_t{40}, int32_t{0}));
      else
        list.emplace_back(entry(std::to_string(id), open ? "100" : "0", open ? "1" : "0", "old name"));
    }
    // Id 16 lies past the fifteen built-in backs: a same-version start keeps it, a new version
    // drops it.
    list.push_back(entry("16", "30", "0"));
    Store& store = services().stores->open("ARRAY_ITEMS_DICTIONNARY");
    store.set("Array_ITEMS_data", list);
    store.set("marker", "kept");
    ASSERT_TRUE(store.flush());
  }
};

TEST_F(CollectionsTest, FirstStartWritesTheBuiltInTables) {
  boot_normal();
  const StoreList& backs = stored_backs();
  ASSERT_EQ(backs.size(), 15u);
  // Ids start at 1 and indexes at 0, so i < 2 means backs 1 and 2, the ones open from the start.
  for (size_t i = 0; i < backs.size(); ++i) {
    const StoreRecord& r = backs[i].as_record();
    const bool open = i < 2;
    EXPECT_EQ(r.at("_ID_Item"), StoreValue(std::to_string(i + 1)));
    EXPECT_EQ(r.at("_Qantity"), StoreValue(open ? "100" : "0")) << i;
    EXPECT_EQ(r.at("_Unlocked"), StoreValue(open ? "1" : "0")) << i;
  }
  EXPECT_EQ(backs[14].as_record().at("_Item_name"), StoreValue("Red Guitar"));
  const StoreList& packs =
      services().stores->open("ARRAY_PACKOFCARDS_DICTIONNARY").get("Array_PACKOFCARDS_data").as_list();
  ASSERT_EQ(packs.size(), 2u);
  // Comparing the whole record also catches an added or lost field. A full pack counts 52, not
  // 100.
  EXPECT_EQ(packs[0].as_record(), entry("1", "52", "1", "Classic Cards"));
  EXPECT_EQ(packs[1].as_record(), entry("2", "0", "0", "New Art"));
  EXPECT_EQ(services().stores->open("ARRAY_BACKGROUND_DICTIONNARY").get("Array_BACKGROUND_data").as_list().size(), 6u);
  EXPECT_EQ(root->GLB_TOTAL_ITEMS_COLLECTION_amount, 15);
  EXPECT_EQ(root->GLB_TOTAL_BACKGROUND_COLLECTION_amount, 6);
  EXPECT_EQ(root->GLB_TOTAL_PACKOFCARDS_COLLECTION_amount, 2);
}

TEST_F(CollectionsTest, SameVersionTakesTheStoredListAsItIs) {
  write_normal_road();
  seed_edited_backs();
  boot();
  advance(2000);
  ASSERT_EQ(root->GLB_Array_ITEMS_data.size(), 16u);
  // progress() and unlocked() take a zero-based index, so 4 is the back with id 5.
  EXPECT_EQ(collections::progress(Kind::BackCards, root->GLB_Array_ITEMS_data, 4), 40);
  EXPECT_FALSE(collections::unlocked(Kind::BackCards, root->GLB_Array_ITEMS_data, 4));
  EXPECT_EQ(root->GLB_Array_ITEMS_data[0].Item_name, "old name");
  // A rebuild would have dropped the marker, so finding it shows that this start left the store
  // alone.
  EXPECT_EQ(services().stores->open("ARRAY_ITEMS_DICTIONNARY").get("marker"), StoreValue("kept"));
}

TEST_F(CollectionsTest, NewVersionCarriesProgressByIdAndDropsUnknownIds) {
  write_normal_road();
  // A stored version other than the running one is what makes this boot a new-version start.
  services().files->write_text("Preferences/version.txt", "1.3.0");
  seed_edited_backs();
  boot();
  advance(2000);
  const StoreList& backs = stored_backs();
  ASSERT_EQ(backs.size(), 15u);
  // Quantity and flag come from the stored record, still as numbers, while the name comes from the
  // built-in table and replaces the seeded "x".
  EXPECT_EQ(backs[4].as_record(), entry("5", int32_t{40}, int32_t{0}, "Bow tie"));
  EXPECT_EQ(backs[0].as_record(), entry("1", "100", "1", "Mushroom"));
  EXPECT_FALSE(services().stores->open("ARRAY_ITEMS_DICTIONNARY").has("marker"));
  EXPECT_EQ(root->GLB_TOTAL_ITEMS_COLLECTION_amount, 15);
}

TEST_F(CollectionsTest, MissingOrEmptyOrDamagedStoreIsBuiltAgain) {
  for (const char* content : {R"({"Array_ITEMS_data": []})", R"({"Array_ITEMS_data": "text"})", "{not json"}) {
    SCOPED_TRACE(content);
    {
      // The inner block closes the stream, so the text is on disk before the next start.
      std::ofstream out(data_dir + "/ARRAY_ITEMS_DICTIONNARY.json");
      out << content;
    }
    install();
    write_normal_road();
    boot();
    advance(2000);
    EXPECT_EQ(stored_backs().size(), 15u);
    EXPECT_EQ(root->GLB_Array_ITEMS_data.size(), 15u);
  }
}

TEST_F(CollectionsTest, ReadersFallBackToTheBuiltInValue) {
  struct Case {
    const char* what;
    size_t index;
    StoreValue quantity, unlocked;
    int32_t progress;
    bool usable;
  };
  // An unreadable field takes the built-in value of its own index: flag 7 at index 0 reads as
  // open, "NaN%" at index 2 as 0. Readable numbers are cut and clamped to 0-100: 42.9 gives 42,
  // 150 gives 100, -5 gives 0. The flag alone decides use, so 20 with "1" is usable.
  const std::vector<Case> cases{
      {"text that is no number", 2, "NaN%", "0", 0, false},
      {"flag other than 0 or 1", 0, "100", int32_t{7}, 100, true},
      {"flag as text", 3, "20", "1", 20, true},
      {"fraction cut", 4, 42.9, 0.0, 42, false},
      {"above the full value", 5, int32_t{150}, int32_t{1}, 100, true},
      {"negative", 6, int32_t{-5}, int32_t{0}, 0, false},
      {"missing fields", 1, StoreValue{}, StoreValue{}, 100, true},
      {"past the table", 15, "text", "yes", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sixteen entries give index 15 a place in the list though the built-in table ends at 14,
    // leaving no built-in value but 0 and locked.
    std::vector<CollectionEntry> list(16);
    list[c.index] = {std::to_string(c.index + 1), "", c.quantity, c.unlocked};
    EXPECT_EQ(collections::progress(Kind::BackCards, list, c.index), c.progress);
    EXPECT_EQ(collections::unlocked(Kind::BackCards, list, c.index), c.usable);
  }
}

TEST_F(CollectionsTest, APieceCapsAtTheFullValueAndUnlocks) {
  std::vector<CollectionEntry> backs{{"1", "", "95", "0"}, {"2", "", int32_t{40}, int32_t{0}}};
  // add_piece() takes an id, not an index: id 1 is backs[0]. 95 + 10 would be 105, so it stops at
  // 100, sets the flag and stores both as numbers.
  EXPECT_TRUE(collections::add_piece(Kind::BackCards, backs, 1, 10));
  EXPECT_EQ(backs[0].Qantity, StoreValue(int32_t{100}));
  EXPECT_EQ(backs[0].Unlocked, StoreValue(int32_t{1}));
  EXPECT_TRUE(collections::add_piece(Kind::BackCards, backs, 2, 5));
  EXPECT_EQ(backs[1].Qantity, StoreValue(int32_t{45}));
  EXPECT_EQ(backs[1].Unlocked, StoreValue(int32_t{0}));
  // Neither id 3 nor id 0 is in this two-entry list, so the call reports false.
  EXPECT_FALSE(collections::add_piece(Kind::BackCards, backs, 3, 5));
  EXPECT_FALSE(collections::add_piece(Kind::BackCards, backs, 0, 5));
  // The full value depends on the kind: 51 + 1 completes a pack at 52, where a card back would
  // still be locked.
  std::vector<CollectionEntry> packs{{"1", "", "51", "0"}};
  collections::add_piece(Kind::PacksOfCards, packs, 1, 1);
  EXPECT_EQ(packs[0].Qantity, StoreValue(int32_t{52}));
  EXPECT_EQ(packs[0].Unlocked, StoreValue(int32_t{1}));
}

}  // namespace
