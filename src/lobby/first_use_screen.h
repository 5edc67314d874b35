#pragma once
// The first-use screen: the terms box over the splash picture.
// Accepting records the step and lets the start-up carry on as a normal start; it records no
// ads consent (the player is never asked about ads, and the consent box stays hidden).
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

// The terms box "popup_term_service_FTUX": its text with the two links and the PLAY button.
class popup_term_service_FTUX_613 : public MovieClip {
public:
  std::string class_name() const override { return "popup_term_service_FTUX_613"; }
  void setup() override;  // writes the terms text and listens for taps on its links
};

// The personalised-ads consent box "popup_ads_consent_FTUX": built with the screen, never shown.
class popup_ads_notice_615 : public MovieClip {
public:
  std::string class_name() const override { return "popup_ads_notice_615"; }
};

class popup_app_presentation_slides : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "Popup_presentation_Slides";
  static constexpr auto OPEN = [](auto& root) { root.Construct_Terms_service_FTUX(); };
  popup_app_presentation_slides();
  void setup() override;

  void Term_of_service_accepted();  // release on btn_accept_terms: the bounce, then the step's end
  void End_Disclaimer_step();       // runs once: step 2 stored, start-up again, screen removed
  void Kill_popup_app_presentation_slides();

private:
  DisplayObject* accept_button_ = nullptr;  // "popup_term_service_FTUX/btn_accept_terms"
};

// The terms text as one HTML paragraph; its links carry the names "event:terms" and
// "event:privacy", never an address, so a setting cannot change the text.
extern const char* const terms_of_service_html;
// Opens the page behind a link of the terms text ("event:terms" or "event:privacy") from the
// settings "terms_url" and "privacy_url"; only http and https addresses are opened. False when
// nothing was opened.
bool open_terms_link(const std::string& link);
