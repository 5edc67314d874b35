// The connectivity probe (its notices are the services'). A probe is one HEAD request over HTTPS;
// `monitor` holds the request id of the probe in flight. Each status handler acts on the probe
// that raised it and stops it; a new probe stops the one it replaces.
#include "core/game_root.h"
#include "core/probe_url.h"
#include "core/root_guard.h"
#include "platform/services.h"

int32_t GAME_ROOT::start_probe(bool at_boot) {
  stop_probe(monitor);
  std::string url = probe_https_url(services().settings.get("probe_url"));
  if (url.empty() || !services().http) return 0;
  HttpRequest request;
  request.method = HttpRequest::Method::Head;
  request.url = url;
  auto probe = std::make_shared<int32_t>(0);
  auto on_status = [this, probe, at_boot](const HttpResponse& answer) {
    if (*probe == 0 || *probe != monitor) return;  // stopped or replaced meanwhile
    if (at_boot) {
      IsConnexion_APPINIT(*probe, answer.ok());
    } else {
      netConnectivity(*probe, answer.ok());
    }
  };
  int id = services().http->send(request, while_root_lives(this, on_status));
  *probe = id;
  monitor = id;
  return id;
}

void GAME_ROOT::stop_probe(int32_t probe) {
  if (probe == 0 || probe != monitor) return;
  if (services().http) services().http->cancel(probe);
  monitor = 0;
}

void GAME_ROOT::checkInternetConnection_INIT_BOOT() { start_probe(true); }

void GAME_ROOT::IsConnexion_APPINIT(int32_t probe, bool available) {
  stop_probe(probe);
  I_C = available;
  if (!I_C) IC_Notifier_process();
}

void GAME_ROOT::onNetworkChange() { start_probe(false); }

void GAME_ROOT::netConnectivity(int32_t probe, bool available) {
  IC_checker(available);
  stop_probe(probe);
}

void GAME_ROOT::IC_checker(bool available) {
  IsConnexion(available);
  IC_Notifier_process();
}

bool GAME_ROOT::IsConnexion(bool available) {
  I_C = available;
  return I_C;
}
