/*
 * Builds complete WAV files in memory from nothing but a name and a sample rate. Both public
 * functions hash the name, take their parameters from that hash, fill a buffer of float samples
 * and pass it to wav(), which adds the header and converts to 16 bits. Nothing is random and no
 * state is kept, so a name gives the same sound on every run. Changing the hash or the way its
 * bits are used changes the sound of every name.
 */
#include "platform/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr double two_pi = 2 * std::numbers::pi;

// The unsigned char matters: bytes above 127 would otherwise be sign-extended and disturb the
// upper bits. The multiplication wraps modulo 2^32.
uint32_t name_hash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void put32(std::string& s, uint32_t v) {
  put16(s, static_cast<uint16_t>(v & 0xFFFF));
  put16(s, static_cast<uint16_t>(v >> 16));
}

std::string wav(const std::vector<float>& samples, int rate) {
  std::string out = "RIFF";
  uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<uint32_t>(rate));
  put32(out, static_cast<uint32_t>(rate * 2));
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, data_bytes);
  for (float v : samples) {
    // Full scale maps to 32000, inside the int16_t range; the clamp keeps louder input from
    // overflowing the cast.
    auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000));
    put16(out, static_cast<uint16_t>(s));
  }
  return out;
}

double note_hz(double semitones_from_a4) { return 440.0 * std::exp2(semitones_from_a4 / 12); }

double voice(int timbre, double phase) {
  switch (timbre) {
    case 0:
      return std::sin(phase);
    case 1:
      return 0.75 * std::sin(phase) + 0.25 * std::sin(2 * phase);
    default:
      return 0.7 * std::sin(phase) + 0.2 * std::sin(3 * phase) + 0.1 * std::sin(5 * phase);
  }
}

}  // namespace

std::string synth_effect_wav(const std::string& name, int rate) {
  uint32_t h = name_hash(name);
  static const int intervals[] = {0, 3, 4, 5, 7, 12, -5, -12};
  double f0 = note_hz(-9 + static_cast<int>(h % 24));  // C4 .. B5
  double f1 = f0 * std::exp2(intervals[(h >> 8) % 8] / 12.0);
  // From 0.08 s to 0.08 + 11 * 0.012 = 0.212 s.
  double seconds = 0.08 + ((h >> 12) % 12) * 0.012;
  int timbre = static_cast<int>((h >> 20) % 3);
  double decay = 3 + ((h >> 24) % 6);
  size_t n = static_cast<size_t>(seconds * rate);
  std::vector<float> samples(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double f = t < seconds / 2 ? f0 : f1;
    // The phase is accumulated rather than computed as f * t, so the jump from f0 to f1 halfway
    // leaves no break in the wave.
    phase += two_pi * f / rate;
    double attack = std::min(1.0, t / 0.004);
    double release = std::min(1.0, (seconds - t) / 0.01);
    double env = attack * release * std::exp(-decay * t / seconds);
    samples[i] = static_cast<float>(0.35 * env * voice(timbre, phase));
  }
  return wav(samples, rate);
}

std::string synth_music_wav(const std::string& name, int rate) {
  uint32_t h = name_hash(name);
  double key = -21 + static_cast<int>(h % 7);  // around C3
  // I - vi - IV - V, one chord every two seconds, arpeggiated softly over a pad.
  static const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
  const double chord_seconds = 2, note_seconds = 0.25;
  size_t n = static_cast<size_t>(4 * chord_seconds * rate);
  std::vector<float> samples(n);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    int chord = static_cast<int>(t / chord_seconds) % 4;
    double in_chord = std::fmod(t, chord_seconds);
    double pad = 0;
    for (int k = 0; k < 3; ++k) pad += std::sin(two_pi * note_hz(key + chords[chord][k]) * t);
    // Zero at each chord change and one in the middle, so the pad is quietest when its pitches
    // jump.
    double swell = 0.5 - 0.5 * std::cos(two_pi * in_chord / chord_seconds);
    int step = static_cast<int>(in_chord / note_seconds);
    double in_note = std::fmod(in_chord, note_seconds);
    // Eight notes to a chord, cycling through its three tones an octave above the pad; steps 3 and
    // 7 go up one octave more.
    double arp_f = note_hz(key + 12 + chords[chord][step % 3] + (step % 4 == 3 ? 12 : 0));
    double arp = std::sin(two_pi * arp_f * t) * std::exp(-6 * in_note) * std::min(1.0, in_note / 0.005);
    // The peak is at most 0.05 * 3 + 0.12 = 0.27, well below clipping.
    samples[i] = static_cast<float>(0.05 * pad * (0.4 + 0.6 * swell) + 0.12 * arp);
  }
  // Fade the very ends so the loop joins without a click.
  size_t fade = static_cast<size_t>(0.01 * rate);
  for (size_t i = 0; i < fade && i < n; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= g;
    samples[n - 1 - i] *= g;
  }
  return wav(samples, rate);
}
