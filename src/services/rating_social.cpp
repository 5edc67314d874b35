// The native rating dialog and the social-network start, both off the desktop build.
#include "core/game_root.h"
#include "core/root_guard.h"
#include "platform/services.h"

// Starts the social-network SDK; its initialised and invoke events need nothing from the game.
void GAME_ROOT::FACEBOOK_INIT_SDK() {
  SocialNetwork* social = services().social.get();
  if (!social || isWin()) return;
  social->init(services().settings.get("social_app_id"));
  social->listen([] {}, [] {});
}

// Sets the native rating dialog up once per run: its outcomes answer in the message band only.
void GAME_ROOT::Rateme_Now_dialog_INIT() {
  RatingDialog* dialog = services().rating.get();
  if (!dialog || isWin() || GLB_rateme_initialized) return;
  dialog->setup(false, services().settings.get("rating_app_id"));
  dialog->listen(while_root_lives(this, [this](RatingDialog::Outcome outcome) {
    switch (outcome) {
      case RatingDialog::Outcome::Rated:
        show_band_message("Thanks for rating!");
        break;
      case RatingDialog::Outcome::Declined:
        show_band_message("Pleeasssse! Maybe next time");
        break;
      case RatingDialog::Outcome::Error:
        show_band_message("Loading error rating");
        break;
      case RatingDialog::Outcome::RemindLater:
      case RatingDialog::Outcome::Shown:
        break;
    }
  }));
  RatingDialog::Options o;
  o.days_until_prompt = 1;
  o.uses_until_prompt = 1;
  o.remind_period_days = 1;
  o.prompt_by_itself = false;
  o.title = "Video Poker: Corvessa*****";
  o.message = "Your feedback is important!";
  o.remind_button = "Later";
  o.cancel_button = "No";
  o.rate_button = "Rate Now!";
  o.new_version_message = "";
  o.offer_again_after_rating_new_version = true;
  o.only_latest_version = false;
  o.store_id = 0;
  o.store_genre_id = 0;
  o.ratings_url = "";
  o.system_review_on_ios = true;
  o.store_type = "android";
  dialog->set_options(o);
  dialog->start_monitoring();
  GLB_rateme_initialized = true;
}

void GAME_ROOT::Rateme_Now_dialog() {
  RatingDialog* dialog = services().rating.get();
  if (!dialog || isWin()) return;
  if (!GLB_rateme_initialized) Rateme_Now_dialog_INIT();
  dialog->show_now();
}
