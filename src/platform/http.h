#pragma once
// Asynchronous HTTP GET (with URL-encoded query variables) and HEAD, answered on the game
// thread. Tests use FakeHttp, which records requests and answers as told.
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
  enum class Method { Get, Head } method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> query;  // encoded by the client
};
struct HttpResponse {
  int status = 0;  // 0: no answer (offline, timeout, refused)
  std::string body;
  bool ok() const { return status >= 200 && status < 300; }
};

class Http {
public:
  virtual ~Http() = default;
  // Returns a request id; the callback runs later on the game thread (never inside send).
  virtual int send(const HttpRequest& request, std::function<void(const HttpResponse&)> done) = 0;
  virtual void cancel(int id) = 0;
  virtual void poll() {}
  static std::string encode_query(const std::vector<std::pair<std::string, std::string>>& query);
  static std::string url_encode(const std::string& text);
  static std::string full_url(const HttpRequest& request);
};

class FakeHttp : public Http {
public:
  struct Sent {
    HttpRequest request;
    int id;
  };
  int send(const HttpRequest& request, std::function<void(const HttpResponse&)> done) override;
  void cancel(int id) override;
  // Answers each request `answer_delay_ms` later on the game clock with `answer_status`.
  double answer_delay_ms = 50;
  int answer_status = 200;  // online: 200; offline: 0
  const std::vector<Sent>& sent() const { return sent_; }

private:
  struct Pending {
    int id;
    std::function<void(const HttpResponse&)> done;
  };
  std::vector<Sent> sent_;
  std::vector<Pending> pending_;
  int next_id_ = 1;
};
