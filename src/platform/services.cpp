#include "platform/services.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

// The installed set. A raw pointer so that it stays readable while the set is torn down:
// destructors that reach for services() meanwhile still find the parts not yet destroyed.
Services* current = nullptr;

}  // namespace

double SystemClock::now_ms() const {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

Services& services() {
  // Pure code (dates, random draws) may run before any set is installed: give it a bare one.
  if (!current) current = new Services();
  return *current;
}

void reset_services() {
  Services* s = current;
  if (!s) return;
  // The display tree first: its objects cancel their calls and tweens as they go.
  s->stage.reset();
  s->lifecycle.clear();
  {
    // Pending calls may own objects whose destructors cancel more calls: they then find
    // an empty timeline instead of the one being destroyed.
    Scheduler old = std::move(s->scheduler);
    s->scheduler = Scheduler();
  }
  s->http.reset();
  s->ads.reset();
  s->notifications.reset();
  s->rating.reset();
  s->social.reset();
  s->sound.reset();
  s->browser.reset();
  s->manual_clock = nullptr;
  delete s;
  current = nullptr;
}

std::string default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/videopoker";
  const char* home = std::getenv("HOME");
  std::string base = home && home[0] == '/' ? home : "";
  if (base.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') base = pw->pw_dir;
  }
  if (base.empty()) return ".videopoker";
  return base + "/.local/share/videopoker";
}

Services& install_services(std::unique_ptr<Services> fresh) {
  reset_services();
  current = fresh ? fresh.release() : new Services();
  return *current;
}
