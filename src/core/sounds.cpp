// Sound effects and music.
#include "core/game_root.h"

// The standard click, gated by the effects switch (lands with the sounds).
void GAME_ROOT::PlaySoundFX_Click_standard() {}

// The looping music, gated by the music switch (lands with the sounds).
void GAME_ROOT::Play_SONG() {}

// Stops the music at once (lands with the sounds).
void GAME_ROOT::Stop_SONG() {}
