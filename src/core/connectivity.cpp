// The connectivity probe and the offline notices. A probe is one HEAD request over HTTPS;
// `monitor` holds the request id of the probe in flight. Each status handler acts on the probe
// that raised it and stops it; a new probe stops the one it replaces.
#include "core/game_root.h"
#include "core/probe_url.h"
#include "core/root_guard.h"
#include "lobby/popup_gameplay_selector.h"
#include "platform/services.h"
#include "services/connectivity_notices.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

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

namespace {
DisplayObject* tournament_cover(GAME_ROOT& root) {
  auto* menu = find_named_sprite<POPUP_gameplay_selector>(root);
  return menu ? need_part(*menu, menu->class_name(), "UI_box/btn_tournament/BTN_NO_INTERNET_TOURNA") : nullptr;
}
}  // namespace

void GAME_ROOT::IC_Notifier_process() {
  if (!I_C) {
    open_screen<popup_IC_notifier>(*this, WhenOpen::Nothing, [](popup_IC_notifier& icon) {
      Rect r = icon.local_bounds();
      // Its right edge on the stage's right edge, one icon height from the top, unscaled.
      icon.x = services().stage->stageWidth() - r.right();
      icon.y = r.height - r.y;
    });
    if (DisplayObject* cover = tournament_cover(*this)) cover->visible = true;
  } else {
    if (auto* icon = find_screen<popup_IC_notifier>(*this)) icon->kill_popup_up_IC_notifier();
    if (DisplayObject* cover = tournament_cover(*this)) cover->visible = false;
  }
}

void GAME_ROOT::popup_IC_msg_launcher() {
  open_screen<popup_msg_IC_status>(*this, WhenOpen::Nothing, [this](popup_msg_IC_status& message) {
    message.scaleX = message.scaleY = DEVICE_RATIO;
    // Centred on the stage from its scaled size.
    Rect r = message.local_bounds();
    const Stage& st = *services().stage;
    message.x = (st.stageWidth() - r.width * DEVICE_RATIO) / 2 - r.x * DEVICE_RATIO;
    message.y = (st.stageHeight() - r.height * DEVICE_RATIO) / 2 - r.y * DEVICE_RATIO;
  });
}
