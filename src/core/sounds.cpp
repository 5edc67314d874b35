// Sound effects and music. Every sound of the game is played from here: each effect has its
// own method (sounds_*.cpp) that goes through play_sound_effect, gated by the effects switch.
#include "core/game_root.h"
#include "core/root_guard.h"
#include "platform/services.h"

namespace {
const char* const SONG = "song_main";
}  // namespace

// Creates the sound and plays it once; effects overlap and nothing stops them early.
void GAME_ROOT::play_sound_effect(const std::string& symbol) {
  if (!SOUNDFX_ON) return;
  TheSound = symbol;
  mySoundChannel = symbol;
  if (SoundPlayer* player = services().sound.get()) player->play_effect(symbol);
}

void GAME_ROOT::PlaySoundFX_Click_standard() { play_sound_effect("Sound_click_standard"); }

// The music from its start, listening for its end. A piece already playing is replaced, so
// a second start never layers two musics that Stop_SONG could not both silence.
void GAME_ROOT::Play_SONG() {
  if (!SONG_ON) return;
  SoundPlayer* player = services().sound.get();
  if (!player) return;
  player->stop_music();
  TheSound = SONG;
  mySongChannel = SONG;
  player->play_music(SONG, while_root_lives(this, [this] { Song_main_Complete(); }));
}

// The end of the piece starts it again while the music stays on; after Stop_SONG the
// channel is idle and a late completion does nothing.
void GAME_ROOT::Song_main_Complete() {
  if (mySongChannel.empty()) return;
  mySongChannel.clear();
  Play_SONG();
}

void GAME_ROOT::Stop_SONG() {
  mySongChannel.clear();
  if (SoundPlayer* player = services().sound.get()) player->stop_music();
}
