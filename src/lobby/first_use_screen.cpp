/*
 * Shows the terms box centred on the stage, opens the page behind a tapped link, and ends the
 * first-use step once the player accepts. Accepting plays a bounce on the button, and the end of
 * that bounce stores the step, runs the start-up check and then removes the screen. The closing
 * state kept by the base class is shared by these methods: it stops a late setup and a second end
 * of the step.
 */
#include "lobby/first_use_screen.h"

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/adopt_part.h"
#include "ui/parts.h"

namespace {
constexpr double accept_bounce_seconds = 0.4;
constexpr double accept_bounce_from = 0.5;
// Both names must equal the href values in the terms text: open_terms_link compares whole strings,
// so a name changed on one side only makes its link open nothing.
const char* const terms_link = "event:terms";
const char* const privacy_link = "event:privacy";
}  // namespace

const char* const terms_of_service_html =
    "<p>By tapping PLAY, you agree with Quillbeck "
    "<a href=\"event:terms\"><font color=\"#FEF17A\"><b>Terms of Services</b></font></a>"
    " and additionally acknowledge Quillbeck's "
    "<a href=\"event:privacy\"><font color=\"#FEF17A\"><b>Privacy</b></font></a>"
    " Policy applies.</p>";

bool open_terms_link(const std::string& link) {
  std::string setting;
  if (link == terms_link)
    setting = "terms_url";
  else if (link == privacy_link)
    setting = "privacy_url";
  else
    return false;
  const std::string url = services().settings.get(setting);
  // The browser may be null, so it is tested here before the call below uses it.
  if (!Browser::allowed(url) || !services().browser) return false;
  return services().browser->open(url);
}

// ---- the terms box ----

void popup_term_service_FTUX_613::setup() {
  auto* text = need_part<TextField>(*this, class_name(), "Term_of_Service_txt");
  if (!text) return;
  text->htmlText(terms_of_service_html);
  // The listener sits on the field itself, so capturing a strong pointer would let the field keep
  // itself alive.
  std::weak_ptr<DisplayObject> weak = text->weak_from_this();
  text->addEventListener(
      EventType::Tap,
      [weak](PointerEvent& e) {
        auto field = std::dynamic_pointer_cast<TextField>(weak.lock());
        if (!field) return;
        open_terms_link(field->link_at(field->globalToLocal({e.stageX, e.stageY})));
      },
      weak);
}

// ---- the screen ----

popup_app_presentation_slides::popup_app_presentation_slides()
    : Screen("popup_app_presentation_slides", "popup_app_presentation_slides") {}

void popup_app_presentation_slides::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  // The design area centred on the stage, the backdrop over the whole stage.
  r->place_full_screen_art(*this);
  layout_backdrop(0.6);
  adopt_part<popup_term_service_FTUX_613>(*this, "popup_term_service_FTUX", "popup_term_service_FTUX_613");
  adopt_part<popup_ads_notice_615>(*this, "popup_ads_consent_FTUX", "popup_ads_notice_615");
  DisplayObject* terms = need("popup_term_service_FTUX");
  DisplayObject* consent = need("popup_ads_consent_FTUX");
  const Rect st = stage_rect();
  for (DisplayObject* box : {terms, consent})
    if (box) {
      // The stage's own origin counts: with x = -100 and width 1000 the box lands at x = 400, not
      // 500.
      box->x = st.x + st.width / 2;
      box->y = st.y + st.height / 2;
    }
  if (terms) terms->visible = true;
  if (consent) consent->visible = false;
  accept_button_ = need("popup_term_service_FTUX/btn_accept_terms");
  on_release(accept_button_, [this] { Term_of_service_accepted(); });
}

// The consent stays as stored: the player was asked nothing about ads. A tap during the bounce
// starts it again; the step ends once, when the last bounce is over.
void popup_app_presentation_slides::Term_of_service_accepted() {
  DisplayObject* button = accept_button_;
  if (!button) {
    End_Disclaimer_step();
    return;
  }
  // Without this, the earlier bounce would still complete and end the step in the middle of the
  // new one.
  kill_tweens_of(button);
  button->scaleX = button->scaleY = accept_bounce_from;
  tween(button->self(), accept_bounce_seconds, {.scaleX = 1, .scaleY = 1}, Ease::BackOut, 0, [weak = weak_from_this()] {
    if (auto screen = std::dynamic_pointer_cast<popup_app_presentation_slides>(weak.lock()))
      screen->End_Disclaimer_step();
  });
}

void popup_app_presentation_slides::End_Disclaimer_step() {
  if (!begin_close()) return;
  // Keeps the screen alive to the end of this method, even if the start-up check removes it.
  auto keep = self();
  if (GAME_ROOT* r = root()) {
    r->store_tutostep(2);
    r->CHECK_FIRSTUX();
  }
  Kill_popup_app_presentation_slides();
}

void popup_app_presentation_slides::Kill_popup_app_presentation_slides() {
  // Looked up again: the start-up it follows may have ended the screen and removed its parts.
  if (DisplayObject* button = need("popup_term_service_FTUX/btn_accept_terms")) kill_tweens_of(button);
  // Already begun when End_Disclaimer_step leads here; a direct call begins the close now.
  begin_close();
  finish_close();
}
