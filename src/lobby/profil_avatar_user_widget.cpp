/*
 * Fills the avatar widget from the root's values and checks avatar names before a symbol is
 * created from them. Set-up writes the level, hides the position marker, loads picture and name,
 * and gives the star gauge its class last. The two loaders do not depend on set-up having run,
 * since the marker is found on demand.
 */
#include "lobby/profil_avatar_user_widget.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/adopt_part.h"
#include "ui/parts.h"

// Accepts the prefix plus one or two digits forming 1 to 15. "avatar_icon_12" is returned as it
// is; "avatar_icon_16", "avatar_icon_07" and a bare "avatar_icon_" all give "avatar_icon_1".
std::string avatar_symbol(const std::string& name) {
  const std::string prefix = "avatar_icon_";
  if (name.size() > prefix.size() && name.size() <= prefix.size() + 2 && name.compare(0, prefix.size(), prefix) == 0) {
    const std::string digits = name.substr(prefix.size());
    // A leading zero is refused, which rules out "0" as well as "07". The length test above
    // guarantees that a first digit exists.
    bool all_digits = digits[0] != '0';
    for (char c : digits) all_digits = all_digits && c >= '0' && c <= '9';
    // The conversion runs only on one or two plain digits, so it can neither throw nor overflow.
    if (all_digits && std::stoi(digits) <= 15) return name;
  }
  return prefix + "1";
}

Profil_player_mini_level_gauge::Profil_player_mini_level_gauge()
    : RizuzorGauge("Profil_player_mini_level_gauge", "BAR", "Mask") {}

void Profil_player_mini_level_gauge::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root();
  if (!r) return;
  place_filled(r->GLB_STAR_AMOUNT, r->GLB_STAR_MAX_REACH);
}

GAME_ROOT* profil_avatar_user_widget_563::root() const { return root_of(*this); }

DisplayObject* profil_avatar_user_widget_563::avatar_anchor() {
  // A marker that was not found is not remembered as missing, so the next call looks again.
  if (!avatar_anchor_) avatar_anchor_ = need_part(*this, class_name(), "position_avatar_icon");
  return avatar_anchor_;
}

void profil_avatar_user_widget_563::setup() {
  GAME_ROOT* r = root();
  if (!r) return;
  if (auto* level = need_part<TextField>(*this, class_name(), "LVL_amount_txt"))
    level->text("Lvl " + std::to_string(r->GLB_LEVEL_XP_PLAYER));
  // The marker is only hidden, not removed, because its coordinates place every picture loaded
  // later.
  if (DisplayObject* anchor = avatar_anchor()) anchor->visible = false;
  Cell_linkage = r->GLB_AVATAR_ICON;
  load_sprite_avatar(Cell_linkage);
  load_update_name_avatar();
  adopt_part<Profil_player_mini_level_gauge>(*this, "gauge_date_tournament", "Profil_player_mini_level_gauge");
}

void profil_avatar_user_widget_563::load_sprite_avatar(const std::string& symbol) {
  while (DisplayObject* old = optional_part(*this, "avatar_player")) removeChild(old);
  std::shared_ptr<MovieClip> picture = services().symbols.create(avatar_symbol(symbol));
  picture->name = "avatar_player";
  // The picture takes no pointer events itself, leaving taps to the widget around it.
  picture->mouseEnabled = false;
  if (const DisplayObject* anchor = avatar_anchor()) {
    picture->x = anchor->x;
    picture->y = anchor->y;
  }
  addChild(picture);
}

// The name is shown as plain text, never as HTML.
void profil_avatar_user_widget_563::load_update_name_avatar() {
  const GAME_ROOT* r = root();
  if (!r) return;
  if (auto* name = need_part<TextField>(*this, class_name(), "tf_name_avatar_txt")) name->text(r->GLB_NAME_AVATAR);
}
