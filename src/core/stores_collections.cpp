// The savers of the three collection stores: each writes its whole list under one key.
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/stores_names.h"

namespace {

StoreValue collection_value(const std::vector<CollectionEntry>& list) {
  StoreList records;
  records.reserve(list.size());
  for (const CollectionEntry& entry : list)
    records.emplace_back(StoreRecord{{"_ID_Item", entry.ID_Item},
                                     {"_Item_name", entry.Item_name},
                                     {"_Qantity", entry.Qantity},
                                     {"_Unlocked", entry.Unlocked}});
  return records;
}

// A list that start-up loaded or built is never empty; an empty one was never loaded this run,
// and writing it would wipe the collection on the device.
void save_collection(const std::string& name, const char* key, const std::vector<CollectionEntry>& list, Store*& handle,
                     GAME_ROOT& root) {
  if (list.empty()) return;
  root.rewrite_store(name, handle, [&](Store& store) { store.set(key, collection_value(list)); });
}

}  // namespace

void GAME_ROOT::SO_SAVE_BACKCARD_COLLECTION_DATAS() {
  save_collection(store_names::card_backs, "Array_ITEMS_data", GLB_Array_ITEMS_data, SO_ITEMS_DICTIONNARY, *this);
}

void GAME_ROOT::SO_SAVE_BACKGROUND_COLLECTION_DATAS() {
  save_collection(store_names::backgrounds, "Array_BACKGROUND_data", GLB_Array_BACKGROUND_data,
                  SO_BACKGROUND_DICTIONNARY, *this);
}

void GAME_ROOT::SO_SAVE_PACKOFCARD_COLLECTION_DATAS() {
  save_collection(store_names::packs_of_cards, "Array_PACKOFCARDS_data", GLB_Array_PACKOFCARDS_data,
                  SO_PACKOFCARDS_DICTIONNARY, *this);
}
