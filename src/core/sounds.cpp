// Sound effects and music. Every sound of the game is played from here: each effect has its
// own method that goes through play_sound_effect, gated by the effects switch.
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

// Sounds of a hand's result.
void GAME_ROOT::PlaySound_win_first_draw() { play_sound_effect("Sound_win_v1"); }
void GAME_ROOT::PlaySound_wind_double() { play_sound_effect("Sound_win_double"); }
void GAME_ROOT::PlaySound_Jackpot() { play_sound_effect("Sound_jackpot"); }

// Sounds of the reward screens and the purchase notice.
void GAME_ROOT::PlaySound_firework() { play_sound_effect("Sound_fireworks"); }
void GAME_ROOT::PlaySound_winlevelup() { play_sound_effect("Sound_win_levelup"); }
void GAME_ROOT::PlaySound_iap_purchased() { play_sound_effect("Sound_iap_purchased"); }

// Sounds of the double-up pick.
void GAME_ROOT::PlaySound_woow_tie() { play_sound_effect("Sound_woow_tie"); }
void GAME_ROOT::PlaySound_win_card_higher() { play_sound_effect("Sound_win_card_higher"); }
void GAME_ROOT::PlaySound_Applause_x3() { play_sound_effect("Sound_applause_x3"); }
void GAME_ROOT::PlaySound_Applause_x4() { play_sound_effect("Sound_applause_x4"); }
void GAME_ROOT::PlaySound_loose() { play_sound_effect("Sound_loose"); }
void GAME_ROOT::PlaySound_Oh_Nooo() { play_sound_effect("Sound_oh_noo"); }

// Sounds of the play screen's bar and cards.
void GAME_ROOT::PlaySound_click_deal() { play_sound_effect("Sound_click_deal"); }
void GAME_ROOT::PlaySoundFX_dealing_cards() { play_sound_effect("Sound_dealing_cards"); }
void GAME_ROOT::PlaySoundFX_hold_card() { play_sound_effect("Sound_hold_card"); }
void GAME_ROOT::PlaySound_double_proposal() { play_sound_effect("Sound_ting"); }
void GAME_ROOT::PlaySound_little_coin_collect() { play_sound_effect("Sound_little_coin_collect"); }
void GAME_ROOT::PlaySoundFX_reward_coin() { play_sound_effect("Sound_coin_particle"); }
