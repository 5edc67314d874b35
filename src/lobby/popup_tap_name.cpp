/*
 * Turns key presses, on screen or physical, into edits of one text field, and stores the result in
 * the root on OK. Both inputs find a key clip by name and end in the same action method, which
 * edits the field or saves and closes. A held key is remembered weakly and blocks both inputs
 * until its release. The panel slides the box in and decides whether physical keys may reach it.
 */
#include "lobby/popup_tap_name.h"

#include <algorithm>
#include <cctype>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/adopt_part.h"
#include "ui/parts.h"

// Touches the first byte only: "anna" becomes "Anna", and an empty text stays empty. The cast to
// unsigned char is needed because toupper is undefined for negative char values.
std::string name_from_field(const std::string& text) {
  std::string name = text;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// ---- the keyboard box ----

void UI_Box_Keyboard_user_profil_398::setup() {
  MAX_CHARS = 15;
  field_ = need_part<TextField>(*this, class_name(), "field_name_txt");
  keyboard_ = need_part<Sprite>(*this, class_name(), "keyboard");
  if (!field_ || !keyboard_) return;
  if (const GAME_ROOT* r = game_root()) field_->text(r->GLB_NAME_AVATAR);
  std::weak_ptr<DisplayObject> self = weak_from_this();
  addEventListener(
      EventType::Press, [this](PointerEvent& e) { keyPressed(e.target); }, self);
  services().stage->add_key_listener([this](const std::string& key) { key_typed(key); }, self);
}

// Searches the keyboard's direct children and returns the first match. An empty name is refused,
// so an unmapped physical key cannot match an unnamed clip.
DisplayObject* UI_Box_Keyboard_user_profil_398::key_named(const std::string& name) const {
  if (!keyboard_ || name.empty()) return nullptr;
  for (const DisplayPtr& child : keyboard_->children())
    if (child->name == name) return child.get();
  return nullptr;
}

void UI_Box_Keyboard_user_profil_398::keyPressed(DisplayObject* target) {
  if (!keyboard_ || !held_.expired()) return;  // one key at a time
  // The key is the clip of the keyboard that holds the object under the pointer.
  DisplayObject* key = target;
  while (key && key->parent() != keyboard_) key = key->parent();
  // Null here means the press landed in the box but outside the keyboard. The second test drops a
  // clip without a name, or one that shares its name with an earlier clip.
  if (!key || key_named(key->name) != key) return;
  key->scaleX = key->scaleY = 0.8;
  key->colorTransform = ColorTransform::tint(0x000000, 0.6);
  // Must be set before the action runs, because the OK branch reaches the pressed clip through it.
  held_ = key->weak_from_this();
  std::weak_ptr<DisplayObject> self = weak_from_this();
  for (EventType type : {EventType::Release, EventType::ReleaseOutside})
    key->addEventListener(
        type, [this](PointerEvent&) { released(); }, self);
  act(key->name);
}

// Clears the held key first, which lets the next press in, then restores the clip. Removing its
// listeners drops both release handlers; otherwise each press would add another pair.
void UI_Box_Keyboard_user_profil_398::released() {
  auto key = held_.lock();
  held_.reset();
  if (!key) return;
  key->scaleX = key->scaleY = 1;
  key->colorTransform = ColorTransform{};
  key->removeAllEventListeners();
}

// A physical key acts as the key clip of the same character, with a short press feedback, only
// while the panel is the topmost screen: keys never type into an entry that another screen covers.
void UI_Box_Keyboard_user_profil_398::key_typed(const std::string& key) {
  // Physical keys are also ignored while an on-screen key is held. A letter is lower-cased to find
  // its clip, so "A" gives "a_key"; an unmapped key leaves the name empty and finds nothing.
  auto* panel = dynamic_cast<const POPUP_tap_name*>(parent());
  if (!keyboard_ || !held_.expired() || !panel || !panel->topmost_screen()) return;
  std::string name;
  if (key == "enter")
    name = "ok_key";
  else if (key == "backspace")
    name = "del_key";
  else if (key == " ")
    name = "space_key";
  else if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
    name = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])))) + "_key";
  DisplayObject* clip = key_named(name);
  if (!clip) return;
  // Stops the rebound of an earlier stroke, so fast typing restarts the feedback from 0.8.
  kill_tweens_of(clip);
  clip->scaleX = clip->scaleY = 0.8;
  tween(clip->weak_from_this().lock(), 0.15, {.scaleX = 1, .scaleY = 1}, Ease::QuartOut);
  act(name);
}

bool UI_Box_Keyboard_user_profil_398::act(const std::string& key_name) {
  auto* panel = dynamic_cast<POPUP_tap_name*>(parent());
  if (!field_ || (panel && panel->closing())) return true;  // the name is stored once
  const std::string text = field_->text();
  if (key_name == "ok_key") {
    // The pressed OK key loses its release handlers before the panel starts to close.
    if (auto key = held_.lock()) key->removeAllEventListeners();
    GAME_ROOT* r = game_root();
    if (!r) return false;
    r->GLB_NAME_AVATAR = name_from_field(text);
    r->UPDATE_NAME_AVATAR();
    if (panel) panel->kill_popup_settings();
    return false;
  }
  if (key_name == "del_key") {
    // Removes a whole UTF-8 character rather than a byte, so an accented letter is not cut in
    // half.
    field_->text(utf8_without_last(text));
  } else if (utf8_length(text) + 1 <= MAX_CHARS) {
    // The limit counts characters: with 14 in the field one more fits, with 15 the key does
    // nothing. The typed character is the first of the clip name, so "a_key" adds "a".
    field_->text(text + (key_name == "space_key" ? std::string(" ") : key_name.substr(0, 1)));
  }
  return true;
}

// ---- the panel ----

POPUP_tap_name::POPUP_tap_name() : Screen("POPUP_tap_name", "POPUP_tap_name") {}

void POPUP_tap_name::setup() {
  if (!root() || closing()) return;
  layout_backdrop(0.6);
  adopt_part<UI_Box_Keyboard_user_profil_398>(*this, "UI_box", "UI_Box_Keyboard_user_profil_398");
  need<UI_Box_Keyboard_user_profil_398>("UI_box");
  need("UI_box/field_name_txt");
  need("UI_box/keyboard/ok_key");
  DisplayObject* box = layout_box();
  if (box) {
    const double centre_y = box->y;
    // The resting height is read before the box is moved to the stage's lower edge, since the
    // tween needs it as its target.
    box->y = services().stage->stageHeight();
    tween(child_ptr(box), 0.6, {.y = centre_y}, Ease::QuartOut);
  }
}

void POPUP_tap_name::kill_popup_settings() { close(); }

bool POPUP_tap_name::topmost_screen() const {
  const Sprite* holder = parent();
  if (closing() || !holder) return false;
  const auto& kids = holder->children();
  // Later children are drawn above earlier ones, so only the siblings after this panel matter. One
  // that is not a Screen does not block typing.
  auto it = std::find_if(kids.begin(), kids.end(), [this](const DisplayPtr& c) { return c.get() == this; });
  return it != kids.end() &&
         std::none_of(std::next(it), kids.end(), [](const DisplayPtr& c) { return dynamic_cast<Screen*>(c.get()); });
}
