// The shop catalogue: the built-in table, its store "ARRAY_IAP_DICTIONNARY" and the lookup.
#include "services/shop_catalogue.h"

#include <string>

#include "core/game_root.h"

namespace {

constexpr char catalogue_store[] = "ARRAY_IAP_DICTIONNARY";
constexpr char catalogue_key[] = "Array_IAP_data";
// A text of exactly 256 bytes is kept; one of 257 reads as empty.
constexpr size_t longest_stored_text = 256;

// amount and hundredths hold the same number, once as text to show and once as the integer paid,
// so they must be changed together.
struct Pack {
  const char* id;
  const char* amount;
  const char* description;
  const char* linkage;
  int64_t hundredths;
};

const Pack packs[] = {
    {"id_iap_value1", "5400000", "500% Bonus !", "iap_icon_value_1", 5400000},
    {"id_iap_value2", "1500000", "400% Bonus !", "iap_icon_value_2", 1500000},
    {"id_iap_value33", "360000", "150% Bonus !", "iap_icon_value_3", 360000},
    {"id_iap_value4", "135000", "75% Bonus !", "iap_icon_value_4", 135000},
    {"id_iap_value5", "55000", "50% Bonus !", "iap_icon_value_5", 55000},
    {"id_iap_value6", "14000", "", "iap_icon_value_6", 14000},
};

// A stored field as text; anything else (or an absurdly long text) reads as empty.
std::string text_field(const StoreRecord& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->second.is_text()) return {};
  std::string text = it->second.as_text();
  return text.size() <= longest_stored_text ? text : std::string();
}

// Records without fields are skipped. A record that lacks one field still makes a row, with that
// text empty, so a damaged entry does not drop its neighbours.
std::vector<ShopCatalogRow> read_stored(const StoreValue& value) {
  std::vector<ShopCatalogRow> rows;
  for (const StoreValue& item : value.as_list()) {
    const StoreRecord& r = item.as_record();
    if (r.empty()) continue;
    rows.push_back({text_field(r, "_ID_icon"), text_field(r, "_Title_item"), text_field(r, "_Description"),
                    text_field(r, "_Linkage"), text_field(r, "_Purchased"), text_field(r, "_Price")});
  }
  return rows;
}

// The keys must match those in read_stored(), or the next start reads the fields back as empty.
StoreValue to_stored(const std::vector<ShopCatalogRow>& rows) {
  StoreList list;
  for (const ShopCatalogRow& row : rows) {
    StoreRecord record;
    record["_ID_icon"] = StoreValue(row.ID_icon);
    record["_Title_item"] = StoreValue(row.Title_item);
    record["_Description"] = StoreValue(row.Description);
    record["_Linkage"] = StoreValue(row.Linkage);
    record["_Purchased"] = StoreValue(row.Purchased);
    record["_Price"] = StoreValue(row.Price);
    list.emplace_back(std::move(record));
  }
  return StoreValue(std::move(list));
}

}  // namespace

namespace shop {

std::vector<ShopTableRow> built_in_table() {
  std::vector<ShopTableRow> table;
  // Every row starts with the purchase mark "0"; merge_purchase_marks() may replace it later.
  for (const Pack& p : packs) table.push_back({p.id, p.amount, p.description, p.linkage, "0", "buy"});
  return table;
}

std::vector<ShopCatalogRow> catalogue_from(const std::vector<ShopTableRow>& table) {
  std::vector<ShopCatalogRow> rows;
  for (const ShopTableRow& t : table)
    rows.push_back({t.id_icon_IAP, t.title_IAP_item, t.Description_IAP_item, t.linkage, t.purchased, t.price});
  return rows;
}

// Only the mark moves over; texts and icons stay those of `table`. If the stored row for
// id_iap_value6 has the mark "1", that pack gets "1", while a pack with no stored row keeps its
// "0".
std::vector<ShopTableRow> merge_purchase_marks(std::vector<ShopTableRow> table,
                                               const std::vector<ShopCatalogRow>& stored) {
  for (ShopTableRow& t : table)
    for (const ShopCatalogRow& s : stored)
      if (s.ID_icon == t.id_icon_IAP) {
        t.purchased = s.Purchased;
        break;
      }
  return table;
}

// grant_coin_pack() dereferences this result without a check, which holds because its ids come
// from the same packs array.
std::optional<int64_t> coin_pack_amount(const std::string& product_id) {
  for (const Pack& p : packs)
    if (product_id == p.id) return p.hundredths;
  return std::nullopt;
}

bool is_coin_pack(const std::string& product_id) { return coin_pack_amount(product_id).has_value(); }

}  // namespace shop

std::vector<ShopTableRow> GAME_ROOT::INIT_DATAS_IAP() const { return shop::built_in_table(); }

// The stored catalogue is taken as it is; a missing or empty one, or any on a new version, is
// rebuilt from the built-in table and written back whole.
void GAME_ROOT::INIT_GLB_ARRAY_IAP_DICTIONNARY() {
  GLB_Array_IAP_data.clear();
  Store& store = open_store(catalogue_store, SO_IAP_DICTIONNARY);
  // Read before the store is cleared below, since the old purchase marks exist nowhere else at
  // this point.
  std::vector<ShopCatalogRow> stored = read_stored(store.get(catalogue_key));
  // On the same version with rows stored, this path returns without touching
  // GLB_arr_IAP_start_Json or writing the store.
  if (!stored.empty() && !GLB_Is_New_Version) {
    GLB_Array_IAP_data = std::move(stored);
    return;
  }
  GLB_arr_IAP_start_Json = INIT_DATAS_IAP();
  // With nothing stored the merge changes nothing, so a first start on a new version gets the
  // plain built-in table.
  if (GLB_Is_New_Version) GLB_arr_IAP_start_Json = shop::merge_purchase_marks(GLB_arr_IAP_start_Json, stored);
  GLB_Array_IAP_data = shop::catalogue_from(GLB_arr_IAP_start_Json);
  // Clearing first removes any other keys in the store, so after the flush it holds the new
  // catalogue alone.
  store.clear();
  store.set(catalogue_key, to_stored(GLB_Array_IAP_data));
  store.flush();
}

// Gives the position in the catalogue in use, which may come from the store, unlike
// coin_pack_amount(), which reads the built-in packs. The first of duplicate ids wins, and an
// unknown id gives -1, so check before indexing.
int32_t GAME_ROOT::Find_matching_IAP_ID(const std::string& product_id) const {
  for (size_t i = 0; i < GLB_Array_IAP_data.size(); ++i)
    if (GLB_Array_IAP_data[i].ID_icon == product_id) return static_cast<int32_t>(i);
  return -1;
}
