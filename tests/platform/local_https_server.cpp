/*
 * Runs a one-thread HTTP or HTTPS server on a free loopback port and makes the certificates it
 * needs in memory. An authority is made first, then a server certificate signed by it, which the
 * server loads into its TLS context. The constructor starts the thread last; the thread accepts
 * one connection at a time, records the request head and sends a fixed answer chosen by the mode.
 * The request list and the connection count are shared with the test under a mutex. A byte written
 * to a pipe ends the thread, and the descriptors are closed after it has been joined.
 */
#include "local_https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Builds one extension from OpenSSL's configuration text. The context carries both certificates
// because some values are computed from them: "hash" from the subject's public key, "keyid" from
// the issuer's key identifier.
bool add_extension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  const bool ok = X509_add_ext(cert, ext, -1) == 1;
  // X509_add_ext stores a copy, so the extension is freed here whether or not adding it worked.
  X509_EXTENSION_free(ext);
  return ok;
}

// Makes a P-256 key and a certificate for it. With a null issuer the certificate names itself as
// issuer and signs itself with its own key, which makes it an authority; otherwise the issuer's
// name and key are used. A failure to create, extend or sign returns an empty pair, for which ok()
// is false.
TestCertificate make_certificate(const std::string& common_name, const TestCertificate* issuer) {
  static long serial = 1;
  TestCertificate out;
  out.key.reset(EVP_EC_gen("P-256"), EVP_PKEY_free);
  out.cert.reset(X509_new(), X509_free);
  if (!out.key || !out.cert) return {};
  X509* cert = out.cert.get();
  X509* issuer_cert = issuer ? issuer->cert.get() : cert;
  EVP_PKEY* signing_key = issuer ? issuer->key.get() : out.key.get();
  // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert, 2);
  // The counter is shared by all certificates of the process, so two from the same authority
  // differ in serial number.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
  // Validity starts an hour in the past, so a small clock difference does not make the certificate
  // "not yet valid".
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  // The public key has to be in place before the extensions, since the subject key identifier is a
  // hash of it.
  X509_set_pubkey(cert, out.key.get());
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name.c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert, X509_get_subject_name(issuer_cert));
  // The authority gets this identifier too: the authority key identifier of a server certificate
  // is copied from it.
  bool ok = add_extension(cert, issuer_cert, NID_subject_key_identifier, "hash");
  if (issuer) {
    // A client that connects by address compares it with the IP entry of the alternative names, so
    // the common name alone would not be enough.
    ok = ok && add_extension(cert, issuer_cert, NID_basic_constraints, "critical,CA:FALSE") &&
         add_extension(cert, issuer_cert, NID_key_usage, "critical,digitalSignature") &&
         add_extension(cert, issuer_cert, NID_ext_key_usage, "serverAuth") &&
         add_extension(cert, issuer_cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
         add_extension(cert, issuer_cert, NID_authority_key_identifier, "keyid:always");
  } else {
    ok = ok && add_extension(cert, issuer_cert, NID_basic_constraints, "critical,CA:TRUE") &&
         add_extension(cert, issuer_cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  // Signing comes last because the signature covers every field and extension set above.
  if (!ok || X509_sign(cert, signing_key, EVP_sha256()) == 0) return {};
  return out;
}

// Returns 0 to 15 for a hexadecimal digit of either case and -1 for any other character.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns each %XX into one byte and copies the rest, so "a%2Fb" becomes "a/b". On false, `out`
// holds what was decoded up to the bad escape.
bool percent_decode(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: "%4" has size 2, so 0 + 2 >= 2 fails, while "%41" has size 3 and
    // passes.
    if (i + 2 >= text.size()) return false;
    const int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

}  // namespace

TestCertificate make_test_authority(const std::string& common_name) { return make_certificate(common_name, nullptr); }

TestCertificate make_test_server_certificate(const TestCertificate& authority) {
  if (!authority.ok()) return {};
  return make_certificate("127.0.0.1", &authority);
}

bool write_certificate_pem(const TestCertificate& certificate, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  const bool ok = PEM_write_X509(file, certificate.cert.get()) == 1;
  // The file is closed even when writing the PEM failed, and a failing close counts as failure
  // because buffered data may reach the disk only then.
  return std::fclose(file) == 0 && ok;
}

// Each early return leaves listen_fd_ at -1, so ok() is false and no thread runs; the destructor
// then frees whatever was already made.
LocalServer::LocalServer(const TestCertificate* certificate, Mode mode, std::string redirect_to)
    : mode_(mode), redirect_to_(std::move(redirect_to)) {
  if (certificate) {
    tls_ = SSL_CTX_new(TLS_server_method());
    if (!tls_ || SSL_CTX_use_certificate(tls_, certificate->cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(tls_, certificate->key.get()) != 1)
      return;
  }
  if (pipe(wake_) != 0) return;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t length = sizeof address;
  // getsockname reads back the port the system picked for port 0.
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) close(fd);
    return;
  }
  port_ = ntohs(address.sin_port);
  listen_fd_ = fd;
  // Everything the thread reads is set before this point, so it needs no lock for the mode, the
  // port or the TLS context.
  thread_ = std::thread([this] { serve(); });
}

LocalServer::~LocalServer() {
  // The thread waits in poll without a time limit, so the byte in the pipe is what wakes it. If it
  // is busy with a client, it sees the byte on its next round.
  if (thread_.joinable()) {
    const char stop = 's';
    if (write(wake_[1], &stop, 1) != 1) std::perror("wake");
    thread_.join();
  }
  // The thread has ended by now, so the list is read without the mutex.
  for (int fd : silent_fds_) close(fd);
  for (int fd : {listen_fd_, wake_[0], wake_[1]})
    if (fd >= 0) close(fd);
  if (tls_) SSL_CTX_free(tls_);
}

std::vector<std::string> LocalServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

int LocalServer::connections() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_;
}

