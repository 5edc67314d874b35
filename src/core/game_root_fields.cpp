// Every field of the game core by its name, for scripted runs.
#include <cstdint>
#include <string>
#include <vector>

#include "core/field_views.h"
#include "core/game_root.h"
#include "core/store_table.h"
#include "ui/root_names.h"

// Fills the object's fields map, which ties a text key to one member so that a scripted run can
// reach game state by name. Stored values come first, entered in bulk from the store tables. The
// other members of the core, the poker engine and the play screen are then bound one by one, with
// a helper that suits the kind of member. The last step passes the same object to
// register_mode_and_service_fields, which adds its keys to the same map. The gameplay entry
// captures this object's address, so it works only while the object lives and stays where it is.
void GAME_ROOT::register_fields() {
  // The stored fields, from their stores' tables.
  for (const stored::Table* table :
       {&core_values_table(), &stats_table(), &leaving_date_table(), &first_launch_table(), &tournament_table()})
    stored::bind_fields(fields, *this, *table);
  // Game state and start-up.
  // Money.
  bind_field(fields, "GLB_ARR_DICO_BET_VALUES", GLB_ARR_DICO_BET_VALUES);
  // Keys and members are matched by hand: the compiler checks the member's name but not the quoted
  // text. If a member is renamed, scripts that use the old key keep working only when the quoted
  // text is left as it is.
  bind_field(fields, "GLB_MISE_ID", GLB_MISE_ID);
  bind_field(fields, "GLB_MISE_VALUE", GLB_MISE_VALUE);
  bind_field(fields, "GLB_BET_MULTIPLIER", GLB_BET_MULTIPLIER);
  bind_field(fields, "GLB_CREDITS", GLB_CREDITS);
  // Credits, last gain and current gain are separate entries, since each call receives one member
  // only. No link between them is made here, so a script that needs them to agree has to set each
  // one.
  bind_field(fields, "GLB_LAST_GAIN", GLB_LAST_GAIN);
  bind_field(fields, "GLB_CURRENT_COIN_GAIN", GLB_CURRENT_COIN_GAIN);
  // Jackpot, piggy bank and clovers.
  bind_field(fields, "GLB_PIGGY_DOSE", GLB_PIGGY_DOSE);
  bind_field(fields, "GLB_CLOVER_DOSE", GLB_CLOVER_DOSE);
  // The key copies the member's mixed case. Written in capitals throughout, it would be a
  // different string.
  bind_field(fields, "GLB_CLOVER_to_reach", GLB_CLOVER_to_reach);
  // Stars, levels and the daily mission.
  bind_field(fields, "GLB_STAR_MAX_REACH", GLB_STAR_MAX_REACH);
  bind_field(fields, "GLB_STAR_TO_GIVE", GLB_STAR_TO_GIVE);
  bind_field(fields, "GLB_MISSION_SCORE_TO_REACH", GLB_MISSION_SCORE_TO_REACH);
  bind_field(fields, "GLB_DAILY_MISSION_INFO", GLB_DAILY_MISSION_INFO);
  bind_field(fields, "GLB_ARR_REWARD_MISSION", GLB_ARR_REWARD_MISSION);
  bind_field(fields, "GLB_ARR_REWARD_LEVELUP", GLB_ARR_REWARD_LEVELUP);
  // One-second scheduler.
  bind_timer(fields, "GLB_TIMER_VIP_reward", GLB_TIMER_VIP_reward);
  // The counters of this group are bound as plain fields, while GLB_TIMER_VIP_reward just above
  // goes through bind_timer. A new member needs the helper that fits its type, not the one its
  // neighbour uses.
  bind_field(fields, "count_refresh_leaderboard", count_refresh_leaderboard);
  bind_field(fields, "count_refresh_leaderboard_one_player", count_refresh_leaderboard_one_player);
  bind_field(fields, "count_time_beamseffect", count_time_beamseffect);
  bind_field(fields, "count_reminder_bonusconnect", count_reminder_bonusconnect);
  bind_field(fields, "count_timer_reminder_gift_box", count_timer_reminder_gift_box);
  bind_field(fields, "count_reminder_starter_pack", count_reminder_starter_pack);
  bind_field(fields, "count_timer_balancing", count_timer_balancing);
  bind_field(fields, "count_ads_interval", count_ads_interval);
  bind_field(fields, "count_reminder_rateme", count_reminder_rateme);
  // Dates of use and lifecycle.
  bind_application(fields, "application", application);
  bind_field(fields, "GLB_Comeback_date", GLB_Comeback_date);
  bind_field(fields, "GLB_very_first_launch_date", GLB_very_first_launch_date);
  bind_field(fields, "GLB_last_time_elapsed_when_away", GLB_last_time_elapsed_when_away);
  // Layout and device.
  bind_field(fields, "MASTER_REZ_W", MASTER_REZ_W);
  // Sizes and ratios are bound as independent values, with no formula between them in this
  // function. The ratio entries are not derived from the width and height entries.
  bind_field(fields, "MASTER_REZ_H", MASTER_REZ_H);
  bind_field(fields, "DEVICE_RATIO", DEVICE_RATIO);
  bind_field(fields, "NATIVE_RATIO", NATIVE_RATIO);
  bind_field(fields, "OFFSET_LONG_PHONE", OFFSET_LONG_PHONE);
  bind_field(fields, "IDEAL_HEIGHT", IDEAL_HEIGHT);
  bind_field(fields, "BASE_RATIO", BASE_RATIO);
  // The keys of these two objects come from root_names instead of being quoted here, so the map
  // follows the constants when their text changes. A script that spells the text out must then be
  // changed with them.
  bind_object(fields, root_names::BOARD, Board_Container);
  bind_object(fields, root_names::PAY_TABLE, container_table_info_gain);
  bind_object(fields, "Tracing_module", Tracing_module);
  bind_object(fields, "Debug_stats_memory_fps", Debug_stats_memory_fps);
  // Player id and device locale.
  bind_field(fields, "GLB_Language", GLB_Language);
  // Start-up and version file.
  bind_field(fields, "currentVersion", currentVersion);
  bind_field(fields, "GLB_version_setting", GLB_version_setting);
  bind_field(fields, "GLB_Is_New_Version", GLB_Is_New_Version);
  bind_field(fields, "GLB_Tutostep_number", GLB_Tutostep_number);
  bind_field(fields, "file", file);
  bind_timer(fields, "OnlaunchApp_Loadbdd", OnlaunchApp_Loadbdd);
  // Local store handles.
  bind_store(fields, "SO_Rizuzor_values", SO_Rizuzor_values);
  // These entries stand for the store handles themselves. The values kept in stores are entered
  // separately, by the table loop at the top of the function, so a handle and a stored value are
  // reached by different keys.
  bind_store(fields, "SO_TutoStep", SO_TutoStep);
  bind_store(fields, "SO_STATS_MISSION", SO_STATS_MISSION);
  bind_store(fields, "SO_LeavingDate", SO_LeavingDate);
  bind_store(fields, "SO_First_Launch_Date", SO_First_Launch_Date);
  bind_store(fields, "SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT", SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT);
  bind_store(fields, "SO_DELUXE_COIN_OFFER", SO_DELUXE_COIN_OFFER);
  bind_store(fields, "SO_CONNEC_BONUS_OFFER", SO_CONNEC_BONUS_OFFER);
  bind_store(fields, "SO_ITEMS_DICTIONNARY", SO_ITEMS_DICTIONNARY);
  bind_store(fields, "SO_BACKGROUND_DICTIONNARY", SO_BACKGROUND_DICTIONNARY);
  bind_store(fields, "SO_PACKOFCARDS_DICTIONNARY", SO_PACKOFCARDS_DICTIONNARY);
  bind_store(fields, "SO_IAP_DICTIONNARY", SO_IAP_DICTIONNARY);
  bind_store(fields, "SO_LEADERBOARD_GEN_DICTIONNARY", SO_LEADERBOARD_GEN_DICTIONNARY);
  // Sounds.
  bind_field(fields, "SOUNDFX_ON", SOUNDFX_ON);
  bind_field(fields, "SONG_ON", SONG_ON);
  bind_field(fields, "TheSound", TheSound);
  bind_field(fields, "mySoundChannel", mySoundChannel);
  bind_field(fields, "mySongChannel", mySongChannel);
  // Platform name, connectivity, message band and debug.
  bind_field(fields, "GLB_OS", GLB_OS);
  bind_field(fields, "I_C", I_C);
  bind_field(fields, "monitor", monitor);
  bind_field(fields, "Tracing_ON", Tracing_ON);
  bind_field(fields, "GLB_Backstage_counter", GLB_Backstage_counter);
  bind_field(fields, "GLB_DEBUG_MODE", GLB_DEBUG_MODE);

  // Video poker engine.
  // The hand.
  bind_field(fields, "GLB_ROUND_STEP", GLB_ROUND_STEP);
  bind_field(fields, "GLB_IS_DRAWING", GLB_IS_DRAWING);
  bind_field(fields, "GLB_GAMEPHASE_LAUNCHED", GLB_GAMEPHASE_LAUNCHED);
  bind_field(fields, "GLB_WIN_HAND", GLB_WIN_HAND);
  // Rank, suit and held state are three arrays under three keys, so a script that sets up a hand
  // does it in several writes. Nothing in the registration keeps the arrays consistent with one
  // another between those writes.
  bind_field(fields, "GLB_ARRAY_RANK", GLB_ARRAY_RANK);
  bind_field(fields, "GLB_ARRAY_SUIT", GLB_ARRAY_SUIT);
  bind_field(fields, "GLB_ARRAY_HOLDED_CARD", GLB_ARRAY_HOLDED_CARD);
  bind_field(fields, "GLB_timelaps_distrib_card", GLB_timelaps_distrib_card);
  bind_field(fields, "GLB_BIG_HAND_DETECTED", GLB_BIG_HAND_DETECTED);
  bind_field(fields, "GLB_VERY_BIG_HAND_DETECTED", GLB_VERY_BIG_HAND_DETECTED);
  // Variant and its pay table.
  // A text that is parsed as it is set.
  fields["GLB_GAMEPLAY_SELECTED"] = FieldAccess{[this] { return nlohmann::json(GLB_GAMEPLAY_SELECTED.text()); },
                                                [this](const nlohmann::json& j) {
                                                  // The type is tested first because
                                                  // get<std::string>() throws on JSON that holds no
                                                  // string. With this test a number such as 5, or a
                                                  // null, gives false and leaves the selected game as
                                                  // it was.
                                                  if (!j.is_string()) return false;
                                                  // Assigning the text goes through the member's own
                                                  // assignment, which is where the parsing happens.
                                                  // Writing to a copy of the text would leave the
                                                  // parsed state unchanged.
                                                  GLB_GAMEPLAY_SELECTED = j.get<std::string>();
                                                  // True means that the value was a string and has
                                                  // been assigned. An empty string also gets this far,
                                                  // since only the JSON type is tested.
                                                  return true;
                                                }};
  bind_field(fields, "GLB_GAMEPLAY_MODE_INFO_TXT", GLB_GAMEPLAY_MODE_INFO_TXT);
  bind_records(fields, "GLB_Arr_DICO_REWARDS", GLB_Arr_DICO_REWARDS);
  bind_field(fields, "GLB_TOTAL_POSSIBLE_HANDS", GLB_TOTAL_POSSIBLE_HANDS);
  // Outcome shaping.
  bind_field(fields, "GLB_LOOSE_LEARNING", GLB_LOOSE_LEARNING);
  bind_field(fields, "GLB_FAIR_LOOSE_MAX", GLB_FAIR_LOOSE_MAX);
  bind_field(fields, "GLB_RECORD_GAINS", GLB_RECORD_GAINS);
  bind_field(fields, "GLB_Fairness_Suffle_MAX", GLB_Fairness_Suffle_MAX);
  bind_field(fields, "GLB_Hack_Suffle_MAX", GLB_Hack_Suffle_MAX);
  // This coefficient uses bind_any where its neighbours use bind_field; GLB_COUNTER_INFO_FLASH
  // below does the same. Keep the helper when moving or copying the line.
  bind_any(fields, "GLB_SUPER_LUCKY_COEFF", GLB_SUPER_LUCKY_COEFF);
  bind_field(fields, "GLB_COUNT_TIME_WITHOUT_4OFKIND", GLB_COUNT_TIME_WITHOUT_4OFKIND);
  // Despite the similar wording, this and GLB_COUNT_TIME_WITHOUT_4OFKIND are two members with two
  // keys, so setting one key does not address the other.
  bind_field(fields, "Count_not_4_of_kind_times", Count_not_4_of_kind_times);
  bind_field(fields, "GLB_ALMOST_WIN_FLUSH", GLB_ALMOST_WIN_FLUSH);
  bind_field(fields, "GLB_ALMOST_BRELAN", GLB_ALMOST_BRELAN);
  bind_field(fields, "GLB_ALMOST_WIN_STRAIGHT_3", GLB_ALMOST_WIN_STRAIGHT_3);
  bind_field(fields, "GLB_ALMOST_WIN_STRAIGHT_4", GLB_ALMOST_WIN_STRAIGHT_4);
  // Double-up.
  bind_field(fields, "GLB_DOUBLE_GAME", GLB_DOUBLE_GAME);
  bind_field(fields, "GLB_DOUBLEGAME_STEP", GLB_DOUBLEGAME_STEP);
  bind_field(fields, "GLB_DOUBLE_UP_CARD_CLICKED", GLB_DOUBLE_UP_CARD_CLICKED);
  bind_field(fields, "GLB_CARD_FLIPED", GLB_CARD_FLIPED);
  bind_field(fields, "GLB_X_DOUBLE", GLB_X_DOUBLE);
  bind_field(fields, "GLB_IS_DOUBLE_TIE", GLB_IS_DOUBLE_TIE);

  // Play screen and effects.
  // Card board spacing and the bar's deal counter.
  bind_field(fields, "GLB_Card_spacing", GLB_Card_spacing);
  bind_any(fields, "GLB_COUNTER_INFO_FLASH", GLB_COUNTER_INFO_FLASH);
  // Pay-table geometry.
  bind_field(fields, "GLB_Table_H_max", GLB_Table_H_max);
  bind_field(fields, "GLB_Table_W_max", GLB_Table_W_max);
  bind_field(fields, "thickness_stroke", thickness_stroke);
  bind_field(fields, "GLB_Table_V_Poz_gameplay", GLB_Table_V_Poz_gameplay);
  bind_field(fields, "GLB_amount_lines_table", GLB_amount_lines_table);
  bind_field(fields, "GLB_height_row_table", GLB_height_row_table);
  // The numbered bar keys bound here run from 2 to 7, so a script that loops over them has to
  // start at 2.
  bind_field(fields, "GLB_Table_V_bar_2", GLB_Table_V_bar_2);
  bind_field(fields, "GLB_Table_V_bar_3", GLB_Table_V_bar_3);
  bind_field(fields, "GLB_Table_V_bar_4", GLB_Table_V_bar_4);
  bind_field(fields, "GLB_Table_V_bar_5", GLB_Table_V_bar_5);
  bind_field(fields, "GLB_Table_V_bar_6", GLB_Table_V_bar_6);
  bind_field(fields, "GLB_Table_V_bar_7", GLB_Table_V_bar_7);
  bind_field(fields, "GLB_ShapeRed_W1", GLB_ShapeRed_W1);
  bind_field(fields, "GLB_ShapeRed_W2", GLB_ShapeRed_W2);
  bind_field(fields, "GLB_ShapeRed_W3", GLB_ShapeRed_W3);
  bind_field(fields, "GLB_ShapeRed_W4", GLB_ShapeRed_W4);
  bind_field(fields, "GLB_ShapeRed_W5", GLB_ShapeRed_W5);
  bind_field(fields, "GLB_ShapeRed_W_jackpot", GLB_ShapeRed_W_jackpot);
  bind_field(fields, "GLB_Block_jackpot_center_X", GLB_Block_jackpot_center_X);
  bind_field(fields, "GLB_piggygauge_X", GLB_piggygauge_X);
  bind_field(fields, "GLB_piggygauge_Y", GLB_piggygauge_Y);
  bind_field(fields, "GLB_clovergauge_X", GLB_clovergauge_X);
  bind_field(fields, "GLB_clovergauge_Y", GLB_clovergauge_Y);
  // Positions and widths of the red shapes are bound as whole arrays, next to the single width
  // members GLB_ShapeRed_W1 to GLB_ShapeRed_W5. The arrays and the single widths are distinct
  // entries.
  bind_field(fields, "GLB_arr_redShape_pozX", GLB_arr_redShape_pozX);
  bind_field(fields, "GLB_arr_redShape_Width", GLB_arr_redShape_Width);
  // Text formats of the pay table.
  bind_text_format(fields, "Format_text_reward_amount", Format_text_reward_amount);
  bind_text_format(fields, "Format_text_name_reward", Format_text_name_reward);
  bind_text_format(fields, "Format_text_name_gameplay", Format_text_name_gameplay);

  // Passing *this by reference makes the callee write into this object's own map. Without this
  // call, the keys for collections, tournament, clover game, shop and ads that it binds would be
  // absent.
  register_mode_and_service_fields(*this);
}
