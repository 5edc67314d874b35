#pragma once
// The shared part of the analytics events: the one-element JSON array and its single GET to
// the service. Nothing is queued, logged or retried; the answer is only waited for by a callback.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/http.h"

class GAME_ROOT;

namespace analytics {

// A number as the service reads it: whole values without fraction or exponent, others as
// the shortest text that reads back the same, a missing (non-finite) value as null.
nlohmann::json number(double value);

// The event text: [{country, time, event_type, user_id, platform, user_properties}].
std::string event_text(const GAME_ROOT& root, double now_ms, const std::string& event_type, nlohmann::json properties);

// The request of an event, or none when the host or key setting is empty.
bool build_request(const std::string& text, HttpRequest& request);

// Sends the event at once; `on_success` runs on a 2xx answer while `root` lives.
void send(GAME_ROOT& root, const std::string& text, std::function<void()> on_success = {});

}  // namespace analytics
