#pragma once
// The coin packs of the shop as plain data: the built-in table, the catalogue built from it
// (keeping the stored purchase marks by product id on a new version) and what a pack pays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

namespace shop {

// The six built-in coin packs, in shop order.
std::vector<ShopTableRow> built_in_table();
// The catalogue rows of `table`, field by field.
std::vector<ShopCatalogRow> catalogue_from(const std::vector<ShopTableRow>& table);
// `table` with each row's purchase mark taken from the first stored row of the same product id;
// stored rows of other ids are dropped.
std::vector<ShopTableRow> merge_purchase_marks(std::vector<ShopTableRow> table,
                                               const std::vector<ShopCatalogRow>& stored);
// The hundredths a coin pack adds to the cash, from the built-in table; none for other ids.
std::optional<int64_t> coin_pack_amount(const std::string& product_id);
bool is_coin_pack(const std::string& product_id);

}  // namespace shop
