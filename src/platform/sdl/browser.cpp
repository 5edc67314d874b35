// The desktop browser, and the set-up that puts every desktop backend into the services.
#include <SDL.h>

#include <cstdio>

#include "platform/sdl/backends.h"
#include "platform/services.h"

namespace {

class SdlBrowser : public Browser {
protected:
  // Only reached for http/https addresses (Browser::open checks first).
  bool open_allowed(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    std::fprintf(stderr, "browser: cannot open the address: %s\n", SDL_GetError());
    return false;
  }
};

}  // namespace

std::unique_ptr<Browser> make_desktop_browser() { return std::make_unique<SdlBrowser>(); }

void install_desktop_backends(Services& s) {
  s.clock = std::make_unique<SystemClock>();
  s.manual_clock = nullptr;
  s.runtime.locale = system_locale();
  s.http = make_desktop_http(s.settings);
  s.browser = make_desktop_browser();
  std::string assets = s.symbols.asset_dir().empty() ? std::string(VP_ASSET_DIR) : s.symbols.asset_dir();
  s.sound = make_desktop_sound(assets);
}
