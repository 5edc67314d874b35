// Desktop backends that run without a device: synthesised sounds, refused HTTP requests,
// silent audio, the interface watcher.
#include "platform/sdl/backends.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>

#include "../support/temp_folder.h"
#include "platform/sdl/network_watch.h"
#include "platform/sdl/synth.h"
#include "platform/services.h"

namespace {

// Reads a little-endian number; the string must hold at least four bytes from the offset. Going
// through uint8_t first stops a byte such as 0xFF from being sign-extended over the others, and
// the top byte is widened to uint32_t so its shift cannot reach a sign bit.
uint32_t read32(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 | static_cast<uint8_t>(s[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}

TEST(Synth, EachNameGetsItsOwnShortWellFormedSound) {
  std::set<std::string> seen;
  for (const char* name : {"deal", "hold", "win", "coin", "button", "bigwin"}) {
    std::string wav = synth_effect_wav(name);
    SCOPED_TRACE(name);
    // Fatal, because the reads below need the whole 44-byte header to be present.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(read32(wav, 40), wav.size() - 44);
    // Two bytes a sample at 44100 samples a second, so the limits of 0.05 and 0.5 seconds mean
    // 4410 and 44100 bytes of sound.
    double seconds = (wav.size() - 44) / 2.0 / 44100;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
    EXPECT_EQ(wav, synth_effect_wav(name));  // the same name always sounds the same
    seen.insert(wav);
  }
  // Equal sounds would collapse into one set entry, so six entries mean six different sounds.
  EXPECT_EQ(seen.size(), 6u);
  std::string music = synth_music_wav("theme");
  EXPECT_GT((music.size() - 44) / 2.0 / 22050, 4.0);
}

TEST(DesktopSound, WithoutADeviceItStaysSilentAndNeverFails) {
  // The driver name matches none that SDL has, so opening audio fails even on a machine with a
  // sound card. It must be set before the backend is made.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  auto sound = make_desktop_sound("/nonexistent");
  sound->play_effect("deal");
  sound->play_effect("../../etc/passwd");
  bool done = false;
  sound->play_music("theme", [&] { done = true; });
  sound->set_muted(true);
  sound->stop_music();
  EXPECT_FALSE(done);
  // Destroyed by hand while the driver name is still set and the flag captured by the music
  // callback still exists.
  sound.reset();
  unsetenv("SDL_AUDIODRIVER");
}

TEST(DesktopHttp, RefusedAddressesAnswerWithoutStatusLaterNotInsideSend) {
  auto http = make_desktop_http(Settings{});
  std::vector<int> statuses;
  for (const char* url : {"file:///etc/passwd", "ftp://example.invalid/x", "", "gopher://x"}) {
    HttpRequest r;
    r.url = url;
    http->send(r, [&](const HttpResponse& a) {
      statuses.push_back(a.status);
      EXPECT_TRUE(a.body.empty());
    });
  }
  EXPECT_TRUE(statuses.empty());
  // The bound on the polls turns a missing answer into a failed check instead of an endless loop.
  for (int i = 0; i < 200 && statuses.size() < 4; ++i) http->poll();
  EXPECT_EQ(statuses, (std::vector<int>{0, 0, 0, 0}));
  // A cancelled request never answers.
  HttpRequest r;
  r.url = "file:///etc/hostname";
  // An answer in spite of the cancel would add -1 and make the count 5.
  int id = http->send(r, [&](const HttpResponse&) { statuses.push_back(-1); });
  http->cancel(id);
  for (int i = 0; i < 20; ++i) http->poll();
  EXPECT_EQ(statuses.size(), 4u);
}

// The locale the desktop reports is the system's, by the POSIX order of the variables.
TEST(DesktopRuntime, TheLocaleIsTheSystems) {
  struct Case {
    const char *lc_all, *lc_messages, *lang, *locale;
  };
  // An empty LC_ALL counts as unset, so the second case falls through to LC_MESSAGES, and
  // de_DE@euro loses its modifier to give de_DE.
  const Case cases[] = {
      {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"}, {"", "de_DE@euro", "fr_FR", "de_DE"},
      {"pt_BR", "de_DE", "fr_FR", "pt_BR"},       {nullptr, nullptr, nullptr, "en_US"},
      {"C.UTF-8", nullptr, "fr_FR", "en_US"},  // LC_ALL rules, and C names no language
      {nullptr, nullptr, "POSIX", "en_US"},       {nullptr, nullptr, "fr_FR\"&x=1", "en_US"},  // no locale name
  };
  for (const Case& c : cases)
    EXPECT_EQ(locale_from_environment(c.lc_all, c.lc_messages, c.lang), c.locale)
        << (c.lang ? c.lang : "-") << " " << (c.lc_all ? c.lc_all : "-");

  const std::string folder = make_temp_folder("vp_locale");
  ASSERT_FALSE(folder.empty());
  // Both variables outrank LANG, so a value inherited from the shell would hide the one set here.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "fr_FR.UTF-8", 1);
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  install_desktop_backends(install_headless_services(folder, 0));
  EXPECT_EQ(services().runtime.locale, "fr_FR");
  reset_services();
  unsetenv("SDL_AUDIODRIVER");
  std::filesystem::remove_all(folder);
}

TEST(NetworkWatcher, IgnoresLoopbackAndReportsNoChangeWhenStill) {
  // rfind with position 0 can match only at the start, so this rejects entries beginning with the
  // name lo and a space.
  for (const std::string& entry : NetworkWatcher::current()) EXPECT_NE(entry.rfind("lo ", 0), 0u) << entry;
  NetworkWatcher watcher;
  EXPECT_FALSE(watcher.changed());
}

TEST(DesktopBrowser, RefusesAnythingButWebAddresses) {
  auto browser = make_desktop_browser();
  EXPECT_FALSE(browser->open("file:///etc/passwd"));
  EXPECT_FALSE(browser->open("javascript:alert(1)"));
  // A refused address must not be recorded as opened either.
  EXPECT_TRUE(browser->opened().empty());
}

}  // namespace
