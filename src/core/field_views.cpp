/*
 * Turns live game state into JSON that can be read by name, and lets untyped numbers be written
 * back. Each bind function stores closures in the field table that hold a reference to the bound
 * variable, so nothing is read while binding and a later read shows the value of that moment. The
 * variable must therefore outlive its table entry and stay at the same address. The record_json
 * overloads build one object per record and pass loosely typed members on to loose_json.
 */
#include "core/field_views.h"

#include <cmath>

#include "platform/lifecycle.h"

void bind_any(FieldTable& table, const std::string& name, double& field) {
  table[name] = FieldAccess{[&field] { return field_json::number(field); },
                            [&field](const nlohmann::json& j) {
                              // The Boolean case comes before the general conversion, whose result
                              // is returned unchanged as the setter's answer.
                              if (j.is_boolean()) {
                                field = j.get<bool>() ? 1 : 0;
                                return true;
                              }
                              return field_json::from(j, field);
                            }};
}

// Tests the kinds in turn and calls itself for list items and record members, so nested values
// convert at any depth; a value of no tested kind ends as null.
nlohmann::json loose_json(const StoreValue& value) {
  if (value.is_text()) return value.as_text();
  if (value.is_bool()) return value.as_bool();
  if (value.is_number()) return field_json::number(value.as_number());
  // A date becomes its getTime() number, so a reader cannot tell it from a plain number.
  if (value.is_date()) return field_json::number(value.as_date().getTime());
  if (value.is_list()) {
    nlohmann::json out = nlohmann::json::array();
    for (const StoreValue& v : value.as_list()) out.push_back(loose_json(v));
    return out;
  }
  if (value.is_record()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : value.as_record()) out[key] = loose_json(v);
    return out;
  }
  return nullptr;
}

nlohmann::json record_json(const PayTableRow& row) {
  nlohmann::json out{{"id_hand", row.id_hand}, {"name_reward", row.name_reward}, {"reward", row.reward}};
  // Without a ref_reward the key is left out, not set to null.
  if (row.ref_reward) out["ref_reward"] = *row.ref_reward;
  return out;
}

// The last two members go through loose_json, so their JSON type follows what they hold: a text
// "1" stays text and a number 1 stays a number.
nlohmann::json record_json(const CollectionEntry& entry) {
  return {{"_ID_Item", entry.ID_Item},
          {"_Item_name", entry.Item_name},
          {"_Qantity", loose_json(entry.Qantity)},
          {"_Unlocked", loose_json(entry.Unlocked)}};
}

nlohmann::json record_json(const CollectionTableRow& row) {
  return {{"ID_Item", row.ID_Item},
          {"Item_name", row.Item_name},
          {"Flag_Item_Label", row.Flag_Item_Label},
          {"Qantity", row.Qantity},
          {"Unlocked", row.Unlocked}};
}

nlohmann::json record_json(const GeneratedPlayer& player) {
  nlohmann::json out{{"_ID_Player", player.ID_Player},
                     {"_Player_name", player.Player_name},
                     {"_Link_avatar", player.Link_avatar},
                     {"_Score", player.Score}};
  // A player without a rank gets no "_Rank" key at all.
  if (player.Rank) out["_Rank"] = *player.Rank;
  return out;
}

nlohmann::json record_json(const GeneratedPlayerTableRow& row) {
  return {{"ID_Player", row.ID_Player},
          {"Player_name", row.Player_name},
          {"Flag_Item_Label", row.Flag_Item_Label},
          {"Rank", row.Rank},
          {"Score", row.Score}};
}

nlohmann::json record_json(const LeaderboardRow& row) {
  return {{"_ID_Player", row.ID_Player},
          {"_Player_name", row.Player_name},
          {"_Rank", loose_json(row.Rank)},
          {"_Score", field_json::number(row.Score)},
          {"_Link_avatar", row.Link_avatar}};
}

nlohmann::json record_json(const ShopCatalogRow& row) {
  return {{"_ID_icon", row.ID_icon}, {"_Title_item", row.Title_item}, {"_Description", row.Description},
          {"_Linkage", row.Linkage}, {"_Purchased", row.Purchased},   {"_Price", row.Price}};
}

nlohmann::json record_json(const ShopTableRow& row) {
  return {{"id_icon_IAP", row.id_icon_IAP},
          {"title_IAP_item", row.title_IAP_item},
          {"Description_IAP_item", row.Description_IAP_item},
          {"linkage", row.linkage},
          {"purchased", row.purchased},
          {"price", row.price}};
}

// The shared pointer is captured by reference, so the view follows a timer that is replaced or
// dropped; a field reset after its last tick, as OnlaunchApp_Loadbdd is, then reads as null.
void bind_timer(FieldTable& table, const std::string& name, const std::shared_ptr<Timer>& timer) {
  bind_readonly(table, name, [&timer]() -> nlohmann::json {
    if (!timer) return nullptr;
    return {{"delay", field_json::number(timer->delay)},
            {"repeatCount", timer->repeatCount},
            {"running", timer->running()},
            {"currentCount", timer->currentCount()}};
  });
}

// Takes a reference to the pointer itself, so a handle that is null at binding shows a name once a
// store is opened into it.
void bind_store(FieldTable& table, const std::string& name, Store* const& store) {
  bind_readonly(table, name, [&store]() -> nlohmann::json {
    if (!store) return nullptr;
    return store->name();
  });
}

void bind_text_format(FieldTable& table, const std::string& name, const TextFormat& format) {
  bind_readonly(table, name, [&format]() -> nlohmann::json {
    // Left is the fallback for an alignment that is neither right nor center.
    const char* align = format.align == TextFormat::Align::Right    ? "right"
                        : format.align == TextFormat::Align::Center ? "center"
                                                                    : "left";
    return {{"size", field_json::number(format.size)},
            {"bold", format.bold},
            {"align", align},
            {"letterSpacing", field_json::number(format.letterSpacing)},
            {"color", format.color}};
  });
}

void bind_application(FieldTable& table, const std::string& name, Lifecycle* const& application) {
  bind_readonly(table, name, [&application]() -> nlohmann::json {
    // Checked at each read, since the constructor registers the fields before BOOT_GAME_ROOT sets
    // the pointer.
    if (!application) return nullptr;
    return {{"active", application->active()}};
  });
}
