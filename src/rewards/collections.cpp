// The three collections: card backs, table backgrounds and packs of cards. Each is built from
// its table on a first start, carried entry by entry onto a new version's table, and otherwise
// taken as stored.
#include "rewards/collections.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/stores_names.h"

namespace collections {
namespace {

// Rows in id order; the first `unlocked_rows` are complete and usable, the rest at 0 and locked.
std::vector<CollectionTableRow> table(std::initializer_list<const char*> names, int32_t unlocked_rows,
                                      const char* full) {
  // The id is the name's place in the list, counted from 1, and stored progress is matched by it.
  // A new name therefore belongs at the end; one put in the middle would hand old progress to a
  // different item.
  std::vector<CollectionTableRow> rows;
  int32_t id = 0;
  for (const char* name : names) {
    ++id;
    const bool open = id <= unlocked_rows;
    const std::string ids = std::to_string(id);
    rows.push_back({ids, name, std::string(16, '_') + "ITEM_" + ids, open ? full : "0", open ? "1" : "0"});
  }
  return rows;
}

// A finite number from a number, numeric text or a Boolean.
bool read_number(const StoreValue& value, double& out) {
  // The type is tested before the conversion. out may be overwritten even when the result is
  // false, so callers must not use it then.
  if (!(value.is_number() || value.is_text() || value.is_bool())) return false;
  out = value.as_number();
  return std::isfinite(out);
}

const CollectionTableRow* built_in_row(Kind kind, size_t index) {
  static const std::vector<CollectionTableRow> tables[] = {
      built_in_table(Kind::BackCards), built_in_table(Kind::Backgrounds), built_in_table(Kind::PacksOfCards)};
  // The cast needs the tables above to stand in the order of Kind's values, counted from 0. They
  // are built once, on the first call, so the returned pointer stays valid.
  const auto& rows = tables[static_cast<int>(kind)];
  return index < rows.size() ? &rows[index] : nullptr;
}

}  // namespace

std::vector<CollectionTableRow> built_in_table(Kind kind) {
  switch (kind) {
    case Kind::BackCards:
      return table({"Mushroom", "Dice", "Button", "Hat aces", "Bow tie", "Pencil", "Base Ball", "Comb", "Ice cream",
                    "Compas", "Spool", "Boomrang", "Lolipop fluff", "Torch Lamp", "Red Guitar"},
                   2, "100");
    case Kind::Backgrounds:
      return table({"Mushroom", "Dice", "Button", "Hat aces", "Bow tie", "Pencil"}, 1, "100");
    case Kind::PacksOfCards:
      return table({"Classic Cards", "New Art"}, 1, "52");
  }
  return {};
}

int32_t full_value(Kind kind) { return kind == Kind::PacksOfCards ? 52 : 100; }

int32_t progress(Kind kind, const std::vector<CollectionEntry>& list, size_t index) {
  double value = 0;
  // An unreadable amount falls back to the built-in row at the same index: the first card back
  // then reads as 100, the sixth as 0. Past the end of the table it is 0.
  if (index >= list.size() || !read_number(list[index].Qantity, value)) {
    const CollectionTableRow* row = built_in_row(kind, index);
    value = row ? std::stod(row->Qantity) : 0;
  }
  value = std::trunc(value);
  const double full = full_value(kind);
  // Held within range while still a double, so a huge stored number cannot overflow the cast. For
  // a card back 60.9 reads as 60, 130 as 100 and -5 as 0.
  return static_cast<int32_t>(value < 0 ? 0 : value > full ? full : value);
}

bool unlocked(Kind kind, const std::vector<CollectionEntry>& list, size_t index) {
  double flag = NAN;
  // Only an exact 0 or 1 counts as a flag; a 2 or unreadable text leaves the decision to the
  // built-in row, and an index past the table is locked.
  if (index < list.size() && read_number(list[index].Unlocked, flag) && (flag == 0 || flag == 1)) return flag == 1;
  const CollectionTableRow* row = built_in_row(kind, index);
  return row && row->Unlocked == "1";
}

std::string entry_id(const std::vector<CollectionEntry>& list, size_t index) {
  const std::string position = std::to_string(index + 1);
  // The caller gets the 1-based place in either case, so an entry whose stored id differs is still
  // shown under the id of its position.
  return index < list.size() && list[index].ID_Item == position ? list[index].ID_Item : position;
}

bool add_piece(Kind kind, std::vector<CollectionEntry>& list, int32_t id, int32_t amount) {
  // Ids count from 1, so 0, negative ids and ids past the end are refused and the list stays
  // untouched.
  if (id < 1 || static_cast<size_t>(id) > list.size()) return false;
  const size_t i = static_cast<size_t>(id) - 1;
  const int32_t full = full_value(kind);
  const int32_t sum = progress(kind, list, i) + amount;
  // A pack at 50 of 52 given 3 more sums to 53, is stored as 52 and becomes unlocked. The change
  // is made in the list only; nothing is saved here.
  const bool complete = sum >= full;
  list[i].Qantity = complete ? full : sum;
  // An entry that was already usable stays so even when its progress is not full.
  list[i].Unlocked = int32_t{complete || unlocked(kind, list, i) ? 1 : 0};
  return true;
}

std::vector<CollectionEntry>& list_of(GAME_ROOT& root, Kind kind) {
  switch (kind) {
    case Kind::BackCards:
      return root.GLB_Array_ITEMS_data;
    case Kind::Backgrounds:
      return root.GLB_Array_BACKGROUND_data;
    case Kind::PacksOfCards:
      break;
  }
  // Packs of cards leave the switch and end here, which also gives every path a reference to
  // return.
  return root.GLB_Array_PACKOFCARDS_data;
}

}  // namespace collections

