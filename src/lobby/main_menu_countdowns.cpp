// The main menu's once-a-second work: the gift and bonus countdowns, and the glow that rises
// over the clover card.
#include "core/game_root.h"
#include "lobby/glowball_energy.h"
#include "lobby/popup_gameplay_selector.h"
#include "platform/services.h"
#include "rewards/bonus_rules.h"
#include "ui/open_screen.h"
#include "ui/parts.h"

namespace {
const char* const glow_tag = "PULSAR_CLOCK_particles_Luckyclover";
}  // namespace

// The next gift comes the renewal interval after the last claim, taken to the whole second;
// the claim date is the one the gift store holds.
void POPUP_gameplay_selector::onTimer_timeleft_reward_GIFT() {
  GAME_ROOT* r = root();
  if (!r) return;
  const Date next =
      bonus::gift_renewal_moment(r->GLB_Date_last_Deluxe_coin_offer, r->GLB_DELUXE_COIN_OFFER_renew_interval);
  const Date now;
  set_text(gift_countdown_txt_, r->getHours_BetweenDates(now, next));
  set_text(gift_info_txt_, "next in:");
  if (bonus::gift_ready(r->GLB_Date_last_Deluxe_coin_offer, r->GLB_DELUXE_COIN_OFFER_renew_interval, now)) {
    set_text(gift_countdown_txt_, "New Gift!!");
    set_text(gift_info_txt_, "ready");
  }
}

// The time left until 24 hours after the last claim; the menu keeps the bonus's readiness
// up to date while it is open.
void POPUP_gameplay_selector::onTimer_timeleft_reward_BONUS() {
  GAME_ROOT* r = root();
  if (!r) return;
  const Date now;
  const Date shifted(now.getTime() - bonus::BONUS_WAIT_MS);
  set_text(bonus_countdown_txt_, r->getHours_BetweenDates(shifted, r->GLB_lastDate_BonusConnex_claimed));
  r->GLB_BONUS_CONNEXION_READY = bonus::connection_bonus_ready(r->GLB_lastDate_BonusConnex_claimed, now);
  if (r->GLB_BONUS_CONNEXION_READY) set_text(bonus_countdown_txt_, "Ready GO!!");
}

void POPUP_gameplay_selector::PULSAR_CLOCK_particles_Luckyclover() {
  if (closing()) return;
  const DisplayObject* box = box_;
  const DisplayObject* card = clover_button_;
  if (box && card) {
    const double dr = device_ratio();
    Emit_vertical_particle(box->x + card->x * dr, box->y + (card->y - card->height() / 3) * dr);
  }
  after(1, glow_tag, [this] { PULSAR_CLOCK_particles_Luckyclover(); });
}

// The glow goes on the root just above the menu, at a point of the menu's own coordinates.
void POPUP_gameplay_selector::Emit_vertical_particle(double x, double y) {
  GAME_ROOT* r = root();
  if (!r || parent() != r) return;
  open_screen<glowball_energy>(
      *r, WhenOpen::AddAnother,
      [this, x, y](glowball_energy& glow) {
        glow.scaleX = glow.scaleY = device_ratio();
        glow.x = x + this->x;
        glow.y = y + this->y;
      },
      Placement::above(*this));
}