void LocalServer::serve() {
  for (;;) {
    pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    // Checked before the listening socket, so a stop request wins over a connection that arrives
    // at the same time.
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++connections_;
      if (mode_ == Mode::Silent) {
        // The descriptor is kept open, so the client sees an established connection with no answer
        // until the server is destroyed.
        silent_fds_.push_back(fd);
        continue;
      }
    }
    handle(fd);
    close(fd);
  }
}

// Reads one request head and answers it. A client that stalls is dropped after a few seconds,
// so the thread can never hang on one.
void LocalServer::handle(int fd) {
  timeval limit{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  SSL* ssl = nullptr;
  if (tls_) {
    ssl = SSL_new(tls_);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {
      // SSL_set_fd does not hand over the socket: freeing the session leaves `fd` open for serve()
      // to close.
      SSL_free(ssl);
      return;
    }
  }
  auto receive = [&](char* buffer, int size) {
    return ssl ? SSL_read(ssl, buffer, size) : static_cast<int>(recv(fd, buffer, size, 0));
  };
  auto transmit = [&](const std::string& text) {
    if (ssl)
      SSL_write(ssl, text.data(), static_cast<int>(text.size()));
    else
      send(fd, text.data(), text.size(), MSG_NOSIGNAL);
  };
  std::string head;
  char buffer[4096];
  // The whole head is searched after each read because the blank line may be split between two
  // reads. The size limit ends the loop for a client that never sends one.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const int n = receive(buffer, sizeof buffer);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  const size_t end = head.find("\r\n\r\n");
  if (end != std::string::npos) {
    // Cuts off the blank line and anything of a body that came in with it.
    head.resize(end);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the answer is sent, so a client that has its answer will find its request
      // in requests().
      requests_.push_back(head);
    }
    if (mode_ == Mode::Redirect)
      transmit("HTTP/1.1 302 Found\r\nLocation: " + redirect_to_ +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    else
      transmit("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  }
  if (ssl) {
    // Sends the TLS close notice, so the client can tell an orderly end from a cut connection.
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }
}

// Takes the text between the first two spaces of the head as the target. "GET /p?a=1&b=%20
// HTTP/1.1" gives path "/p" and the pairs ("a", "1") and ("b", " "). The path itself is left
// undecoded, and a target without '?' succeeds with an empty query.
bool split_request_target(const std::string& head, std::string& path,
                          std::vector<std::pair<std::string, std::string>>& query) {
  query.clear();
  const size_t start = head.find(' ');
  const size_t stop = head.find(' ', start + 1);
  if (start == std::string::npos || stop == std::string::npos) return false;
  const std::string target = head.substr(start + 1, stop - start - 1);
  const size_t mark = target.find('?');
  path = target.substr(0, mark);
  if (mark == std::string::npos) return true;
  const std::string text = target.substr(mark + 1);
  size_t from = 0;
  // `<=` lets an empty last piece be looked at as well. After the final pair `from` is size + 1,
  // which ends the loop.
  while (from <= text.size()) {
    size_t amp = text.find('&', from);
    if (amp == std::string::npos) amp = text.size();
    const std::string pair = text.substr(from, amp - from);
    const size_t equals = pair.find('=');
    std::string key, value;
    // A piece without '=' is refused too, so "a=1&" and a bare "?" return false; pairs read before
    // it stay in `query`.
    if (equals == std::string::npos || !percent_decode(pair.substr(0, equals), key) ||
        !percent_decode(pair.substr(equals + 1), value))
      return false;
    query.emplace_back(key, value);
    from = amp + 1;
  }
  return true;
}
