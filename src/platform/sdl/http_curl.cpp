/*
 * Carries out web requests on a single thread through libcurl's multi interface. A request becomes
 * a transfer kept in a map under its id, or a failed entry when it could not be started. Network
 * work and callbacks both happen in `poll`, so requests make progress only while the frame loop
 * keeps calling it. There, ended transfers leave the map before their callbacks run.
 */
#include "platform/sdl/http_curl.h"

#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/sdl/backends.h"
#include "platform/settings.h"

namespace {

constexpr size_t max_body_bytes = 4 * 1024 * 1024;

// The function-local static runs the global set-up once, on first use, and keeps the outcome: a
// failure is not retried.
bool curl_ready() {
  static bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

}  // namespace

// `easy` has no destructor to free it, so whatever drops a Transfer must first remove the handle
// from the multi handle and clean it up.
struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::string body;
  std::function<void(const HttpResponse&)> done;
};

namespace {
// Returning a count other than `n` makes libcurl fail the transfer, so `poll` takes its error
// branch and the partial body is dropped.
size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<std::string*>(user);
  size_t n = size * count;
  if (t->size() + n > max_body_bytes) return 0;  // aborts the transfer: answered as no answer
  t->append(data, n);
  return n;
}
}  // namespace

CurlHttp::CurlHttp(CurlHttpSettings settings) : settings_(std::move(settings)) {
  if (curl_ready()) multi_ = curl_multi_init();
  if (!multi_) std::fprintf(stderr, "http: libcurl unavailable; requests get no answer\n");
}

CurlHttp::~CurlHttp() {
  // Easy handles must leave the multi handle before it is cleaned up. Callbacks still waiting are
  // dropped without being run.
  for (auto& [id, t] : transfers_) {
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
  }
  if (multi_) curl_multi_cleanup(multi_);
}

int CurlHttp::send(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
  int id = next_id_++;
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    // `done` is not run from inside `send`, even on failure; the entry waits for the next `poll`,
    // so the caller has the id first.
    failed_.emplace_back(id, std::move(done));
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->easy = easy;
  t->done = std::move(done);
  std::string url = Http::full_url(request);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // The game sends keys in its queries: never in clear, never on to another address.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings_.ca_file.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.ca_file.c_str());
    // A null path turns off libcurl's default certificate directory, which would otherwise be
    // consulted beside `ca_file`.
    curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connect_timeout_ms);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.total_timeout_ms);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (request.method == HttpRequest::Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
  // The Transfer lives on the heap, so this address stays valid when the unique_ptr moves into the
  // map.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t->body);
  // The id travels in the pointer-sized private field, and `poll` uses it to find the map entry
  // again.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<intptr_t>(id)));
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    failed_.emplace_back(id, std::move(t->done));
    return id;
  }
  transfers_[id] = std::move(t);
  return id;
}

// Drops the request without running its callback; an id that is in neither container is ignored.
void CurlHttp::cancel(int id) {
  auto found = transfers_.find(id);
  if (found != transfers_.end()) {
    curl_multi_remove_handle(multi_, found->second->easy);
    curl_easy_cleanup(found->second->easy);
    transfers_.erase(found);
  }
  std::erase_if(failed_, [id](const auto& f) { return f.first == id; });
}

void CurlHttp::poll() {
  // Finished transfers are taken out first; callbacks may send or cancel freely after.
  std::vector<std::pair<std::function<void(const HttpResponse&)>, HttpResponse>> ready;
  for (auto& [id, done] : failed_) ready.push_back({std::move(done), HttpResponse{}});
  failed_.clear();
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      int id = static_cast<int>(reinterpret_cast<intptr_t>(priv));
      auto found = transfers_.find(id);
      if (found == transfers_.end()) continue;
      HttpResponse response;
      // CURLE_OK means that an HTTP answer arrived, whatever its status: a 404 comes through here
      // with its code and body.
      if (msg->data.result == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
        response.status = static_cast<int>(code);
        response.body = std::move(found->second->body);
      } else {
        std::fprintf(stderr, "http: request failed: %s\n", curl_easy_strerror(msg->data.result));
      }
      ready.push_back({std::move(found->second->done), std::move(response)});
      // Removing the handle invalidates `msg`, so its result has to be read before this.
      curl_multi_remove_handle(multi_, found->second->easy);
      curl_easy_cleanup(found->second->easy);
      transfers_.erase(found);
    }
  }
  // `ready` is local, so a callback that sends only changes the members; a send that fails here is
  // answered by the next `poll`.
  for (auto& [done, response] : ready) {
    ++completed_;
    if (done) done(response);
  }
}

std::unique_ptr<Http> make_desktop_http(const Settings& settings) {
  CurlHttpSettings http;
  http.ca_file = settings.get("ca_file");
  return std::make_unique<CurlHttp>(http);
}
