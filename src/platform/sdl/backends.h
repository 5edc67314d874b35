#pragma once
// The desktop implementations of the platform services: sound through SDL2_mixer, HTTP
// through libcurl, the browser through SDL_OpenURL. No SDL or curl types appear here.
#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/http.h"
#include "platform/sound.h"

struct Services;
class Settings;

// Effects and music from <asset_dir>/sounds/NAME.wav|.ogg|.mp3, synthesised when absent;
// silent (and never failing) when there is no audio device.
std::unique_ptr<SoundPlayer> make_desktop_sound(const std::string& asset_dir);
// libcurl multi interface, polled by the frame loop; verified HTTPS, no redirects. The setting
// "ca_file" names the certificates trusted in place of the system store.
std::unique_ptr<Http> make_desktop_http(const Settings& settings);
// Opens http/https addresses in the user's browser.
std::unique_ptr<Browser> make_desktop_browser();
// Puts the desktop clock (SystemClock), HTTP, browser and sound into `s`, and the system's
// locale into its runtime identity.
void install_desktop_backends(Services& s);