namespace {

using collections::Kind;

// Amount and flag stay text here, as in the table; the readers accept numeric text as well as
// numbers.
CollectionEntry entry_from_row(const CollectionTableRow& row) {
  return {row.ID_Item, row.Item_name, row.Qantity, row.Unlocked};
}

// A stored record as an entry; anything else is an entry at its position whose values the
// readers take from the built-in table.
CollectionEntry entry_from_stored(const StoreValue& item, size_t index) {
  const StoreRecord& record = item.as_record();
  // A missing key yields an empty value, which progress and unlocked reject in favour of the
  // built-in row.
  auto field = [&record](const char* key) -> StoreValue {
    auto it = record.find(key);
    return it == record.end() ? StoreValue{} : it->second;
  };
  CollectionEntry entry{std::to_string(index + 1), "", field("_Qantity"), field("_Unlocked")};
  // Ids are compared as text, so one stored as a number is converted; without any, the position
  // set above stands.
  if (const StoreValue id = field("_ID_Item"); !id.is_null()) entry.ID_Item = id.as_text();
  if (const StoreValue name = field("_Item_name"); name.is_text()) entry.Item_name = name.as_text();
  return entry;
}

// On a new version a stored entry's progress and flag replace the table row's, each only when
// it reads as a sensible value; the name always comes from the new table.
void carry_stored(CollectionEntry& entry, const StoreList& stored) {
  // The first stored entry with the same id wins and ends the search; later duplicates are
  // ignored.
  for (size_t i = 0; i < stored.size(); ++i) {
    const CollectionEntry old = entry_from_stored(stored[i], i);
    if (old.ID_Item != entry.ID_Item) continue;
    double value = 0;
    // The value is carried as stored, not clamped: a 750 stays 750 in the list and progress cuts
    // it to the full value on reading. Booleans are not taken here, though read_number accepts
    // them.
    if ((old.Qantity.is_number() || old.Qantity.is_text()) && std::isfinite(value = old.Qantity.as_number()))
      entry.Qantity = old.Qantity;
    // A stored 0 also replaces a 1 from the new table, so an item the table opens can remain
    // locked.
    if ((old.Unlocked.is_number() || old.Unlocked.is_text()) && ((value = old.Unlocked.as_number()) == 0 || value == 1))
      entry.Unlocked = old.Unlocked;
    return;
  }
}

// What differs between the three collections, with root fields and methods as member pointers, so
// that load is written once. It is filled by position, so the order of these fields must match the
// braces in the callers.
struct Loader {
  Kind kind;
  const char* store_name;
  const char* key;
  Store* GAME_ROOT::*handle;
  std::vector<CollectionTableRow> GAME_ROOT::*working_copy;
  std::vector<CollectionTableRow> (GAME_ROOT::*built_in)();
  int32_t GAME_ROOT::*total;
  void (GAME_ROOT::*save)();
};

void load(GAME_ROOT& root, const Loader& loader) {
  Store& store = root.open_store(loader.store_name, root.*loader.handle);
  root.hold_store(loader.store_name);
  const StoreList& stored = store.get(loader.key).as_list();
  std::vector<CollectionEntry>& list = collections::list_of(root, loader.kind);
  // Emptied first, so a repeated load rebuilds the list instead of appending to it.
  list.clear();
  // A first start and a new version both begin from the built-in table; stored values are merged
  // in only when there are some. Stored entries whose id is no longer in the table are dropped.
  if (stored.empty() || root.GLB_Is_New_Version) {
    root.*loader.working_copy = (root.*loader.built_in)();
    for (const CollectionTableRow& row : root.*loader.working_copy) {
      list.push_back(entry_from_row(row));
      if (!stored.empty()) carry_stored(list.back(), stored);
    }
    (root.*loader.save)();
  } else {
    // On an ordinary start the stored list sets the length and nothing is written back; odd values
    // stay in place and are handled by the readers.
    for (size_t i = 0; i < stored.size(); ++i) list.push_back(entry_from_stored(stored[i], i));
  }
  // Counted from the finished list, so it is right for both branches.
  root.*loader.total = static_cast<int32_t>(list.size());
}

}  // namespace

