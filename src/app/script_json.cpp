/*
 * Copies live state into JSON for the script runner to print. value and tree call themselves for
 * nested lists, records and child objects, so the depth of the output follows the data. store
 * passes its entries through value, and requests reads what the fake HTTP service recorded.
 */
#include "app/script_json.h"

#include <cmath>

#include "platform/fields.h"
#include "platform/text.h"

namespace script_json {

using json = nlohmann::json;

json value(const StoreValue& v) {
  if (auto* d = std::get_if<double>(&v.v)) return field_json::number(*d);
  if (auto* i = std::get_if<int32_t>(&v.v)) return *i;
  if (auto* b = std::get_if<bool>(&v.v)) return *b;
  if (auto* s = std::get_if<std::string>(&v.v)) return *s;
  // A date goes out as its bare time, so the output doesn't tell it from a number.
  if (auto* date = std::get_if<Date>(&v.v)) return field_json::number(date->getTime());
  if (auto* list = std::get_if<StoreList>(&v.v)) {
    json out = json::array();
    for (const StoreValue& item : *list) out.push_back(value(item));
    return out;
  }
  if (auto* record = std::get_if<StoreRecord>(&v.v)) {
    json out = json::object();
    for (const auto& [key, item] : *record) out[key] = value(item);
    return out;
  }
  // Reached when the value holds none of the types above.
  return nullptr;
}

json store(const Store& s) {
  json out = json::object();
  for (const auto& [key, item] : s.values()) out[key] = value(item);
  return out;
}

json tree(const DisplayObject& top) {
  // Positions are rounded to hundredths: 12.3456 becomes 12.35.
  json node = {{"name", top.name},
               {"class", top.class_name()},
               {"visible", top.visible},
               {"x", field_json::number(std::round(top.x * 100) / 100)},
               {"y", field_json::number(std::round(top.y * 100) / 100)}};
  // A missing alpha means 1, just as missing children mean there are none.
  if (top.alpha != 1) node["alpha"] = field_json::number(std::round(top.alpha * 1000) / 1000);
  if (auto* text = dynamic_cast<const TextField*>(&top)) node["text"] = text->text();
  json children = json::array();
  top.visit_children([&children](DisplayObject& child) { children.push_back(tree(child)); });
  if (!children.empty()) node["children"] = children;
  return node;
}

json requests(const FakeHttp& http) {
  json out = json::array();
  for (const FakeHttp::Sent& sent : http.sent()) {
    // Any method other than Head is shown as GET.
    out.push_back({{"method", sent.request.method == HttpRequest::Method::Head ? "HEAD" : "GET"},
                   {"url", Http::full_url(sent.request)}});
  }
  return out;
}

}  // namespace script_json
