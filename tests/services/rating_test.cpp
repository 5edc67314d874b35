// The rating prompt, the vote by runtime, the simulated native dialog and the social start.
#include <algorithm>
#include <string>

#include "../support/game_fixture.h"
#include "services/popup_rateme_bis.h"
#include "ui/open_screen.h"

namespace {

// Drives the rating prompt from its opening to a vote or a close on the desktop, Android and iOS
// runtimes, and checks the social start at boot. A desktop vote opens the store page and pays only
// when the app is activated again after a long enough absence; an iOS vote goes to the native
// dialog, whose outcome appears as text in the band. Each test goes through boot_on first, because
// prompt and band read the root it creates.
class RatingTest : public GameFixture {
protected:
  RatingTest() : GameFixture({.folder = "vp_rating"}) {}
  // Runtime and store address are set before the boot, since the start-up already acts on the
  // runtime. Warnings are cleared so that a later check sees only those raised from this boot on.
  GAME_ROOT& boot_on(const std::string& runtime) {
    services().runtime.version = runtime;
    services().settings.set("store_page_url", "https://store.example.test/app?id=poker");
    clear_missing_part_warnings();
    boot_normal();
    return *root;
  }
  POPUP_Rateme_bis* prompt() { return find_screen<POPUP_Rateme_bis>(*root); }
  // Simulates one absence of the given length on the manual clock; the extra 100 ms after
  // activation leaves time for what the return triggers.
  void leave_for(double ms) {
    services().lifecycle.raise_deactivate();
    advance(ms);
    services().lifecycle.raise_activate();
    advance(100);
  }
  // Gives an empty string when the module or its field is missing, so a comparison fails instead
  // of dereferencing null.
  std::string band() {
    auto* text = root->Tracing_module ? root->Tracing_module->child_as<TextField>("tracing") : nullptr;
    return text ? text->text() : "";
  }
};

TEST_F(RatingTest, DesktopVoteOpensTheStorePageAndPaysOnceOnReturn) {
  GAME_ROOT& game = boot_on("WIN 33,0,0,0");
  // Set before the prompt is built, so the same 1001 is expected in its text and later in the
  // cash.
  game.GAIN_Rate_me = 1001;
  game.CONSTRUCT_POPUP_Rateme();
  advance(1);  // its set-up runs
  ASSERT_TRUE(prompt());
  EXPECT_EQ(text("popup_Rateme/UI_box/tf_amount_txt"), "1001");
  EXPECT_TRUE(missing_part_warnings().empty());
  game.CONSTRUCT_POPUP_Rateme();  // re-orders, adds no second prompt
  EXPECT_EQ(count_named("popup_Rateme"), 1);

  advance(1000);  // the box has risen; the vote button pulses
  DisplayObject* vote = at("popup_Rateme/UI_box/btn_vote");
  ASSERT_TRUE(vote);
  advance(150);
  EXPECT_LT(vote->scaleX, 1.0);

  const double cash = game.GLB_CASH_AMOUNT;
  tap("popup_Rateme/UI_box/btn_vote");
  EXPECT_TRUE(game.GLB_Rate_BTN_pressed);
  ASSERT_EQ(services().browser->opened().size(), 1u);
  EXPECT_EQ(services().browser->opened()[0], "https://store.example.test/app?id=poker");
  advance(300);
  EXPECT_FALSE(prompt());
  EXPECT_FALSE(game.GLB_POPUP_GIFT_INFO);
  EXPECT_TRUE(services().rating->calls.empty());  // no native dialog on the desktop

  leave_for(3000);  // back too soon: nothing, and the vote is forgotten
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash);
  EXPECT_FALSE(game.GLB_Rate_BTN_pressed);

  game.CONSTRUCT_POPUP_Rateme();
  advance(1000);
  tap("popup_Rateme/UI_box/btn_vote");
  advance(300);
  leave_for(6000);
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash + 1001);
  EXPECT_TRUE(game.GLB_RATEBOX_STATUS);
  // The paid vote is spent: another 6000 ms absence leaves the cash at +1001, not +2002.
  leave_for(6000);
  EXPECT_EQ(game.GLB_CASH_AMOUNT, cash + 1001);
}

TEST_F(RatingTest, CloseButtonClosesWithoutAVote) {
  GAME_ROOT& game = boot_on("AND 33,0,0");
  game.CONSTRUCT_POPUP_Rateme();
  advance(1000);
  tap("popup_Rateme/Btn_rateme_Close");
  advance(300);
  EXPECT_FALSE(prompt());
  EXPECT_FALSE(game.GLB_Rate_BTN_pressed);
  EXPECT_TRUE(services().browser->opened().empty());
}

TEST_F(RatingTest, IosVoteAsksTheNativeDialogWhoseOutcomesGoToTheBand) {
  GAME_ROOT& game = boot_on("IOS 33,0,0");
  RatingDialog& dialog = *services().rating;
  EXPECT_TRUE(game.GLB_rateme_initialized);
  EXPECT_FALSE(dialog.setup_flag);
  EXPECT_TRUE(dialog.monitoring);
  EXPECT_EQ(dialog.options.title, "Video Poker: Corvessa*****");
  EXPECT_EQ(dialog.options.rate_button, "Rate Now!");
  EXPECT_FALSE(dialog.options.prompt_by_itself);

  struct Case {
    RatingDialog::Outcome outcome;
    const char* message;
  };
  // Each pass needs a new prompt, because the vote closes the one before it.
  for (Case c : {Case{RatingDialog::Outcome::Rated, "Thanks for rating!"},
                 Case{RatingDialog::Outcome::Declined, "Pleeasssse! Maybe next time"},
                 Case{RatingDialog::Outcome::Error, "Loading error rating"}}) {
    game.CONSTRUCT_POPUP_Rateme();
    advance(1000);
    tap("popup_Rateme/UI_box/btn_vote");
    advance(300);
    EXPECT_FALSE(prompt());
    EXPECT_FALSE(game.GLB_Rate_BTN_pressed);
    EXPECT_TRUE(services().browser->opened().empty());
    ASSERT_TRUE(dialog.answer(c.outcome));
    EXPECT_EQ(band(), c.message);
  }
  EXPECT_EQ(std::count(dialog.calls.begin(), dialog.calls.end(), "setup"), 1);  // set up once per run
}

TEST_F(RatingTest, SocialStartOnPhonesOnly) {
  boot_on("WIN 33,0,0,0");
  EXPECT_FALSE(services().social->initialised);
  EXPECT_TRUE(services().rating->calls.empty());
  install();
  // Set after install, which replaces the services, and before the boot that hands the id to the
  // social service.
  services().settings.set("social_app_id", "1234567890");
  boot_on("AND 33,0,0");
  EXPECT_TRUE(services().social->initialised);
  EXPECT_EQ(services().social->initialised_with, "1234567890");
}

}  // namespace
