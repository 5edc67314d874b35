// Which stores this run holds: read, or written whole, since the start. A deactivate saves only
// those, so fields that still hold their start values never overwrite a store nobody read.
#include <algorithm>

#include "core/game_root.h"
#include "platform/services.h"

Store& GAME_ROOT::open_store(const std::string& name, Store*& handle) {
  handle = &services().stores->open(name);
  return *handle;
}

void GAME_ROOT::hold_store(const std::string& name) {
  if (std::find(stores_in_hand.begin(), stores_in_hand.end(), name) == stores_in_hand.end())
    stores_in_hand.push_back(name);
}

void GAME_ROOT::rewrite_store(const std::string& name, Store*& handle, const std::function<void(Store&)>& fill) {
  Store& store = open_store(name, handle);
  store.clear();
  fill(store);
  store.flush();
  hold_store(name);
}

// A store with nothing in it has nothing to lose, so it may be written without being read.
bool GAME_ROOT::store_in_hand(const std::string& name) {
  if (std::find(stores_in_hand.begin(), stores_in_hand.end(), name) != stores_in_hand.end()) return true;
  return services().stores->open(name).values().empty();
}
