#pragma once
// Routes the music-finished event (posted from the audio thread) to the sound player.
#include <SDL.h>

// True when `e` was the sound player's event (it has been handled on this thread).
bool handle_sound_event(const SDL_Event& e);
