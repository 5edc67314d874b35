// Sound effects and music through the headless player: the two switches, one sound name per
// effect, and the music that starts again when it ends.
#include <memory>
#include <string>
#include <vector>

#include "../support/game_fixture.h"

namespace {

// Records like the headless player, and can end the music piece now playing.
class EndableSound : public SoundPlayer {
public:
  void play_music(const std::string& name, std::function<void()> on_complete) override {
    SoundPlayer::play_music(name, std::move(on_complete));
    ++pieces_playing;
  }
  void stop_music() override {
    SoundPlayer::stop_music();
    pieces_playing = 0;
  }
  void end_piece() {
    pieces_playing = 0;
    if (auto done = std::move(music_done_)) {
      music_done_ = nullptr;
      done();
    }
  }
  int pieces_playing = 0;
};

class SoundsTest : public GameFixture {
protected:
  SoundsTest() : GameFixture({.folder = "vp_sounds", .random_seed = std::nullopt}) {}

  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    auto player = std::make_unique<EndableSound>();
    sound = player.get();
    services().sound = std::move(player);
    add_root();
  }
  const std::vector<std::string>& played() const { return sound->played(); }

  EndableSound* sound = nullptr;
};

struct Effect {
  void (GAME_ROOT::*method)();
  const char* sound;
};

const Effect effects[] = {
    {&GAME_ROOT::PlaySoundFX_Click_standard, "Sound_click_standard"},
    {&GAME_ROOT::PlaySound_click_deal, "Sound_click_deal"},
    {&GAME_ROOT::PlaySoundFX_dealing_cards, "Sound_dealing_cards"},
    {&GAME_ROOT::PlaySoundFX_hold_card, "Sound_hold_card"},
    {&GAME_ROOT::PlaySound_win_first_draw, "Sound_win_v1"},
    {&GAME_ROOT::PlaySound_wind_double, "Sound_win_double"},
    {&GAME_ROOT::PlaySound_Jackpot, "Sound_jackpot"},
    {&GAME_ROOT::PlaySound_double_proposal, "Sound_ting"},
    {&GAME_ROOT::PlaySound_win_card_higher, "Sound_win_card_higher"},
    {&GAME_ROOT::PlaySound_Applause_x3, "Sound_applause_x3"},
    {&GAME_ROOT::PlaySound_Applause_x4, "Sound_applause_x4"},
    {&GAME_ROOT::PlaySound_woow_tie, "Sound_woow_tie"},
    {&GAME_ROOT::PlaySound_loose, "Sound_loose"},
    {&GAME_ROOT::PlaySound_Oh_Nooo, "Sound_oh_noo"},
    {&GAME_ROOT::PlaySound_little_coin_collect, "Sound_little_coin_collect"},
    {&GAME_ROOT::PlaySoundFX_reward_coin, "Sound_coin_particle"},
    {&GAME_ROOT::PlaySound_firework, "Sound_fireworks"},
    {&GAME_ROOT::PlaySound_winlevelup, "Sound_win_levelup"},
    {&GAME_ROOT::PlaySound_iap_purchased, "Sound_iap_purchased"},
};

TEST_F(SoundsTest, EachEffectPlaysItsOwnSoundOnlyWhileEffectsAreOn) {
  std::vector<std::string> expected;
  for (const Effect& e : effects) {
    root->SOUNDFX_ON = true;
    (root.get()->*e.method)();
    expected.push_back(e.sound);
    EXPECT_EQ(root->mySoundChannel, e.sound);
    root->SOUNDFX_ON = false;
    (root.get()->*e.method)();
  }
  EXPECT_EQ(played(), expected);
}

TEST_F(SoundsTest, EffectsOverlapAndEachSwitchGatesOnlyItsOwnKind) {
  root->SONG_ON = false;
  root->PlaySound_wind_double();
  root->PlaySoundFX_reward_coin();  // a paid win: both at the same moment
  root->Play_SONG();
  EXPECT_EQ(played(), (std::vector<std::string>{"Sound_win_double", "Sound_coin_particle"}));

  root->SONG_ON = true;
  root->SOUNDFX_ON = false;
  root->Play_SONG();
  root->PlaySound_Jackpot();
  EXPECT_EQ(played().back(), "music:song_main");
  EXPECT_EQ(sound->pieces_playing, 1);
}

TEST_F(SoundsTest, MusicStartsAgainAtItsEndUntilSwitchedOff) {
  root->Play_SONG();
  sound->end_piece();
  sound->end_piece();
  EXPECT_EQ(played(), std::vector<std::string>(3, "music:song_main"));
  EXPECT_EQ(root->mySongChannel, "song_main");

  // Off as the settings do it: the switch and a stop; a late end then starts nothing.
  root->SONG_ON = false;
  root->Stop_SONG();
  sound->end_piece();
  EXPECT_EQ(played().size(), 3u);
  EXPECT_EQ(root->mySongChannel, "");

  // Only the switch off: the piece plays out and does not come back.
  root->SONG_ON = true;
  root->Play_SONG();
  root->SONG_ON = false;
  sound->end_piece();
  EXPECT_EQ(played().size(), 4u);
  EXPECT_EQ(sound->pieces_playing, 0);
}

// A second start (the Android resume during the first use, then start-up step 3) replaces the
// piece, so the music never plays twice over and one stop silences it.
TEST_F(SoundsTest, SecondStartReplacesThePieceAndOneStopSilencesIt) {
  root->Play_SONG();
  root->Play_SONG();
  EXPECT_EQ(sound->pieces_playing, 1);
  root->Stop_SONG();
  EXPECT_EQ(sound->pieces_playing, 0);
}

}  // namespace
