#include "platform/files.h"
#include "platform/notifications_sim.h"
#include "platform/services.h"

Services& install_headless_services(const std::string& data_dir, double start_ms) {
  // Installed before its parts are made, so that anything built below already sees it.
  Services* s = &install_services(std::make_unique<Services>());
  s->data_dir = data_dir;
  make_private_folder(data_dir);  // the player's progress is for the player's eyes only

  auto clock = std::make_unique<ManualClock>(s->scheduler, start_ms);
  s->manual_clock = clock.get();
  s->clock = std::move(clock);
  s->stores = std::make_unique<Stores>(data_dir + "/stores");
  s->files = std::make_unique<AppFiles>(data_dir);
  s->settings.load_file(data_dir + "/settings.json");
  s->http = std::make_unique<FakeHttp>();
  s->browser = std::make_unique<Browser>();
  s->sound = std::make_unique<SoundPlayer>();
  s->ads = std::make_unique<SimulatedAdService>();
  s->notifications = std::make_unique<SimulatedNotifications>();
  s->rating = std::make_unique<RatingDialog>();
  s->social = std::make_unique<SocialNetwork>();
  s->symbols.load(VP_ASSET_DIR);  // a missing catalogue leaves placeholders
  s->stage = std::make_shared<Stage>();
  s->scheduler.after_callback = [] { setup_queue().drain(); };
  return *s;
}
