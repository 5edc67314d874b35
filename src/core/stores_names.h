#pragma once
// The names of the local stores that the game state keeps on the device.
namespace store_names {
inline constexpr const char* core_values = "Rizuzor_values";
inline constexpr const char* tutorial_step = "TutoStep";
inline constexpr const char* stats = "So_Stats_n_mission";
inline constexpr const char* leaving_date = "SO_LeavingDate";
inline constexpr const char* first_launch = "SO_First_Launch_Date";
inline constexpr const char* tournament = "SO_date_refresh_LBoard_tournament";
inline constexpr const char* card_backs = "ARRAY_ITEMS_DICTIONNARY";
inline constexpr const char* backgrounds = "ARRAY_BACKGROUND_DICTIONNARY";
inline constexpr const char* packs_of_cards = "ARRAY_PACKOFCARDS_DICTIONNARY";
}  // namespace store_names
