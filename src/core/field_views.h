#pragma once
// Bindings of GAME_ROOT fields that bind_field does not cover: untyped numbers, and
// read-only JSON views of records, display objects, timers, stores and text formats.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/display.h"
#include "platform/fields.h"
#include "platform/scheduler.h"
#include "platform/store.h"
#include "platform/text.h"

class GAME_ROOT;
class Lifecycle;

// An untyped field held as a number: reads as a number (NaN as null) and accepts a number,
// null (NaN) or a Boolean (1 or 0).
void bind_any(FieldTable& table, const std::string& name, double& field);

// A loosely typed record value as plain JSON.
nlohmann::json loose_json(const StoreValue& value);

// Records as objects under their store key names ("_ID_Item", ...).
nlohmann::json record_json(const PayTableRow& row);
nlohmann::json record_json(const CollectionEntry& entry);
nlohmann::json record_json(const CollectionTableRow& row);
nlohmann::json record_json(const GeneratedPlayer& player);
nlohmann::json record_json(const GeneratedPlayerTableRow& row);
nlohmann::json record_json(const LeaderboardRow& row);
nlohmann::json record_json(const ShopCatalogRow& row);
nlohmann::json record_json(const ShopTableRow& row);

template <class Record>
void bind_records(FieldTable& table, const std::string& name, const std::vector<Record>& list) {
  bind_readonly(table, name, [&list] {
    nlohmann::json out = nlohmann::json::array();
    for (const Record& r : list) out.push_back(record_json(r));
    return out;
  });
}

// A display object as its name, or null when absent.
template <class T>
void bind_object(FieldTable& table, const std::string& name, const std::shared_ptr<T>& object) {
  bind_readonly(table, name, [&object]() -> nlohmann::json {
    if (!object) return nullptr;
    return object->name;
  });
}

// A timer as {"delay", "repeatCount", "running", "currentCount"}, or null.
void bind_timer(FieldTable& table, const std::string& name, const std::shared_ptr<Timer>& timer);
// A store handle as the store's name, or null.
void bind_store(FieldTable& table, const std::string& name, Store* const& store);
// A text format as {"size", "bold", "align", "letterSpacing", "color"}.
void bind_text_format(FieldTable& table, const std::string& name, const TextFormat& format);
// The application object as {"active"}, or null before boot.
void bind_application(FieldTable& table, const std::string& name, Lifecycle* const& application);

// Binds the fields of the lobby, rewards, modes and services (called by register_fields).
void register_mode_and_service_fields(GAME_ROOT& root);
