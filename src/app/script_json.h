#pragma once
// Plain JSON views of the display tree, stores and recorded requests for scripted runs.
#include <nlohmann/json.hpp>

#include "platform/display.h"
#include "platform/http.h"
#include "platform/store.h"

namespace script_json {
nlohmann::json value(const StoreValue& v);
nlohmann::json store(const Store& s);
nlohmann::json tree(const DisplayObject& top);
nlohmann::json requests(const FakeHttp& http);
}  // namespace script_json
