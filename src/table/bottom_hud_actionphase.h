#pragma once
// The bottom bar: DEAL/DRAW, the denomination with its two buttons, the
// coins per hand, the double-up offer, the lobby, settings and statistics buttons, the cash and
// credits boxes and the tournament credit gauge. Its guards read the root's fields; the dimmed
// look of a button is only a look.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class BOTTOM_HUD_Actionphase : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "bottom_HUD_Actionphase";
  static constexpr Layer LAYER = Layer::Bar;
  static constexpr auto OPEN = [](auto& root) { root.ACTION_PHASE_LAUNCHER_GAMEPLAY(); };
  BOTTOM_HUD_Actionphase();
  void setup() override;
  void kill();

  int32_t mise_id = 2;  // index of the denomination shown, into GLB_ARR_DICO_BET_VALUES

  // Mode layout, denomination picture and mission icon.
  void GENERAL_INIT();
  void INIT_MISE_DISPLAY();
  void LoadSprite_mise(double value);
  void LOAD_SPRITE_DM_MINI_ICON(const std::string& symbol, const std::string& text);

  // The two button sets.
  void Show_double_proposal();
  void Reboot_buttons_Show();

  // Dim checks, one button each (the double-up one covers both of its buttons).
  void CHECK_DEAL_STATUS_TO_APPLY();
  void CHECK_BET_PLUS_STATUS_TO_APPLY();
  void CHECK_BET_MINUS_STATUS_TO_APPLY();
  void CHECK_BET_MULTIPLIER_STATUS_TO_APPLY();
  void CHECK_BTN_DOUBLEUP_STATUS_TO_APPLY();
  void CHECK_BTN_HOME_STATUS_TO_APPLY();
  void apply_all_dim_checks();

  // The light along the top edge.
  void EFFECT_BEAMS_BORDER();

  // Button handlers and the steps they share.
  void LaunchDeal();
  void bet_plus();
  void bet_minus();
  void bet_multiplier();
  void Double_process();
  void Cancel_double();
  void launch_lobby();
  void PROCESS_BET_PLUS();
  void PROCESS_BET_MINUS();
  void PROCESS_BET_MULTIPLIER_UPDATE();

  static bool is_dimmed(const DisplayObject& button);

protected:
  void on_closing() override;
  void on_closed() override;

private:
  // A piece of the bar's art; every named piece is one the bar relies on.
  DisplayObject* piece(const std::string& path) const { return need(path); }
  void set_visible(const std::string& path, bool shown);
  void set_dimmed(const std::string& path, bool dimmed);
  void set_label(const std::string& path, const std::string& text);
  void lay_out_references();
  void lay_out_pieces();
  void attach_buttons();
  void on_button(const std::string& path, EventType type, void (BOTTOM_HUD_Actionphase::*handler)());
  void bounce(const std::string& path);
  void run_info_counter();
  void change_denomination(int32_t step);

  // Pieces several steps use, looked up once with the art.
  DisplayObject* cash_box_ = nullptr;  // "BOX_Cash_info"
  DisplayObject* base_ = nullptr;      // "Bounding_box", the bar's height reference
  DisplayObject* band_ = nullptr;      // "Bounding_box_credit_band"
  DisplayObject* beam_ = nullptr;      // "BEAM_BORDER_SPRITE", the light along the top edge
};
