/*
 * Turns a set of player properties into the JSON text of one event and sends it as an HTTP GET. A
 * caller wraps its doubles with number(), passes the object to event_text() and hands the result
 * to send(), which lets build_request() add the host and key from the settings. No state is kept
 * between calls.
 */
#include "services/analytics_event.h"

#include <cmath>
#include <cstdint>

#include "core/game_root.h"
#include "core/root_guard.h"
#include "platform/services.h"

namespace analytics {

nlohmann::json number(double value) {
  // JSON has no NaN or infinity, so such a value becomes null before the integer cast below is
  // considered.
  if (!std::isfinite(value)) return nullptr;
  // Whole values inside the exactly representable range go out as integers.
  if (value == std::floor(value) && std::fabs(value) <= 9007199254740992.0) return static_cast<int64_t>(value);
  // Here 2.5 and 1e16 stay doubles, while 1500.0 has already left as 1500.
  return value;
}

std::string event_text(const GAME_ROOT& root, double now_ms, const std::string& event_type, nlohmann::json properties) {
  nlohmann::json event = nlohmann::json::object();
  event["country"] = root.GLB_Language;
  // The fraction of a millisecond is dropped so that number() writes an integer.
  event["time"] = number(std::floor(now_ms));
  event["event_type"] = event_type;
  event["user_id"] = root.GLB_User_ID;
  event["platform"] = root.GLB_OS;
  event["user_properties"] = std::move(properties);
  nlohmann::json array = nlohmann::json::array();
  array.push_back(std::move(event));
  // Invalid UTF-8 in a saved id or locale is replaced, never thrown over.
  return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool build_request(const std::string& text, HttpRequest& request) {
  const std::string host = services().settings.get("analytics_host");
  const std::string key = services().settings.get("analytics_key");
  // Without a host or key the request is left untouched and send() drops the event.
  if (host.empty() || key.empty()) return false;
  request = HttpRequest{};
  request.method = HttpRequest::Method::Get;
  request.url = "https://" + host + "/httpapi";
  request.query = {{"event", text}, {"api_key", key}};
  return true;
}

void send(GAME_ROOT& root, const std::string& text, std::function<void()> on_success) {
  if (!services().http) return;
  HttpRequest request;
  if (!build_request(text, request)) return;
  services().http->send(request,
                        while_root_lives(&root, [on_success = std::move(on_success)](const HttpResponse& answer) {
                          // A failed answer does nothing, and an empty callback is skipped.
                          if (answer.ok() && on_success) on_success();
                        }));
}

}  // namespace analytics
