// Fields of the lobby, rewards, modes and services by their names, for scripted runs.
#include <cstdint>
#include <string>
#include <vector>

#include "core/field_views.h"
#include "core/game_root.h"

// Adds the keys of the rewards, game modes, shop and ads to the map that register_fields has begun
// to fill. It is a free function that works on the caller's object by reference, so both the map
// and the bound members belong to the same root. Gift store values are entered first through a
// method of the root; the rest are bound one by one. Lists of records, plain values and a few
// special members each have their own helper, and a new entry has to use the matching one.
void register_mode_and_service_fields(GAME_ROOT& root) {
  // The stored fields of the gift stores, from their tables.
  root.bind_gift_store_fields();
  // Lobby and player profile.
  // Player profile.

  // Rewards, collections and bonuses.
  // Collections.
  bind_records(root.fields, "GLB_Array_ITEMS_data", root.GLB_Array_ITEMS_data);
  // Record lists go through bind_records, while the totals and selections further down are plain
  // fields bound with bind_field.
  bind_records(root.fields, "GLB_Array_BACKGROUND_data", root.GLB_Array_BACKGROUND_data);
  bind_records(root.fields, "GLB_Array_PACKOFCARDS_data", root.GLB_Array_PACKOFCARDS_data);
  // Each collection has two lists, one ending in _data and one in _Json, and each is bound under
  // its own key. A script must name the one it means, because no call here receives both.
  bind_records(root.fields, "GLB_arr_ITEMS_Json", root.GLB_arr_ITEMS_Json);
  bind_records(root.fields, "GLB_arr_BACKGROUND_Json", root.GLB_arr_BACKGROUND_Json);
  bind_records(root.fields, "GLB_arr_PACKOFCARDS_Json", root.GLB_arr_PACKOFCARDS_Json);
  // The totals are members of their own and are not counted from the lists in this function. A
  // script that replaces a list and relies on the total should set the total too.
  bind_field(root.fields, "GLB_TOTAL_ITEMS_COLLECTION_amount", root.GLB_TOTAL_ITEMS_COLLECTION_amount);
  bind_field(root.fields, "GLB_TOTAL_BACKGROUND_COLLECTION_amount", root.GLB_TOTAL_BACKGROUND_COLLECTION_amount);
  bind_field(root.fields, "GLB_TOTAL_PACKOFCARDS_COLLECTION_amount", root.GLB_TOTAL_PACKOFCARDS_COLLECTION_amount);
  // Cosmetics chosen from the collections.
  bind_field(root.fields, "GLB_BG_COLLECTION_SELECTED", root.GLB_BG_COLLECTION_SELECTED);
  // The chosen background and the linkage to load are separate entries. Binding them sets up
  // access only and does not itself load a background.
  bind_field(root.fields, "GLB_LINKAGE_BG_TO_LOAD", root.GLB_LINKAGE_BG_TO_LOAD);
  bind_field(root.fields, "GLB_TAB_BAR_COLLECTION_Y", root.GLB_TAB_BAR_COLLECTION_Y);
  // Gift box every few hours.
  bind_field(root.fields, "GLB_GIFT_REWARD_AMOUNT", root.GLB_GIFT_REWARD_AMOUNT);
  bind_field(root.fields, "GLB_DELUXE_COIN_OFFER_renew_interval", root.GLB_DELUXE_COIN_OFFER_renew_interval);
  bind_field(root.fields, "GLB_POPUP_GIFT_INFO", root.GLB_POPUP_GIFT_INFO);
  // Seven-day connection bonus.
  bind_field(root.fields, "GLB_BONUS_CONNEXION_READY", root.GLB_BONUS_CONNEXION_READY);
  bind_field(root.fields, "GLB_ARRAY_GAINS_BONUS_CONNECT", root.GLB_ARRAY_GAINS_BONUS_CONNECT);
  // Daily unlock of the classic games.
  bind_field(root.fields, "GLB_DAILY_GAME_TO_UNLOCK_READY", root.GLB_DAILY_GAME_TO_UNLOCK_READY);

  // Lucky clover and tournament modes.
  // Tournament state and its tunables.
  bind_field(root.fields, "GLB_TOURNAMENT_GAME", root.GLB_TOURNAMENT_GAME);
  bind_field(root.fields, "GLB_TOURNAMENT_DURATION", root.GLB_TOURNAMENT_DURATION);
  bind_field(root.fields, "GLB_FREQ_UPDATE_FAKE_SCORE", root.GLB_FREQ_UPDATE_FAKE_SCORE);
  bind_field(root.fields, "Elapsed_seconds_Last_start_tournament", root.Elapsed_seconds_Last_start_tournament);
  // The last start and the last score refresh are held in two members, so a script can move one
  // time without addressing the other.
  bind_field(root.fields, "Elapsed_seconds_Last_Refresh_score_tournament",
             root.Elapsed_seconds_Last_Refresh_score_tournament);
  bind_field(root.fields, "GLB_TOURNAMENT_RANK_PLAYER", root.GLB_TOURNAMENT_RANK_PLAYER);
  // The end score and end rank have keys apart from GLB_TOURNAMENT_RANK_PLAYER, so a script that
  // checks a result must pick the end values or the running rank on purpose.
  bind_field(root.fields, "GLB_END_SCORE_TOURNAMENT_PLAYER", root.GLB_END_SCORE_TOURNAMENT_PLAYER);
  bind_field(root.fields, "GLB_END_RANK_TOURNAMENT_PLAYER", root.GLB_END_RANK_TOURNAMENT_PLAYER);
  bind_field(root.fields, "GLB_TOURNAMENT_PRIZE_TO_GIVE", root.GLB_TOURNAMENT_PRIZE_TO_GIVE);
  bind_field(root.fields, "GLB_TOURNAMENT_PRIZE_LIST", root.GLB_TOURNAMENT_PRIZE_LIST);
  bind_field(root.fields, "GLB_TOURNAMENT_PRIZE_POOL", root.GLB_TOURNAMENT_PRIZE_POOL);
  // Tournament credits are a different member from GLB_CREDITS, which register_fields binds. A
  // script that sets the ordinary balance does not address this one, and the starting credits have
  // a third key.
  bind_field(root.fields, "GLB_CREDITS_TOURNAMENT", root.GLB_CREDITS_TOURNAMENT);
  bind_field(root.fields, "GLB_START_CREDITS_TOURNAMENT", root.GLB_START_CREDITS_TOURNAMENT);
  bind_field(root.fields, "GLB_COST_DEAL_TOURNAMENT", root.GLB_COST_DEAL_TOURNAMENT);
  bind_field(root.fields, "GLB_TIME_LIMIT_ROUND_TOURNAMENT", root.GLB_TIME_LIMIT_ROUND_TOURNAMENT);
  bind_field(root.fields, "GLB_DATE_TOURNAMENT_ROUND_START", root.GLB_DATE_TOURNAMENT_ROUND_START);
  bind_field(root.fields, "GLB_PRICING_ROUND_TOURNAMENT", root.GLB_PRICING_ROUND_TOURNAMENT);
  bind_field(root.fields, "GLB_END_OF_ROUND_TOURNAMENT", root.GLB_END_OF_ROUND_TOURNAMENT);
  bind_field(root.fields, "GLB_TOURNAMENT_GAME_MODE", root.GLB_TOURNAMENT_GAME_MODE);
  // Generated opponents and the ranked lists.
  bind_records(root.fields, "GLB_Array_LEADERBOARD_GEN_data", root.GLB_Array_LEADERBOARD_GEN_data);
  bind_records(root.fields, "GLB_arr_LEADERBOARD_GEN_Json", root.GLB_arr_LEADERBOARD_GEN_Json);
  // The three temporary rankings are bound as lists in their own right, beside the generated
  // opponents. This function does not build them from those opponents, so what a script reads is
  // whatever the members hold at that time.
  bind_records(root.fields, "GLB_TMP_Array_LEADERBOARD_YOURANK", root.GLB_TMP_Array_LEADERBOARD_YOURANK);
  bind_records(root.fields, "GLB_TMP_Array_LEADERBOARD_TOP50", root.GLB_TMP_Array_LEADERBOARD_TOP50);
  bind_records(root.fields, "GLB_TMP_Array_LEADERBOARD_TOP3", root.GLB_TMP_Array_LEADERBOARD_TOP3);
  // Lucky-clover game.
  bind_field(root.fields, "GLB_LUCKY_CLOVER_GAME", root.GLB_LUCKY_CLOVER_GAME);
  bind_field(root.fields, "GLB_END_OF_CLOVER_GAME", root.GLB_END_OF_CLOVER_GAME);
  bind_field(root.fields, "GLB_TIME_LIMIT_CLOVER", root.GLB_TIME_LIMIT_CLOVER);
  bind_field(root.fields, "GLB_Date_Clover_Game_Start", root.GLB_Date_Clover_Game_Start);
  bind_field(root.fields, "GLB_count_clover_game_extend", root.GLB_count_clover_game_extend);
  bind_field(root.fields, "GLB_max_time_extended_clover_game", root.GLB_max_time_extended_clover_game);
  // The extension by ads is bound with bind_any, unlike the time limit and the maximum extension,
  // which are plain fields.
  bind_any(root.fields, "GLB_TIME_EXTENDED_ADS_CLOVER", root.GLB_TIME_EXTENDED_ADS_CLOVER);
  bind_field(root.fields, "GLB_Clover_round_total_gain", root.GLB_Clover_round_total_gain);

  // Shop, ads and outside services.
  // Shop catalogue and price texts.
  bind_field(root.fields, "GLB_IAP_AVAILABLE", root.GLB_IAP_AVAILABLE);
  // The catalogue has both a data list and a start list, bound under separate keys in the same way
  // as the collections.
  bind_records(root.fields, "GLB_Array_IAP_data", root.GLB_Array_IAP_data);
  bind_records(root.fields, "GLB_arr_IAP_start_Json", root.GLB_arr_IAP_start_Json);
  bind_field(root.fields, "GLB_Currency_symbol", root.GLB_Currency_symbol);
  // Each price has a member and key of its own, apart from the catalogue lists and the currency
  // symbol. Changing a catalogue record therefore does not go through these keys.
  bind_field(root.fields, "GLB_PIGGY_IAP_price", root.GLB_PIGGY_IAP_price);
  bind_field(root.fields, "GLB_JOKER_SC1_IAP_price", root.GLB_JOKER_SC1_IAP_price);
  bind_field(root.fields, "GLB_BUNDLE_OFFER_GAME_IAP_price", root.GLB_BUNDLE_OFFER_GAME_IAP_price);
  bind_field(root.fields, "GLB_JOKER_BOX1_IAP_price", root.GLB_JOKER_BOX1_IAP_price);
  bind_field(root.fields, "GLB_JOKER_BOX2_IAP_price", root.GLB_JOKER_BOX2_IAP_price);
  bind_field(root.fields, "GLB_JOKER_BOX3_IAP_price", root.GLB_JOKER_BOX3_IAP_price);
  bind_field(root.fields, "GLB_STARTER_OFFER_IAP_price", root.GLB_STARTER_OFFER_IAP_price);
  // Grants and the starter offer.
  bind_field(root.fields, "GLB_Stats_IAP_purchased", root.GLB_Stats_IAP_purchased);
  bind_any(root.fields, "GLB_IAP_OFFER_LOYAL_N_NEW_USERS", root.GLB_IAP_OFFER_LOYAL_N_NEW_USERS);
  // Ads.
  bind_field(root.fields, "GLB_NO_ADS_PURCHASED", root.GLB_NO_ADS_PURCHASED);
  bind_field(root.fields, "GLB_Ad_unit", root.GLB_Ad_unit);
  // The banner state needs bind_any although the ad entries around it use bind_field; the name
  // alone does not tell which helper a member takes.
  bind_any(root.fields, "GLB_BANNER_LOADED", root.GLB_BANNER_LOADED);
  bind_field(root.fields, "GLB_INIT_AD_SDK_STATUS", root.GLB_INIT_AD_SDK_STATUS);
  bind_field(root.fields, "GLB_ADS_REWARD_AMOUNT", root.GLB_ADS_REWARD_AMOUNT);
  // Rating prompt.
  bind_field(root.fields, "GAIN_Rate_me", root.GAIN_Rate_me);
  // The button state and the initialized state are bound separately, so a script can set up either
  // one without naming the other.
  bind_field(root.fields, "GLB_Rate_BTN_pressed", root.GLB_Rate_BTN_pressed);
  bind_field(root.fields, "GLB_rateme_initialized", root.GLB_rateme_initialized);
}
