#pragma once
// Sounds made at start when the asset set has no file for a name: a short tone whose pitch,
// interval, length and timbre come from a hash of the name, and a gentle music loop. Both
// as in-memory WAV files (16-bit mono) that SDL2_mixer loads like any other.
#include <string>

std::string synth_effect_wav(const std::string& name, int rate = 44100);
std::string synth_music_wav(const std::string& name, int rate = 22050);
