#pragma once
// Display names of the root's children that code in several folders addresses by name (in paths,
// in the layer order); the screen types among them take their DISPLAY_NAME from here.
namespace root_names {

inline constexpr char BAR[] = "bottom_HUD_Actionphase";           // the play screen's bottom bar
inline constexpr char BOARD[] = "Board_Container";                // the card board
inline constexpr char PAY_TABLE[] = "container_table_info_gain";  // the pay-table area
inline constexpr char RESULT_BOX[] = "info_BOX_results";          // the result box over the table
inline constexpr char WIN_BOX[] = "info_BOX_win";                 // the win box over the bar
inline constexpr char HINT[] = "popup_Box_info_overlay";          // the blinking hint over the cards
inline constexpr char COIN_BAND[] = "block_notif_tracing_coin_win";
inline constexpr char JOKER_RESCUE[] = "POPUP_JOKER_DOUBLEUP";
inline constexpr char PURCHASE_NOTICE[] = "popup_purchased_iap";
inline constexpr char MAIN_MENU[] = "popup_gameplay_selector";
inline constexpr char FIRST_USE[] = "Popup_presentation_Slides";

}  // namespace root_names
