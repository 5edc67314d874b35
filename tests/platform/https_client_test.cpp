// The desktop HTTP client end to end against servers on 127.0.0.1 in the test process, with
// certificates made at run time and trusted by this client only.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "../support/temp_folder.h"
#include "core/game_root.h"
#include "local_https_server.h"
#include "platform/sdl/backends.h"
#include "platform/sdl/http_curl.h"
#include "platform/services.h"
#include "services/analytics_event.h"

namespace {

class HttpsClientTest : public ::testing::Test {
protected:
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test process
    folder = make_temp_folder("vp_https");
    ASSERT_FALSE(folder.empty());
    install_headless_services(folder, 1767225600000.0);
    authority = make_test_authority("Video Poker test authority");
    certificate = make_test_server_certificate(authority);
    ASSERT_TRUE(certificate.ok());
    ca_file = folder + "/authority.pem";
    ASSERT_TRUE(write_certificate_pem(authority, ca_file));
  }
  void TearDown() override {
    reset_services();
    std::filesystem::remove_all(folder);
  }

  // The game's client, trusting the test authority only.
  CurlHttp& install_client(long total_timeout_ms = 20000) {
    CurlHttpSettings settings;
    settings.ca_file = ca_file;
    settings.total_timeout_ms = total_timeout_ms;
    services().http = std::make_unique<CurlHttp>(settings);
    return static_cast<CurlHttp&>(*services().http);
  }

