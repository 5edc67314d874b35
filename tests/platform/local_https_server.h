#pragma once
// A small HTTPS (or plain HTTP) server on 127.0.0.1 in a thread of the test, and certificates
// made at run time, for testing the desktop HTTP client end to end without the network.
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A key and a certificate held in memory; the key is never written anywhere.
struct TestCertificate {
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> cert;
  bool ok() const { return key && cert; }
};

// A certificate authority of its own, valid for a day.
TestCertificate make_test_authority(const std::string& common_name);
// A server certificate for 127.0.0.1 and localhost, signed by `authority`.
TestCertificate make_test_server_certificate(const TestCertificate& authority);
// Writes the certificate (not the key) as PEM; false on failure.
bool write_certificate_pem(const TestCertificate& certificate, const std::string& path);

class LocalServer {
public:
  enum class Mode {
    Answer,    // reads the request and answers 200 "ok"
    Redirect,  // reads the request and answers 302 to `redirect_to`
    Silent,    // accepts the connection and never reads or answers
  };
  // `certificate` null: plain HTTP.
  LocalServer(const TestCertificate* certificate, Mode mode, std::string redirect_to = {});
  ~LocalServer();  // closes every connection and ends the thread
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool ok() const { return listen_fd_ >= 0; }
  int port() const { return port_; }
  // The heads (request line and headers) of the requests read so far.
  std::vector<std::string> requests() const;
  int connections() const;

private:
  void serve();
  void handle(int fd);

  Mode mode_;
  std::string redirect_to_;
  SSL_CTX* tls_ = nullptr;
  int listen_fd_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<int> silent_fds_;
  int connections_ = 0;
  std::thread thread_;
};

// The request target's path and its query variables in order, percent-decoded ('+' stays a
// '+'); false when an escape is malformed.
bool split_request_target(const std::string& head, std::string& path,
                          std::vector<std::pair<std::string, std::string>>& query);
