/*
 * Builds request addresses and provides an HTTP client that answers from the scheduler instead of
 * a network. A sent request waits in pending_ until its delayed call or cancel() removes it, while
 * sent_ keeps the full record.
 */
#include "platform/http.h"

#include "platform/files.h"
#include "platform/services.h"

// A space becomes %20, not "+".
std::string Http::url_encode(const std::string& text) { return percent_encode(text, "-._~"); }

std::string Http::encode_query(const std::vector<std::pair<std::string, std::string>>& query) {
  std::string out;
  for (const auto& [key, value] : query) {
    if (!out.empty()) out += '&';
    out += url_encode(key) + "=" + url_encode(value);
  }
  return out;
}

// The query goes before any "#fragment", after "?" or "&" as the address already has.
std::string Http::full_url(const HttpRequest& request) {
  if (request.query.empty()) return request.url;
  size_t hash = request.url.find('#');
  // With y=2 to add, "a?x=1#top" becomes "a?x=1&y=2#top".
  std::string base = request.url.substr(0, hash);
  std::string fragment = hash == std::string::npos ? "" : request.url.substr(hash);
  char last = base.empty() ? '\0' : base.back();
  if (base.find('?') == std::string::npos)
    base += '?';
  else if (last != '?' && last != '&')
    base += '&';
  return base + encode_query(request.query) + fragment;
}

int FakeHttp::send(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
  const int id = next_id_++;
  sent_.push_back({request, id});
  pending_.push_back({id, std::move(done)});
  // The network state at sending decides the answer.
  const int status = answer_status;
  // The entry is looked up again by id when the delay ends, so a cancelled request finds nothing
  // and stays silent. The call captures this, so the client must outlive it.
  services().scheduler.delayed_call(answer_delay_ms / 1000.0, [this, id, status] {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->id != id) continue;
      // Moved out and erased first, because the callback may call send() or cancel(), which change
      // pending_.
      std::function<void(const HttpResponse&)> callback = std::move(it->done);
      pending_.erase(it);
      HttpResponse response;
      response.status = status;
      if (callback) callback(response);
      return;
    }
  });
  return id;
}

void FakeHttp::cancel(int id) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->id == id) {
      pending_.erase(it);
      return;
    }
  }
}