  // Polls the client as the frame loop does until `done`; the bound only keeps a broken
  // client from hanging the suite.
  template <class Done>
  bool poll_until(Done done) {
    for (int i = 0; i < 3000; ++i) {
      services().http->poll();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  int send(const std::string& url, HttpResponse& answer, bool& answered) {
    HttpRequest request;
    request.url = url;
    return services().http->send(request, [&](const HttpResponse& r) {
      answer = r;
      answered = true;
    });
  }

  static std::string address(const LocalServer& server, const std::string& scheme = "https") {
    return scheme + "://127.0.0.1:" + std::to_string(server.port()) + "/httpapi";
  }

  std::string folder, ca_file;
  TestCertificate authority, certificate;
};

TEST_F(HttpsClientTest, AnAnalyticsEventArrivesWithExactlyItsEventAndKey) {
  LocalServer server(&certificate, LocalServer::Mode::Answer);
  ASSERT_TRUE(server.ok());
  install_client();
  const std::string key = "k&y+#=1 \"x\"%";
  services().settings.set("analytics_host", "127.0.0.1:" + std::to_string(server.port()));
  services().settings.set("analytics_key", key);
  auto root = std::make_shared<GAME_ROOT>();
  const std::string text =
      analytics::event_text(*root, 1767225600000.0, "game \"start\" & more", {{"note", "a+b #1 Zoë"}});
  ASSERT_NE(text.find('"'), std::string::npos);

  bool succeeded = false;
  analytics::send(*root, text, [&] { succeeded = true; });
  ASSERT_TRUE(poll_until([&] { return succeeded; }));

  const std::vector<std::string> requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind("GET ", 0), 0u) << requests[0];
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;
  ASSERT_TRUE(split_request_target(requests[0], path, query)) << requests[0];
  EXPECT_EQ(path, "/httpapi");
  const std::vector<std::pair<std::string, std::string>> sent = {{"event", text}, {"api_key", key}};
  EXPECT_EQ(query, sent);
  // No header of the game's own.
  std::string head = requests[0];
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(head.find("\nuser-agent:"), std::string::npos) << requests[0];
  EXPECT_EQ(head.find("\naccept-encoding:"), std::string::npos) << requests[0];
}

// The certificates named by "ca_file" in settings.json are the ones trusted; without it the
// system's store does not know the test authority.
TEST_F(HttpsClientTest, TheCaFileSettingNamesTheTrustedCertificates) {
  LocalServer server(&certificate, LocalServer::Mode::Answer);
  ASSERT_TRUE(server.ok());
  ASSERT_TRUE(services().files->write_text("settings.json", nlohmann::json{{"ca_file", ca_file}}.dump()));
  Settings settings;
  settings.load_file(folder + "/settings.json");
  for (bool with_file : {true, false}) {
    services().http = make_desktop_http(with_file ? settings : Settings{});
    HttpResponse answer;
    answer.status = -1;
    bool answered = false;
    send(address(server), answer, answered);
    ASSERT_TRUE(poll_until([&] { return answered; }));
    EXPECT_EQ(answer.status, with_file ? 200 : 0) << with_file;
  }
}

TEST_F(HttpsClientTest, AnUntrustedServerGetsNoRequestAndTheGameNoSuccess) {
  // A server certificate from an authority the client does not trust.
  TestCertificate stranger = make_test_server_certificate(make_test_authority("Someone else"));
  ASSERT_TRUE(stranger.ok());
  LocalServer untrusted(&stranger, LocalServer::Mode::Answer);
  ASSERT_TRUE(untrusted.ok());
  CurlHttp& http = install_client();
  HttpResponse answer;
  answer.status = -1;
  bool answered = false;
  send(address(untrusted), answer, answered);
  services().settings.set("analytics_host", "127.0.0.1:" + std::to_string(untrusted.port()));
  services().settings.set("analytics_key", "key");
  auto root = std::make_shared<GAME_ROOT>();
  bool succeeded = false;
  analytics::send(*root, "[]", [&] { succeeded = true; });
  ASSERT_TRUE(poll_until([&] { return answered && !http.busy(); }));
  EXPECT_EQ(answer.status, 0);  // reported as no answer
  EXPECT_TRUE(answer.body.empty());
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(untrusted.connections(), 2);  // both reached the server and stopped at its certificate
  EXPECT_TRUE(untrusted.requests().empty());
}

TEST_F(HttpsClientTest, PlainHttpIsRefusedBeforeConnecting) {
  LocalServer plain(nullptr, LocalServer::Mode::Answer);
  ASSERT_TRUE(plain.ok());
  CurlHttp& http = install_client();
  HttpResponse answer;
  answer.status = -1;
  bool answered = false;
  send(address(plain, "http"), answer, answered);
  ASSERT_TRUE(poll_until([&] { return answered && !http.busy(); }));
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(plain.connections(), 0);
}

TEST_F(HttpsClientTest, ARedirectIsAnsweredAsItIsAndNotFollowed) {
  LocalServer target(&certificate, LocalServer::Mode::Answer);
  ASSERT_TRUE(target.ok());
  LocalServer redirecting(&certificate, LocalServer::Mode::Redirect, address(target));
  ASSERT_TRUE(redirecting.ok());
  install_client();
  HttpResponse answer;
  bool answered = false;
  send(address(redirecting), answer, answered);
  ASSERT_TRUE(poll_until([&] { return answered; }));
  EXPECT_EQ(answer.status, 302);
  EXPECT_FALSE(answer.ok());
  EXPECT_EQ(redirecting.requests().size(), 1u);
  EXPECT_EQ(target.connections(), 0);
}

TEST_F(HttpsClientTest, AServerThatNeverAnswersHoldsUpNeitherSendNorPoll) {
  LocalServer silent(&certificate, LocalServer::Mode::Silent);
  ASSERT_TRUE(silent.ok());
  {
    // The game's own time limit: a send or poll that waited for the server would come back
    // with the transfer over.
    CurlHttp& http = install_client();
    HttpResponse answer;
    bool answered = false;
    send(address(silent), answer, answered);
    EXPECT_FALSE(answered);
    ASSERT_TRUE(poll_until([&] { return silent.connections() == 1; }));
    for (int i = 0; i < 5; ++i) http.poll();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(http.busy());
    services().http.reset();  // the transfer ends with the client, unanswered
    EXPECT_FALSE(answered);
  }
  // A short limit ends the transfer by itself: reported as no answer, nothing left running.
  CurlHttp& http = install_client(300);
  HttpResponse answer;
  answer.status = -1;
  bool answered = false;
  send(address(silent), answer, answered);
  ASSERT_TRUE(poll_until([&] { return answered; }));
  EXPECT_EQ(answer.status, 0);
  EXPECT_FALSE(http.busy());
  // It had reached the server (which may take its time to count it).
  EXPECT_TRUE(poll_until([&] { return silent.connections() == 2; }));
}

}  // namespace
