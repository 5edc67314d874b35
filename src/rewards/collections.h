#pragma once
// The three collections (card backs, table backgrounds, packs of cards): their built-in tables,
// the readers of an entry's progress and unlock flag, and a piece added by a reward.
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

class GAME_ROOT;

namespace collections {

enum class Kind { BackCards, Backgrounds, PacksOfCards };

// A fresh copy of the collection's built-in table, rows in id order.
std::vector<CollectionTableRow> built_in_table(Kind kind);
// 100 (percent) for card backs and backgrounds, 52 (cards) for packs of cards.
int32_t full_value(Kind kind);

// The entry's progress as a whole number from 0 to the full value. A stored value that is not
// a number, or an entry with no row in the built-in table, reads as the table's value (0 past
// the table); fractions are cut and values out of range held within it.
int32_t progress(Kind kind, const std::vector<CollectionEntry>& list, size_t index);
// True when the entry's flag is 1 (text or number). A flag other than 0 or 1 reads as the
// built-in table's flag (locked past the table).
bool unlocked(Kind kind, const std::vector<CollectionEntry>& list, size_t index);
// The entry's id as shown and used in symbol names: its stored id, else its position + 1.
std::string entry_id(const std::vector<CollectionEntry>& list, size_t index);

// Adds `amount` to the entry with 1-based id `id`; at the full value or more it holds the full
// value and becomes usable. Both fields are written back as numbers. False when no entry has
// that position.
bool add_piece(Kind kind, std::vector<CollectionEntry>& list, int32_t id, int32_t amount);

// The list of the collection on the root.
std::vector<CollectionEntry>& list_of(GAME_ROOT& root, Kind kind);

}  // namespace collections
