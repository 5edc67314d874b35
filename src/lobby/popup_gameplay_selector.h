#pragma once
// The main menu: the lobby from which every game is chosen. Its
// set-up ends the special games, lays out the art by the device ratio, writes the cash and
// piggy texts, wires the controls and starts the gift and bonus countdowns and the glow over
// the clover card. It closes itself by `kill` when a game is launched; once a close has begun
// its controls no longer answer, so a second tap cannot launch, charge or close twice.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scheduler.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;
class Tournament_gameplay_menu;

class POPUP_gameplay_selector : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_gameplay_selector";
  static constexpr Layer LAYER = Layer::MainMenu;
  static constexpr auto OPEN = [](auto& root) { root.MAIN_MENU_LAUNCHER(); };
  POPUP_gameplay_selector();
  void setup() override;

  std::optional<std::string> price_piggy_bank;  // input: the piggy-bank price text
  std::shared_ptr<Timer> my_timer_timeleft_reward;

  // Starts closing: side parts slide off, the background darkens, the box fades out, then
  // removeallchild. False when a close had already begun.
  bool kill();
  void UPDATE_cash_gauge();

  // Set-up steps.
  void NOTIF_NEW_GAME_CHECKER();
  void onTimer_timeleft_reward_GIFT();
  void onTimer_timeleft_reward_BONUS();
  void PULSAR_CLOCK_particles_Luckyclover();
  void Emit_vertical_particle(double x, double y);

  // Game launches and the other controls.
  void launch_AP_Jack_or_better();
  void launch_AP_DEUCES_WILD();
  void launch_AP_LUCKY_CLOVER_GAME();
  void launch_Popup_Tournament();
  void launch_Popup_all_classics();
  void Call_IAP_CONSTRUCTOR();
  void Call_MY_COLLECTION();
  void Call_BONUS_CONNECTION_CONSTRUCTOR();
  void Call_IAP_PIGGY();
  void Call_Open_Setting_popup();
  void Call_popup_user_profil();

  // End of the close: stops the card's countdown and the timer, removes listeners and
  // children and detaches the menu.
  void removeallchild();
  // The tournament card, once the menu's set-up gave it its class; else null.
  Tournament_gameplay_menu* tournament_card() const { return tournament_card_; }

private:
  void adopt_parts();
  void place_background();
  void lay_out();
  void wire_controls();
  void write_piggy_texts();
  void start_countdowns();
  void launch_classic(const std::string& variant);
  static void set_text(TextField* field, const std::string& text);
  void on_closed() override;

  // Parts looked up once: the pieces the layout and the close move, with the art (a close may
  // come before the set-up); the cards and the widget once they have their classes; the texts
  // the countdowns write every second.
  Sprite* box_ = nullptr;
  DisplayObject* logo_ = nullptr;
  DisplayObject* band_ = nullptr;
  DisplayObject* gift_button_ = nullptr;
  DisplayObject* collection_button_ = nullptr;
  DisplayObject* bonus_button_ = nullptr;
  DisplayObject* cash_box_ = nullptr;
  DisplayObject* settings_button_ = nullptr;
  DisplayObject* avatar_widget_ = nullptr;
  DisplayObject* background_ = nullptr;  // "Sprite_Bg", built in the set-up
  DisplayObject* tournament_button_ = nullptr;
  Tournament_gameplay_menu* tournament_card_ = nullptr;
  DisplayObject* clover_button_ = nullptr;
  DisplayObject* claim_badge_ = nullptr;
  DisplayObject* piggy_button_ = nullptr;
  TextField* cash_txt_ = nullptr;
  TextField* gift_countdown_txt_ = nullptr;
  TextField* gift_info_txt_ = nullptr;
  TextField* bonus_countdown_txt_ = nullptr;
};
