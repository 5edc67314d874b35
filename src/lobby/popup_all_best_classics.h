#pragma once
// The classic-games list "POPUP_ALL_BEST_CLASSICS": the eighteen lockable games on one page
// dragged sideways. Unlocked games start on a tap, locked ones are dimmed with their day, the
// game that waits to be claimed carries a blinking GET NOW; a banner offers the bundle of all
// games and a character gives a hint. Its close runs once; from then on its controls, drag and
// blink are quiet, and its calls, tweens and fling end with its removal.
#include <string>
#include <string_view>

#include "platform/events.h"
#include "platform/scheduler.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

class POPUP_All_best_classics : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "POPUP_ALL_BEST_CLASSICS";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_ALL_CLASSICS(); };
  POPUP_All_best_classics();
  void setup() override;
  void dismiss() override { kill(); }

  // Starts closing (close button, a game launch, the bundle grant); false when one already began.
  bool kill();

  // The page's button of the game at `index` in the classic-games order ("" out of range).
  static std::string GAME_LIB_LINK(int index);

  void DAY_MANAGER();              // tints, day texts and GET NOW from the unlock list
  void BTN_get_now_blinking();     // one fade-out and back of GET NOW, repeated
  void PROCESS_GET_NOW();          // the claim of the waiting game
  void launch_game(int index);     // a game button's tap
  void LAUNCHER_PROCESS();         // opens the table for GLB_GAMEPLAY_SELECTED and closes both screens
  void PROCESS_PURCHASE_BUNDLE();  // the banner's tap

  // Drag scrolling of the page.
  void initiateDragY(const PointerEvent& event);
  void performDragX1(const PointerEvent& event);
  void terminateDragX1(const PointerEvent& event);

  // The struck price of the bundle shown at 40 % off: "----" when the price is "----" or no number.
  static std::string old_bundle_price(const std::string& currency, const std::string& price);

  double Rec_INIT_GAME_PAGE_X = 0;  // the page's rest position
  bool Discard_click_buy = false;   // set by a drag: game taps are ignored
  int ID_BTN_GAME = -1;             // the index of the game that GET NOW claims

protected:
  void on_closing() override;
  void on_closed() override;

private:
  void lay_out();
  void write_banner_prices();
  void write_hint();
  void rise(DisplayObject* piece);
  void listen_for_presses();
  void stop_listening_to_the_drag();

  DisplayObject* backdrop_ = nullptr;
  DisplayObject* box_ = nullptr;
  Sprite* page_ = nullptr;
  DisplayObject* page_2_ = nullptr;
  DisplayObject* get_now_ = nullptr;
  DisplayObject* character_ = nullptr;
  TextField* hint_ = nullptr;
  DisplayObject* banner_ = nullptr;
  DisplayObject* banner_bg_ = nullptr;
  bool blinking_ = false;
  bool get_now_live_ = false;

  // Drag state.
  double page_x_at_press_ = 0;
  double press_offset_ = 0;
  double last_pointer_x_ = 0;
  bool pointer_moved_once_ = false;
  double last_step_ = 0;
  CallHandle fling_ = 0;
  int press_listener_ = 0;
  int move_listener_ = 0;
  int release_listener_ = 0;
};
