#pragma once
// HTTP through libcurl's multi interface: transfers advance when the frame loop polls, and
// their callbacks run there, on the game thread. URLs are never logged (they may hold keys).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

// The client's settings: the game takes `ca_file` from settings.json (empty: the system's
// certificate store); tests may also shorten the time limits.
struct CurlHttpSettings {
  std::string ca_file;  // non-empty: the only certificates trusted, in place of the system store
  long connect_timeout_ms = 10000;
  long total_timeout_ms = 20000;  // a transfer ends by then, answered or not
};

// Only https:// addresses, certificates and host names verified, redirects never followed.
class CurlHttp : public Http {
public:
  explicit CurlHttp(CurlHttpSettings settings = {});
  ~CurlHttp() override;
  int send(const HttpRequest& request, std::function<void(const HttpResponse&)> done) override;
  void cancel(int id) override;
  void poll() override;
  // Transfers in flight (the loop polls often while there are any).
  bool busy() const { return !transfers_.empty() || !failed_.empty(); }
  // Callbacks run so far (the loop redraws after any).
  uint64_t completed() const { return completed_; }

private:
  struct Transfer;
  CurlHttpSettings settings_;
  void* multi_ = nullptr;  // CURLM*
  std::map<int, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<int, std::function<void(const HttpResponse&)>>> failed_;
  int next_id_ = 1;
  uint64_t completed_ = 0;
};
