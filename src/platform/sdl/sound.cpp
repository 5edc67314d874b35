/*
 * Plays effects and one piece of music at a time through SDL_mixer, using a sound file when one
 * loads and a synthesised sound otherwise. Without an audio device the player stays usable but
 * silent. When a piece ends, the mixer's hook only posts an event with the piece's generation
 * number; handle_sound_event then passes it to the live player, which runs the completion callback
 * on the thread handling events. The number lets late events from stopped or replaced pieces be
 * dropped.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/files.h"
#include "platform/sdl/backends.h"
#include "platform/sdl/sound_sdl.h"
#include "platform/sdl/synth.h"

namespace {

// When all channels are busy, a further effect is not played.
constexpr int effect_channels = 16;

// Written by the game thread, read by the audio thread's hook: the piece now playing.
std::atomic<int> playing_generation{0};
// Zero means no event type could be had; the hook and the handler then do nothing.
Uint32 music_event = 0;

// SDL_mixer functions must not be called from this hook, so the work is left to the event's
// receiver.
void on_music_finished() {
  if (music_event == 0) return;
  SDL_Event e{};
  e.type = music_event;
  e.user.code = playing_generation.load();
  SDL_PushEvent(&e);
}

// Slashes and ".." are refused, so the path sound_file builds stays inside dir_. A refused name
// finds no file and gets a synthesised sound.
bool safe_sound_name(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.')) return false;
  return name.find("..") == std::string::npos;
}

class SdlSound;
SdlSound* live_player = nullptr;

class SdlSound : public SoundPlayer {
public:
  explicit SdlSound(std::string sound_dir) : dir_(std::move(sound_dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "sound: no audio (%s); playing silently\n", SDL_GetError());
      return;
    }
    // Kept apart from open_, because the subsystem must be released even when opening the device
    // fails below.
    subsystem_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", Mix_GetError());
      return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(effect_channels);
    // Registered once per process and shared by later players, as SDL has no way to give an event
    // type back.
    if (music_event == 0) music_event = SDL_RegisterEvents(1);
    if (music_event == static_cast<Uint32>(-1)) music_event = 0;
    Mix_HookMusicFinished(on_music_finished);
    open_ = true;
    live_player = this;
  }
  ~SdlSound() override {
    if (live_player == this) live_player = nullptr;
    if (open_) {
      // The hook goes first so that halting posts no event; sounds are then stopped before their
      // data is freed, and freed before the device closes.
      Mix_HookMusicFinished(nullptr);
      Mix_HaltMusic();
      Mix_HaltChannel(-1);
      if (music_) Mix_FreeMusic(music_);
      for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
      Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
  }

  void play_effect(const std::string& name) override {
    if (!open_ || muted_) return;
    if (Mix_Chunk* chunk = effect(name)) Mix_PlayChannel(-1, chunk, 0);
  }

  // Replaces the current piece without running its callback. The new callback runs only once a
  // piece that started has ended by itself.
  void play_music(const std::string& name, std::function<void()> on_complete) override {
    stop_music();
    music_done_ = std::move(on_complete);
    if (!open_) return;
    music_ = load_music(name);
    if (!music_) return;
    // Set before playback starts, so even a very short piece ends with its own number. If piece 1
    // ends just as piece 2 begins, its event carries 1 and is ignored.
    generation_ = next_generation_++;
    playing_generation = generation_;
    Mix_VolumeMusic(muted_ ? 0 : MIX_MAX_VOLUME / 2);
    // Here 1 means play once, whereas Mix_PlayChannel's 0 means no repeats.
    if (Mix_PlayMusic(music_, 1) != 0) playing_generation = generation_ = 0;
  }

  void stop_music() override {
    music_done_ = nullptr;
    generation_ = 0;
    // Cleared before the halt, which can itself run the hook; the event then carries 0 and
    // music_finished ignores it.
    playing_generation = 0;
    if (!open_) return;
    Mix_HaltMusic();
    // The music reads from music_bytes_, so it is freed before the bytes are cleared.
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    music_bytes_.clear();
  }

  // Music runs on at volume zero, so it still ends and reports; effects are cut off.
  void set_muted(bool muted) override {
    muted_ = muted;
    if (!open_) return;
    Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME / 2);
    if (muted) Mix_HaltChannel(-1);
  }

  void music_finished(int generation) {
    if (generation == 0 || generation != generation_) return;  // a stopped or replaced piece
    generation_ = 0;
    if (auto done = std::move(music_done_)) {
      // Emptied before the call, since the callback may start a new piece and store its own
      // callback here.
      music_done_ = nullptr;
      done();
    }
  }

private:
  std::optional<std::string> sound_file(const std::string& name) const {
    if (!safe_sound_name(name)) return std::nullopt;
    for (const char* ext : {".wav", ".ogg", ".mp3"})
      if (auto bytes = read_file(dir_ + "/" + name + ext)) return bytes;
    return std::nullopt;
  }

  // A null result is cached as well, so a name that cannot be loaded is tried once. Loading
  // decodes into the chunk's own buffer, so the source bytes may go afterwards.
  Mix_Chunk* effect(const std::string& name) {
    auto found = chunks_.find(name);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    if (auto bytes = sound_file(name))
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
      std::string wav = synth_effect_wav(name);
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    chunks_[name] = chunk;
    return chunk;
  }

  // The music streams from memory, so its bytes stay alive while it plays.
  Mix_Music* load_music(const std::string& name) {
    Mix_Music* music = nullptr;
    if (auto bytes = sound_file(name)) {
      // Moved into the member first, because the stream keeps a pointer to these bytes.
      music_bytes_ = std::move(*bytes);
      music = Mix_LoadMUS_RW(SDL_RWFromConstMem(music_bytes_.data(), static_cast<int>(music_bytes_.size())), 1);
    }
    if (!music) {
      // Map elements keep their address when others are added, so the streamed bytes stay put.
      std::string& made = synthesised_music_[name];
      if (made.empty()) made = synth_music_wav(name);
      music = Mix_LoadMUS_RW(SDL_RWFromConstMem(made.data(), static_cast<int>(made.size())), 1);
    }
    return music;
  }

  std::string dir_;
  bool subsystem_ = false, open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  std::string music_bytes_;                               // a file's bytes while it plays
  std::map<std::string, std::string> synthesised_music_;  // made once per name
  int generation_ = 0, next_generation_ = 1;
};

}  // namespace

// Claims the event even when no player is left to receive it.
bool handle_sound_event(const SDL_Event& e) {
  if (music_event == 0 || e.type != music_event) return false;
  if (live_player) live_player->music_finished(e.user.code);
  return true;
}

std::unique_ptr<SoundPlayer> make_desktop_sound(const std::string& asset_dir) {
  return std::make_unique<SdlSound>(asset_dir + "/sounds");
}
