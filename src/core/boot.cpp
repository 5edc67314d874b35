// The start script and the start-up timer.
#include "core/game_root.h"
#include "core/platform_identity.h"
#include "core/root_guard.h"
#include "platform/services.h"
#include "platform/store.h"
#include "ui/parts.h"
#include "ui/root_names.h"

namespace {
// One of the pieces the root's artwork places on it, built from the catalogue when absent.
void place_piece(GAME_ROOT& root, std::shared_ptr<Sprite>& piece, const char* name) {
  if (!piece) piece = services().symbols.create(name);
  piece->name = name;
  if (piece->parent() != &root) root.addChild(piece);
}
}  // namespace

void GAME_ROOT::place_root_artwork() {
  place_piece(*this, container_table_info_gain, root_names::PAY_TABLE);
  place_piece(*this, Board_Container, root_names::BOARD);
  place_piece(*this, Debug_stats_memory_fps, "Debug_stats_memory_fps");
  place_piece(*this, Tracing_module, "Tracing_module");
  if (!optional_part<TextField>(*Tracing_module, "tracing")) {
    auto text = std::make_shared<TextField>();
    text->name = "tracing";
    text->fieldWidth = 600;
    text->format.align = TextFormat::Align::Center;
    Tracing_module->addChild(text);
  }
}

void GAME_ROOT::BOOT_GAME_ROOT() {
  Services& sv = services();
  place_root_artwork();
  // A store that cannot be written (a full disk) is told to the player once; the game goes on
  // with the values in memory and the next save tries again.
  std::weak_ptr<DisplayObject> weak_root = weak_from_this();
  set_store_write_failure_hook([weak_root](const std::string&) {
    if (auto r = std::dynamic_pointer_cast<GAME_ROOT>(weak_root.lock()))
      r->show_band_message("Progress could not be saved!");
  });

  // 1. The platform's name for analytics.
  GLB_OS = os_name_for_runtime(sv.runtime.version);

  // 2. The frame-rate and memory overlay inside its holder, on the right, hidden.
  if (!optional_part(*Debug_stats_memory_fps, "Stats_fps_memory")) {
    std::shared_ptr<MovieClip> overlay = sv.symbols.create("Stats_fps_memory");
    overlay->name = "Stats_fps_memory";
    Debug_stats_memory_fps->addChild(overlay);
  }
  Debug_stats_memory_fps->scaleX = Debug_stats_memory_fps->scaleY = 1.5;
  Debug_stats_memory_fps->x = sv.stage->stageWidth() - Debug_stats_memory_fps->width();
  Debug_stats_memory_fps->y = 200;
  Debug_stats_memory_fps->visible = false;

  // 3. Offline until a probe says otherwise; network changes start a new probe.
  I_C = false;
  application = &sv.lifecycle;
  application->on_network_change("onNetworkChange", while_root_lives(this, [this] { onNetworkChange(); }));

  // 4. The play background; its picture is made at its set-up, once the ratios are set.
  GLB_LINKAGE_BG_TO_LOAD = "BG_style_1";
  GLB_BG_COLLECTION_SELECTED = "BG_style_1";
  Construct_BG_UI_ActionPhase("BG_style_1");

  // 5-6. Sound switches, then local notifications.
  SOUNDFX_ON = true;
  SONG_ON = true;
  INIT_NOTIFICATION_SYSTEM();

  // 7. The one-second scheduler runs from here on, before any store is read.
  GLB_TIMER_VIP_reward = std::make_shared<Timer>(1000);
  GLB_TIMER_VIP_reward->on_tick = [this] { onGLB_TIMER_VIP_timeleft_checker(); };
  GLB_TIMER_VIP_reward->start();

  // 8. The shop catalogue.
  INIT_GLB_ARRAY_IAP_DICTIONNARY();

  // 9. Every tap on the stage starts a touch burst.
  sv.stage->add_stage_listener(
      EventType::Tap, while_root_lives(this, [this](PointerEvent& e) { trigger_particle_touch(e); }), root_owner(this));

  // 12. Start-up values.
  GLB_Tutostep_number = 1;
  currentVersion = "1.4.0";
  GLB_Is_New_Version = false;

  // 13. Design resolution and ratios; applied once now, and at every resize.
  MASTER_REZ_W = 1136;
  MASTER_REZ_H = 640;
  redrawScreen();
  Tracing_module->y = -Tracing_module->height();  // the band rests just above the stage
  sv.stage->add_resize_listener(while_root_lives(this, [this] { redrawScreen(); }), root_owner(this));

  // 14. Loading screen; the branding screen over it on Android.
  Launch_Main_loading_screen();
  if (isAND()) Launch_Branding_screen();

  // 15. Connectivity.
  checkInternetConnection_INIT_BOOT();

  // 16. Two ticks a second apart: the branding screen goes, then the first-use check.
  OnlaunchApp_Loadbdd = std::make_shared<Timer>(1000, 2);
  OnlaunchApp_Loadbdd->on_tick = [this] { timer_onlaunch_loadbdd_Listener(); };
  OnlaunchApp_Loadbdd->start();
}

void GAME_ROOT::timer_onlaunch_loadbdd_Listener() {
  if (!OnlaunchApp_Loadbdd) return;
  if (OnlaunchApp_Loadbdd->currentCount() < 2) {
    Kill_Branding_screen();
    return;
  }
  CHECK_FIRSTUX();
  // The timer stays alive through its own tick; dropping it here ends it.
  if (OnlaunchApp_Loadbdd) OnlaunchApp_Loadbdd->stop();
  OnlaunchApp_Loadbdd.reset();
}
