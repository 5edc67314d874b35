#pragma once
// Records that GAME_ROOT keeps in its lists. Members drop the leading underscore of their
// store keys ("_ID_Item" -> ID_Item). A value that is a text in the built-in tables and may
// become a number once the game writes it is held as a StoreValue, read loosely.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/pay_tables.h"
#include "platform/store.h"

// One row of the current pay table; every value is a decimal text.
using PayTableRow = engine::PayTableRow;

// One item of a collection (card backs, table backgrounds, packs of cards).
struct CollectionEntry {
  std::string ID_Item;  // "1".."n", its 1-based position
  std::string Item_name;
  StoreValue Qantity;   // progress; text from the table, number after a reward
  StoreValue Unlocked;  // 1 usable, 0 locked; text or number
};

// A row of a built-in collection table; all texts.
struct CollectionTableRow {
  std::string ID_Item;
  std::string Item_name;
  std::string Flag_Item_Label;
  std::string Qantity;
  std::string Unlocked;
};

// A generated tournament opponent.
struct GeneratedPlayer {
  std::string ID_Player;  // "1".."200"
  std::string Player_name;
  std::string Link_avatar;
  int32_t Score = 0;
  std::optional<std::string> Rank;  // only on records rebuilt by a new-version merge
};

// A row of the built-in table of generated players; all texts.
struct GeneratedPlayerTableRow {
  std::string ID_Player;
  std::string Player_name;
  std::string Flag_Item_Label;
  std::string Rank;
  std::string Score;
};

// A ranked leaderboard row: a copy of a generated player, or the player ("0").
struct LeaderboardRow {
  std::string ID_Player;
  std::string Player_name;
  StoreValue Rank;  // "0" when made, the 1-based position after the sort
  double Score = 0;
  std::string Link_avatar;
};

// One coin pack of the shop catalogue; all texts.
struct ShopCatalogRow {
  std::string ID_icon;  // the product id
  std::string Title_item;
  std::string Description;
  std::string Linkage;
  std::string Purchased;
  std::string Price;
};

// A row of the built-in shop catalogue, under its own key names; all texts.
struct ShopTableRow {
  std::string id_icon_IAP;
  std::string title_IAP_item;
  std::string Description_IAP_item;
  std::string linkage;
  std::string purchased;
  std::string price;
};