std::vector<CollectionTableRow> GAME_ROOT::INIT_DATAS_ITEMS_COLLECTION() {
  return collections::built_in_table(Kind::BackCards);
}

std::vector<CollectionTableRow> GAME_ROOT::INIT_DATAS_BACKGROUND_COLLECTION() {
  return collections::built_in_table(Kind::Backgrounds);
}

std::vector<CollectionTableRow> GAME_ROOT::INIT_DATAS_PACKOFCARDS_COLLECTION() {
  std::vector<CollectionTableRow> rows = collections::built_in_table(Kind::PacksOfCards);
  // load later sets the same total from its list, so this value matters when the table is asked
  // for on its own.
  GLB_TOTAL_PACKOFCARDS_COLLECTION_amount = static_cast<int32_t>(rows.size());
  return rows;
}

void GAME_ROOT::INIT_GLB_ARRAY_ITEMS_COLLECTION_DICTIONNARY() {
  // The key names the list inside the store; changing it would make saved progress look absent and
  // start the collection again from the table.
  load(*this, {Kind::BackCards, store_names::card_backs, "Array_ITEMS_data", &GAME_ROOT::SO_ITEMS_DICTIONNARY,
               &GAME_ROOT::GLB_arr_ITEMS_Json, &GAME_ROOT::INIT_DATAS_ITEMS_COLLECTION,
               &GAME_ROOT::GLB_TOTAL_ITEMS_COLLECTION_amount, &GAME_ROOT::SO_SAVE_BACKCARD_COLLECTION_DATAS});
}

void GAME_ROOT::INIT_GLB_ARRAY_BACKGROUND_COLLECTION_DICTIONNARY() {
  load(*this,
       {Kind::Backgrounds, store_names::backgrounds, "Array_BACKGROUND_data", &GAME_ROOT::SO_BACKGROUND_DICTIONNARY,
        &GAME_ROOT::GLB_arr_BACKGROUND_Json, &GAME_ROOT::INIT_DATAS_BACKGROUND_COLLECTION,
        &GAME_ROOT::GLB_TOTAL_BACKGROUND_COLLECTION_amount, &GAME_ROOT::SO_SAVE_BACKGROUND_COLLECTION_DATAS});
}

void GAME_ROOT::INIT_GLB_ARRAY_PACKOFCARDS_COLLECTION_DICTIONNARY() {
  load(*this, {Kind::PacksOfCards, store_names::packs_of_cards, "Array_PACKOFCARDS_data",
               &GAME_ROOT::SO_PACKOFCARDS_DICTIONNARY, &GAME_ROOT::GLB_arr_PACKOFCARDS_Json,
               &GAME_ROOT::INIT_DATAS_PACKOFCARDS_COLLECTION, &GAME_ROOT::GLB_TOTAL_PACKOFCARDS_COLLECTION_amount,
               &GAME_ROOT::SO_SAVE_PACKOFCARD_COLLECTION_DATAS});
}
