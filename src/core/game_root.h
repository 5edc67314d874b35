#pragma once
// GAME_ROOT: the root display object. It holds every field of game state and most game
// logic; each subsystem folder defines the methods it owns. Screens are its children under
// their display names.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records.h"
#include "engine/hand_results.h"
#include "engine/variants.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/fields.h"
#include "platform/scheduler.h"
#include "platform/store.h"
#include "platform/text.h"
#include "ui/screen_host.h"
#include "ui/screen_traits.h"

class Lifecycle;

class GAME_ROOT : public ScreenHost {
public:
  GAME_ROOT();
  ~GAME_ROOT() override;
  std::string class_name() const override { return "GAME_ROOT"; }

  // What the screen kit asks of its host.
  double host_device_ratio() const override { return DEVICE_RATIO; }
  void order_layers() override { Make_sure_UI_layers_well_ordered(); }
  void show_ad_banner() override { SHOW_AD_BANNER_NOW(); }
  void hide_ad_banner() override { HIDE_AD_BANNER_NOW(); }
  void open_shop() override { CONSTRUCT_POPUP_IAP(); }

  // Every field by name, for scripted runs.
  FieldTable fields;
  void register_fields();

  // Delayed calls owned by the root, as screens have them: none runs once the root is gone; a
  // tag lets a later call cancel the pending one.
  CallHandle after(double seconds, std::function<void()> fn) { return after(seconds, {}, std::move(fn)); }
  CallHandle after(double seconds, const std::string& tag, std::function<void()> fn);
  void cancel_after(const std::string& tag);

  // ==== Fields: game state and start-up (src/core) ====
  // Money in hundredths of the displayed dollar; gains and totals in 64 bits.
  double GLB_CASH_AMOUNT = 2200;
  std::vector<double> GLB_ARR_DICO_BET_VALUES{1,      5,      25,      100,     500,     2500,     10000,    50000,
                                              100000, 500000, 1000000, 2500000, 5000000, 10000000, 50000000, 100000000};
  double GLB_MISE_ID = 2;
  double GLB_MISE_VALUE = 25;
  double GLB_BET_MULTIPLIER = 2;
  double GLB_CREDITS = NAN;  // recomputed by every credit refresh
  double GLB_LAST_GAIN = NAN;
  int64_t GLB_CURRENT_COIN_GAIN = 0;
  int64_t GLB_recorded_max_bankroll = 0;
  double GLB_JOKER_SC_AMOUNT = 0;

  // Jackpot, piggy bank and clovers.
  double GLB_JACKPOT_AMOUNT = 55000;
  int32_t GLB_PIGGY_DOSE = 83;
  int32_t GLB_PIGGY_MAX_REACH = 49900;
  int32_t GLB_PIGGY_TOTAL_AMOUNT = 0;
  int32_t GLB_CLOVER_DOSE = 9;
  int32_t GLB_CLOVER_to_reach = 250;
  int32_t GLB_CLOVER_amount = 200;

  // Stars, levels and the daily mission (reward lists hold reward codes 1-6).
  int32_t GLB_LEVEL_XP_PLAYER = 1;
  int32_t GLB_STAR_AMOUNT = 1;
  int32_t GLB_STAR_MAX_REACH = 250;
  int32_t GLB_STAR_TO_GIVE = 4;
  int32_t GLB_MISSON_ID = 1;
  int32_t GLB_MISSION_SCORE = 0;
  int32_t GLB_MISSION_SCORE_TO_REACH = 5;
  std::string GLB_DAILY_MISSION_INFO;
  std::vector<int32_t> GLB_ARR_REWARD_MISSION{1, 1, 2};
  std::vector<int32_t> GLB_ARR_REWARD_LEVELUP{1, 1, 2};

  // Statistics and saved counters; the coin total is in hundredths.
  int32_t GLB_STAT_PAIR_CLASSIC = 0;
  int32_t GLB_STAT_2_PAIR_CLASSIC = 0;
  int32_t GLB_STAT_3_OF_KIND_CLASSIC = 0;
  int32_t GLB_STAT_STRAIGHT_CLASSIC = 0;
  int32_t GLB_STAT_FLUSH_CLASSIC = 0;
  int32_t GLB_STAT_FULL_HOUSE_CLASSIC = 0;
  int32_t GLB_STAT_4_OF_KIND_CLASSIC = 0;
  int32_t GLB_STAT_STRAIGHT_FLUSH_CLASSIC = 0;
  int32_t GLB_STAT_NAT_ROY_FLUSH_CLASSIC = 0;
  int32_t GLB_STAT_3_OF_KIND_WILD = 0;
  int32_t GLB_STAT_STRAIGHT_WILD = 0;
  int32_t GLB_STAT_FLUSH_WILD = 0;
  int32_t GLB_STAT_FULL_HOUSE_WILD = 0;
  int32_t GLB_STAT_4_OF_KIND_WILD = 0;
  int32_t GLB_STAT_STRAIGHT_FLUSH_WILD = 0;
  int32_t GLB_STAT_5_OF_KIND_WILD = 0;
  int32_t GLB_STAT_ROY_FLUSH_WILD = 0;
  int32_t GLB_STAT_4_DEUCES_WILD = 0;
  int32_t GLB_STAT_LOOSE_CLASSIC = 0;
  int32_t GLB_STAT_WIN_CLASSIC = 0;
  int32_t GLB_STAT_DOUBLE_WIN = 0;
  int32_t GLB_STAT_DOUBLE_LOOSE = 0;
  int64_t GLB_STAT_TOTAL_COIN_EARNED = 0;
  int32_t GLB_STAT_MAX_X_DOUBLE = 0;
  int32_t GLB_WIN_HANDS_TOTAL = 0;
  int32_t GLB_WIN_DOUBLE_TOTAL = 0;
  int32_t GLB_DEAL_MACHINE_CLICK = 0;
  int32_t GLB_LUCKY_CLOVER_ACCESSED = 0;

  // One-second scheduler: its timer and the counters pacing its duties.
  std::shared_ptr<Timer> GLB_TIMER_VIP_reward = std::make_shared<Timer>(1000);
  int32_t count_refresh_leaderboard = 8;
  int32_t count_refresh_leaderboard_one_player = 0;
  int32_t count_time_beamseffect = 1;
  int32_t count_reminder_bonusconnect = 8;
  int32_t count_timer_reminder_gift_box = 7;
  int32_t count_reminder_starter_pack = 10;
  int32_t count_timer_balancing = 5;
  int32_t count_ads_interval = 1;
  int32_t count_reminder_rateme = 7;

  // Dates of use and lifecycle; times in seconds.
  Lifecycle* application = nullptr;  // the running application's events, set at boot
  Date GLB_Comeback_date;            // now
  Date GLB_Leaving_date{NAN};
  Date GLB_very_first_launch_date = Date::distant_past();
  int32_t GLB_total_time_played = 0;
  double GLB_Timeplayed_Session = NAN;
  double GLB_last_time_elapsed_when_away = 0;

  // Layout and device: design size, ratios from the stage, artwork holders placed at boot.
  int32_t MASTER_REZ_W = 1136;
  int32_t MASTER_REZ_H = 640;
  double DEVICE_RATIO = 1;
  double NATIVE_RATIO = 640.0 / 1136.0;
  double OFFSET_LONG_PHONE = NAN;  // set only on tall screens
  double IDEAL_HEIGHT = NAN;
  double BASE_RATIO = NAN;
  std::shared_ptr<Sprite> Board_Container;
  std::shared_ptr<Sprite> container_table_info_gain;
  std::shared_ptr<Sprite> Tracing_module;
  std::shared_ptr<Sprite> Debug_stats_memory_fps;

  // Player id and device locale.
  std::string GLB_User_ID = "000-000-000";
  std::string GLB_Language;

  // Start-up and version file.
  std::string currentVersion = "1.4.0";
  std::string GLB_version_setting = "1.4.0";
  bool GLB_Is_New_Version = false;
  int32_t GLB_Tutostep_number = 1;
  std::string file;  // path of the version file once opened
  std::shared_ptr<Timer> OnlaunchApp_Loadbdd = std::make_shared<Timer>(1000, 2);

  // Local store handles, opened again by name at every use.
  Store* SO_Rizuzor_values = nullptr;
  Store* SO_TutoStep = nullptr;
  Store* SO_STATS_MISSION = nullptr;
  Store* SO_LeavingDate = nullptr;
  Store* SO_First_Launch_Date = nullptr;
  Store* SO_DATE_REFRESH_LEADERBOARD_TOURNAMENT = nullptr;
  Store* SO_DELUXE_COIN_OFFER = nullptr;
  Store* SO_CONNEC_BONUS_OFFER = nullptr;
  Store* SO_ITEMS_DICTIONNARY = nullptr;
  Store* SO_BACKGROUND_DICTIONNARY = nullptr;
  Store* SO_PACKOFCARDS_DICTIONNARY = nullptr;
  Store* SO_IAP_DICTIONNARY = nullptr;
  Store* SO_LEADERBOARD_GEN_DICTIONNARY = nullptr;

  // Sounds: switches, the last sound made and what each channel plays ("" idle).
  bool SOUNDFX_ON = true;
  bool SONG_ON = true;
  std::string TheSound;
  std::string mySoundChannel;
  std::string mySongChannel;

  // Platform name, connectivity, message band and debug.
  std::string GLB_OS = "-";  // named from the runtime at boot
  bool I_C = false;
  int32_t monitor = 0;  // request id of the probe in flight, 0 none
  bool Tracing_ON = false;
  int32_t GLB_Backstage_counter = 0;
  bool GLB_DEBUG_MODE = false;

  // State of the later subsystems that only the core reads and writes here (its stores, its
  // scheduler and start-up): outcome shaping, card and background art, the gift amount, the
  // tournament's clock, the clover game's flags, shop prices and the rating box.
  double GLB_RECORD_GAINS = 9000;
  std::string GLB_LINKAGE_BACKGROUND = "SPRITE_Backcard_v1";
  std::string GLB_LINKAGE_BG_TO_LOAD = "BG_style_1";
  int32_t GLB_GIFT_REWARD_AMOUNT = 400;
  bool GLB_REBOOT_TOURNAMENT_DATE = true;
  Date GLB_DATE_REFRESH_SCORE_TOURNAMENT;  // now
  int32_t GLB_FREQ_UPDATE_FAKE_SCORE = 360;
  double Elapsed_seconds_Last_Refresh_score_tournament = 1;
  int32_t GLB_COST_DEAL_TOURNAMENT = 5;
  bool GLB_LUCKY_CLOVER_GAME = false;
  int32_t GLB_CLOVER_GAME_ENTRANCE = 0;
  int32_t GLB_CLOVER_GAME_EXTEND = 0;
  bool GLB_IAP_AVAILABLE = true;
  std::string GLB_PIGGY_IAP_price = "buy";
  std::string GLB_JOKER_SC1_IAP_price = "----";
  std::string GLB_BUNDLE_OFFER_GAME_IAP_price = "----";
  bool GLB_RATEBOX_STATUS = false;

  // ==== Fields: video poker engine (src/hand) ====
  // The hand: round step, flags and the three five-slot arrays.
  int32_t GLB_ROUND_STEP = 1;
  bool GLB_IS_DRAWING = false;
  bool GLB_GAMEPHASE_LAUNCHED = false;
  bool GLB_WIN_HAND = false;
  std::vector<int32_t> GLB_ARRAY_RANK;
  std::vector<int32_t> GLB_ARRAY_SUIT;
  std::vector<int32_t> GLB_ARRAY_HOLDED_CARD;
  double GLB_timelaps_distrib_card = 0.1;
  bool GLB_BIG_HAND_DETECTED = false;
  bool GLB_VERY_BIG_HAND_DETECTED = false;

  // Variant and its pay table.
  engine::SelectedVariant GLB_GAMEPLAY_SELECTED;  // text, parsed once when set
  std::string GLB_GAMEPLAY_MODE_INFO_TXT;
  std::vector<PayTableRow> GLB_Arr_DICO_REWARDS;
  int32_t GLB_TOTAL_POSSIBLE_HANDS = 0;

  // Outcome shaping ("any" coefficient held as a number).
  double GLB_LOOSE_LEARNING = 0;
  int32_t GLB_FAIR_LOOSE_MAX = 4;
  int32_t GLB_Fairness_Suffle_MAX = 17;
  int32_t GLB_Hack_Suffle_MAX = 3;
  double GLB_SUPER_LUCKY_COEFF = 3;
  int32_t GLB_COUNT_TIME_WITHOUT_4OFKIND = 0;
  int32_t Count_not_4_of_kind_times = 0;
  bool GLB_ALMOST_WIN_FLUSH = false;
  bool GLB_ALMOST_BRELAN = false;
  bool GLB_ALMOST_WIN_STRAIGHT_3 = false;
  bool GLB_ALMOST_WIN_STRAIGHT_4 = false;

  // Double-up.
  bool GLB_DOUBLE_GAME = false;
  int32_t GLB_DOUBLEGAME_STEP = 0;
  int32_t GLB_DOUBLE_UP_CARD_CLICKED = 0;
  bool GLB_CARD_FLIPED = false;
  int32_t GLB_X_DOUBLE = 0;
  bool GLB_IS_DOUBLE_TIE = false;

  // ==== Fields: play screen and effects (src/table) ====
  // Card board spacing and the bar's deal counter ("any", held as a number).
  double GLB_Card_spacing = 30;
  double GLB_COUNTER_INFO_FLASH = 0;

  // Pay-table geometry in design pixels, 0 (lists empty) until the first table build.
  int32_t GLB_Table_H_max = 0;
  int32_t GLB_Table_W_max = 0;
  double thickness_stroke = 0;
  int32_t GLB_Table_V_Poz_gameplay = 0;
  int32_t GLB_amount_lines_table = 0;
  double GLB_height_row_table = 0;
  int32_t GLB_Table_V_bar_2 = 0;
  int32_t GLB_Table_V_bar_3 = 0;
  int32_t GLB_Table_V_bar_4 = 0;
  int32_t GLB_Table_V_bar_5 = 0;
  int32_t GLB_Table_V_bar_6 = 0;
  int32_t GLB_Table_V_bar_7 = 0;
  int32_t GLB_ShapeRed_W1 = 0;
  int32_t GLB_ShapeRed_W2 = 0;
  int32_t GLB_ShapeRed_W3 = 0;
  int32_t GLB_ShapeRed_W4 = 0;
  int32_t GLB_ShapeRed_W5 = 0;
  int32_t GLB_ShapeRed_W_jackpot = 0;
  int32_t GLB_Block_jackpot_center_X = 0;
  int32_t GLB_piggygauge_X = 0;
  int32_t GLB_piggygauge_Y = 0;
  int32_t GLB_clovergauge_X = 0;
  int32_t GLB_clovergauge_Y = 0;
  std::vector<double> GLB_arr_redShape_pozX;  // indexed by coins bet
  std::vector<double> GLB_arr_redShape_Width;

  // Text formats of the pay table (bold sans font).
  TextFormat Format_text_reward_amount{16, 0xFFFFFF, true, TextFormat::Align::Right, 0, 0};
  TextFormat Format_text_name_reward{16, 0xFFFFFF, true, TextFormat::Align::Left, 0, 0};
  TextFormat Format_text_name_gameplay{20, 0xFFFFFF, true, TextFormat::Align::Left, -0.6, 0};

  // ==== Fields: lobby and player profile (src/lobby) ====
  // Player profile: name (replaced from the stores at start) and avatar symbol.
  std::string GLB_NAME_AVATAR = "Player";
  std::string GLB_AVATAR_ICON = "avatar_icon_3";

  // ==== Fields: rewards, collections and bonuses (src/rewards) ====
  // Collections: entries, working copies of the built-in tables, sizes.
  std::vector<CollectionEntry> GLB_Array_ITEMS_data;
  std::vector<CollectionEntry> GLB_Array_BACKGROUND_data;
  std::vector<CollectionEntry> GLB_Array_PACKOFCARDS_data;
  std::vector<CollectionTableRow> GLB_arr_ITEMS_Json;
  std::vector<CollectionTableRow> GLB_arr_BACKGROUND_Json;
  std::vector<CollectionTableRow> GLB_arr_PACKOFCARDS_Json;
  int32_t GLB_TOTAL_ITEMS_COLLECTION_amount = 0;
  int32_t GLB_TOTAL_BACKGROUND_COLLECTION_amount = 0;
  int32_t GLB_TOTAL_PACKOFCARDS_COLLECTION_amount = 0;

  // Cosmetics chosen from the collections.
  std::string GLB_LINKAGE_BACKCARD = "SPRITE_Backcard_v1";
  std::string GLB_CARD_VERSION_STYLE = "v1";
  std::string GLB_BG_COLLECTION_SELECTED = "BG_style_1";
  int32_t GLB_TAB_BAR_COLLECTION_Y = 50;

  // Gift box every few hours; amounts in hundredths, interval in minutes.
  Date GLB_Date_last_Deluxe_coin_offer = Date::distant_past();
  int32_t GLB_DELUXE_COIN_OFFER_renew_interval = 180;
  double GLB_Offervalue_deluxe = 400;
  bool GLB_POPUP_GIFT_INFO = false;

  // Seven-day connection bonus (amounts by day in hundredths).
  bool GLB_BONUS_CONNEXION_READY = false;
  Date GLB_lastDate_BonusConnex_claimed;  // now
  int32_t GLB_connexion_day = 0;
  std::vector<double> GLB_ARRAY_GAINS_BONUS_CONNECT{800, 950, 1100, 2000, 1200, 1350, 3000};

  // Daily unlock of the classic games (0 locked, 1 unlocked, 2 ready to claim).
  std::vector<int32_t> GLB_CLASSIC_GAME_LIST_UNLOCKED{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Date GLB_lastDate_daily_unlock_game;  // now
  bool GLB_DAILY_GAME_TO_UNLOCK_READY = false;

  // ==== Fields: lucky clover and tournament modes (src/modes) ====
  // Tournament state and its tunables; seconds, minutes and hundredths as named.
  bool GLB_TOURNAMENT_RUNNING = false;
  bool GLB_TOURNAMENT_GAME = true;
  Date GLB_DATE_START_TOURNAMENT = Date::distant_past();
  int32_t GLB_TOURNAMENT_DURATION = 172800;
  double Elapsed_seconds_Last_start_tournament = 1;
  int32_t GLB_TOURNAMENT_SCORE_PLAYER = 0;
  int32_t GLB_TOURNAMENT_RANK_PLAYER = 0;
  int32_t GLB_END_SCORE_TOURNAMENT_PLAYER = 0;
  int32_t GLB_END_RANK_TOURNAMENT_PLAYER = 0;
  double GLB_TOURNAMENT_PRIZE_TO_GIVE = 0;
  std::vector<double> GLB_TOURNAMENT_PRIZE_LIST{1000000, 300000, 50000, 25000, 0};
  int32_t GLB_TOURNAMENT_PRIZE_POOL =  // once, from the prize list as it starts
      to_int32(10 * GLB_TOURNAMENT_PRIZE_LIST[0] + 19 * GLB_TOURNAMENT_PRIZE_LIST[1] +
               69 * GLB_TOURNAMENT_PRIZE_LIST[2] + 49 * GLB_TOURNAMENT_PRIZE_LIST[3]);
  int32_t GLB_ROUND_AMOUNT_TOURNAMENT = 0;
  double GLB_CREDITS_TOURNAMENT = 100;
  int32_t GLB_START_CREDITS_TOURNAMENT = 100;
  int32_t GLB_TIME_LIMIT_ROUND_TOURNAMENT = 12;
  Date GLB_DATE_TOURNAMENT_ROUND_START = Date::distant_past();
  int32_t GLB_PRICING_ROUND_TOURNAMENT = 5000;
  bool GLB_END_OF_ROUND_TOURNAMENT = false;
  std::string GLB_TOURNAMENT_GAME_MODE = "JACK OR BETTER";

  // Generated opponents and the ranked lists.
  std::vector<GeneratedPlayer> GLB_Array_LEADERBOARD_GEN_data;
  std::vector<GeneratedPlayerTableRow> GLB_arr_LEADERBOARD_GEN_Json;
  std::vector<LeaderboardRow> GLB_TMP_Array_LEADERBOARD_YOURANK;
  std::vector<LeaderboardRow> GLB_TMP_Array_LEADERBOARD_TOP50;
  std::vector<LeaderboardRow> GLB_TMP_Array_LEADERBOARD_TOP3;

  // Lucky-clover game (minutes; gains in hundredths at denomination 1).
  bool GLB_END_OF_CLOVER_GAME = false;
  int32_t GLB_TIME_LIMIT_CLOVER = 1;
  Date GLB_Date_Clover_Game_Start = Date::distant_past();
  int32_t GLB_count_clover_game_extend = 0;
  int32_t GLB_max_time_extended_clover_game = 2;
  double GLB_TIME_EXTENDED_ADS_CLOVER = 1;  // "any", held as a number
  int32_t GLB_clover_player_gain_max = 0;
  int32_t GLB_Clover_round_total_gain = 0;

  // ==== Fields: shop, ads and outside services (src/services) ====
  // Shop catalogue and price texts.
  std::vector<ShopCatalogRow> GLB_Array_IAP_data;
  std::vector<ShopTableRow> GLB_arr_IAP_start_Json;
  std::string GLB_Currency_symbol = "€";
  std::string GLB_JOKER_BOX1_IAP_price = "----";
  std::string GLB_JOKER_BOX2_IAP_price = "----";
  std::string GLB_JOKER_BOX3_IAP_price = "----";
  std::string GLB_STARTER_OFFER_IAP_price = "----";

  // Grants and the starter offer ("any" flag held as 0/1).
  int32_t GLB_PURCHASE_AMOUNT = 0;
  int32_t GLB_NO_MORE_ADS = 0;
  int32_t GLB_Stats_IAP_purchased = 0;
  double GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 0;

  // Ads ("any" banner flag held as 0/1; reward in hundredths).
  bool GLB_NO_ADS_PURCHASED = false;
  std::string GLB_Ad_unit = "--";
  bool GLB_PERSONALIZED_ADS = false;
  double GLB_BANNER_LOADED = 0;
  bool GLB_INIT_AD_SDK_STATUS = false;
  int32_t GLB_TOTAL_ADS_REWARDED = 0;
  int32_t GLB_TOTAL_ADS_INTERSTITIAL = 0;
  int32_t GLB_ADS_REWARD_AMOUNT = 250;

  // Shop and ads: one entry per rewarded video asked for and not yet ended (closed or failed),
  // with its ad unit, so that a reward pays the unit it was asked for, once per video.
  struct PendingAdReward {
    std::string unit;
    bool paid = false;
  };
  std::vector<PendingAdReward> ad_rewards_pending;

  // Rating prompt and its reward in hundredths.
  int32_t GAIN_Rate_me = 0;
  bool GLB_Rate_BTN_pressed = false;
  bool GLB_rateme_initialized = false;

  // ==== Methods: game state and start-up (src/core) ====
  // Start-up: the start script, its timer, the three roads and the lobby road.
  void BOOT_GAME_ROOT();
  void timer_onlaunch_loadbdd_Listener();
  void CHECK_FIRSTUX();
  bool CHECK_APP_VERSION();
  void saveFile();
  void firstRun();
  void RUN_APP_GOOD_CASE();
  void MAIN_MENU_LAUNCHER();
  int32_t stored_tutostep();  // the step in "TutoStep", 0 when none (or not 1-3)
  void store_tutostep(int32_t step);
  void place_root_artwork();  // the band, debug holder, card board and pay-table area
  // Loading, branding and first-use screens.
  bool Launch_Main_loading_screen();
  bool Launch_Branding_screen();
  void Kill_Main_loading_screen();
  void Kill_Branding_screen();
  // Layout by device ratio and the play background.
  void RATIO_DEVICE();
  void apply_ratio_rule();
  void redrawScreen();
  void place_full_screen_art(DisplayObject& art) const;
  void Construct_BG_UI_ActionPhase(const std::string& symbol);
  // Platform identity and the message band.
  bool isAND() const;
  bool isIOS() const;
  bool isWin() const;
  void Tracing_trigger();
  void Band_disappear();
  void show_band_message(const std::string& text);  // Tracing_trigger, then the band's text
  // Connectivity probe (`monitor` holds the request id of the probe in flight) and notices.
  void checkInternetConnection_INIT_BOOT();
  void IsConnexion_APPINIT(int32_t probe, bool available);
  void onNetworkChange();
  void netConnectivity(int32_t probe, bool available);
  void IC_checker(bool available);
  bool IsConnexion(bool available);
  int32_t start_probe(bool at_boot);
  void stop_probe(int32_t probe);
  void CONSTRUCT_POPUP_HACK_CARD();  // the cheat panel, from the settings' close in debug mode
  // Time, number and random utilities; player id.
  double TIMESPAN_CALCULATOR(const Date& a, const Date& b) const;
  std::string getHours_BetweenDates(const Date& a, const Date& b) const;
  std::string GET_Day_Hours_Min_Sec_BetweenDates(const Date& a, const Date& b) const;
  std::string getmin_sec_BetweenDates(const Date& a, const Date& b) const;
  std::string Number_formatter(double value, int32_t decimals, int32_t divisor) const;
  double randomRange_inclusive(double min, double max) const;
  int32_t randomizer_powered(int32_t min, int32_t max, double power) const;
  std::string Generate_User_ID();
  std::string Generate_Fake_User_ID();
  // Stores, lifecycle, sounds and the one-second scheduler.
  void INIT_or_COLLECT_RIZUZORVALUES();
  void LOAD_STATS_STATUS();
  void SO_SAVE_DATE_FIRST_LAUNCH();
  void SO_LOAD_DATE_LAST_REFRESH_SCORE_PLAYER_TOURNAMENT();
  int32_t GET_ADS_SEEN_LAST_SESSION();
  int32_t GET_TOTAL_INTERSTITIAL_SEEN();
  int32_t GET_ADS_EXTEND_CLOVER_LAST_SESSION();
  void START_LISTEN_ENTER_QUIT_APP();
  void activate();
  void deactivate();
  void CHECK_DATES__HELLO_BYE();
  void LOAD_DATE_FIRST_LAUNCH();
  StoreList GET__RIZUZOR_VALUE();
  void SO_SAVE_RIZUZOR_VALUES();
  void SO_SAVE_STATS_STATUS();
  std::string USER_NAME_DEFAULT_CREATION();
  void SO_SAVE_BACKCARD_COLLECTION_DATAS();
  void SO_SAVE_BACKGROUND_COLLECTION_DATAS();
  void SO_SAVE_PACKOFCARD_COLLECTION_DATAS();
  void SO_SAVE_LEAVING_DATE();
  void SO_SAVE_NEWDATE_REFRESH_SCORE_PLAYER_TOURNAMENT();
  void CHECK_IF_BACK_FROM_RATING();
  void ANDROID_FREEZE_APP();
  void ANDROID_RESUME_APP();
  // The stores this run has read or written whole; a deactivate saves only those (and empty
  // ones), so start values never replace a store nobody read.
  Store& open_store(const std::string& name, Store*& handle);
  void hold_store(const std::string& name);
  // Writes a store whole: opened by name, emptied, filled by `fill`, flushed, then held.
  void rewrite_store(const std::string& name, Store*& handle, const std::function<void(Store&)>& fill);
  bool store_in_hand(const std::string& name);
  std::vector<std::string> stores_in_hand;
  void save_claimed_cash();           // the core values, in the commit of the claim that paid them
  Date play_time_counted_until{NAN};  // the end of the play time already added to the total
  void PlaySoundFX_Click_standard();
  void Play_SONG();
  void Song_main_Complete();  // the music's completion: plays it again
  void Stop_SONG();
  void play_sound_effect(const std::string& symbol);  // every effect method plays through this
  void onGLB_TIMER_VIP_timeleft_checker();
  bool first_use_unfinished() const;  // the reminders wait until the terms are answered
  // Wallet (its rules in core/money_rules.h) and its money displays.
  void USER_PAY_TO_DEAL();
  void CASINO_GIVE_A_BIT_OF_PIGGY_COIN();
  void USER_GET_GAINS(double pay);
  void USER_GET_GAINS_JACKPOT();
  void CASINO_GIVE_A_BIT_TO_JACKPOT();
  void CASINO_GIVE_A_BIT_OF_CLOVER();
  void COUNTER_CLOVER_ROUND_TOTAL_GAIN(double pay);
  void USER_PAY_TO_DEAL_TOURNAMENT();
  void USER_GET_GAINS_TOURNAMENT(double pay);
  void VALUE_INCREASE_PROGRESSIVE_DISPLAY(double from, double to, std::weak_ptr<TextField> field);
  void USER_PAY_DOUBLE_UP();
  void USER_GET_GAINS_DOUBLEUP();
  void USER_EGUAL_CASINO_REFUNDS_DOUBLEUP();
  void apply_clover_denomination();  // the lucky-clover game books at denomination 1
  void REFRESH_CASH_AMOUNT_DISPLAY();
  void REFRESH_CREDITS_AMOUNT_DISPLAY();
  void REFRESH_CREDITS_AMOUNT_TOURNAMENT_DISPLAY();
  void REFRESH_JOKER_AMOUNT_DISPLAY();
  void REFRESH_JACKPOT_AMOUNT_DISPLAY();
  void REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  void REFRESH_CASH_GAUGE_GAMEPLAY_SELECTOR();
  void REFRESH_CLOVER_AMOUNT_RIZUZOR_GAUGE();
  void REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
  // Stars and levels, the daily mission and the reward draws; sounds of a result.
  void INCREASE_STAR_AMOUNT();
  void LEVEL_UP_PROCESS();
  void UPDATE_DISPLAY_LVL();
  void CHECK_MISSION_COMPLETION(const engine::FourOfAKind& four_kind, bool full_house, bool flush,
                                const engine::StraightResult& straight, const engine::ThreeOfAKind& three_kind,
                                const engine::PairGroups& pairs);
  void CHECK_IF_MISSION_COMPLETE();
  void UPDATE_MISSION_SCORE();
  void CHOOSE_RDM_DAILY_MISSION();
  void REFRESH_DAILYMISSION_DISPLAY();
  void PlaySound_win_first_draw();
  void PlaySound_wind_double();
  void PlaySound_Jackpot();
  // Sounds of the reward screens and the purchase notice, of the play screen.
  void PlaySound_firework();
  void PlaySound_winlevelup();
  void PlaySound_iap_purchased();
  void PlaySound_click_deal();
  void PlaySoundFX_dealing_cards();
  void PlaySoundFX_hold_card();
  void PlaySound_double_proposal();
  void PlaySoundFX_reward_coin();
  void PlaySound_little_coin_collect();
  void PlaySound_woow_tie();
  void PlaySound_win_card_higher();
  void PlaySound_Applause_x3();
  void PlaySound_Applause_x4();
  void PlaySound_loose();
  void PlaySound_Oh_Nooo();

  // ==== Methods: the hand: deal, draw, evaluation, results, double-up (src/hand) ====
  // The hand fields as the pure engine sees them.
  engine::HandSlots hand_slots() const;
  void set_hand_slots(const engine::HandSlots& hand);
  engine::VariantId current_variant() const;  // JACK_OR_BETTER for an unknown id
  // Deal, draw and their reveal.
  void Process_LaunchDeal();
  void PROCESS_LAUNCH_DEAL_TOURNAMENT();
  void NEW_DECK();
  void REFRESH_DECK_2nd_ROUND();
  bool SHUFFLING_CARD_ROUND_ONE();
  bool SHUFFLING_CARD_ROUND_TWO();
  bool CHECK_IF_CLONE_CARD() const;
  double randomRange(double min, double max) const;
  void ROUND_STEP_UPDATE(int32_t step);
  void INIT_CARDS_BACK();
  // Evaluation, pay tables and the results of the classic variants.
  void CHECK_COMBINATION();
  void LOAD_GOOD_TABLE_INFOS(const std::string& id);
  void MAPPING_LUCKY_CLOVER_GAME();
  void MAPPING_TOURNAMENT();
  void RESULTS_GAMEPLAY_CLASSIC(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_WHITE_HOT_ACES(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_TEN_OR_BETTER(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_ACES_AND_FACES(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_NEVADA_BONUS(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_ACES_AND_EIGHTS(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_DEUCES_WILD(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES(const engine::Evaluation& hand);
  void RESULTS_GAMEPLAY_JOKER_POKER(const engine::Evaluation& hand);
  void apply_hand_result(const engine::HandResult& result, engine::ResultsFamily family);
  // Outcome shaping, the double-up and the results of the two modes.
  bool CHECK_CLOVER_HACK();
  bool shaping_applies() const;         // this draw is judged (lucky-clover game, or losses above the limit)
  int32_t shaping_retry_limit() const;  // the limit as the last judgement left it
  void shaping_after_draw(bool shaped, bool last_rejected);
  void DOUBLE_GAIN_PROPOSAL();
  void LAUNCH_DOUBLE_PHASE();  // the bar's yes: the stake and the double-up cards
  void DECK_CARDS_DOUBLE_PHASE();
  void double_up_pick(int32_t slot);  // a face-down double-up card picked (its Call_Clickme_select_card)
  bool joker_rescue_applies() const;  // a lost pick now opens the joker rescue
  void SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(int32_t picked, int32_t outcome);
  void REFRESH_BTNS_HUD_AFTER_DRAW_DOUBLE(int32_t outcome);
  void PROCESS_END_LOSE_DOUBLE_PHASE();
  void close_popup_joker_doubleup();  // its kill, when the joker rescue is open
  void RESULTS_GAMEPLAY_LUCKY_CLOVER(const engine::Evaluation& hand);
  void pay_lucky_clover_win(double pay, int32_t row);  // a won final hand of the clover game
  void pay_tournament_win(double pay, int32_t row);    // root_results_tournament.cpp
  void RESULTS_GAMEPLAY_TOURNAMENT(const engine::Evaluation& hand);

  // ==== Methods: play screen and effects (src/table) ====
  // Called by start-up and the lobby road.
  void Bounce_motion_effect(DisplayObject* target);
  void CALL_KILL_INFO_BOX_OVERLAY();
  void trigger_particle_touch(PointerEvent& event);
  // The particle effects not listed with their callers above (particle_emitters_calls.cpp,
  // particles_touch.cpp): each adds one new effect on top of the root's children.
  void Emit_Circle_explod_TOUCH(double x, double y);
  void Emit_particle_trail_Star(double x, double y);  // a sparkle ball from (x, y) past the right edge
  void close_bottom_HUD_Actionphase();                // the bar's kill
  // Screen constructors, each defined in its screen's folder: each opens its screen
  // under its display name unless a child of that name exists.
  void CONSTRUCT_POPUP_JOKER_DOUBLEUP();
  void CONSTRUCTOR_PAN_BOTTOM_HUD_ACTIONPHASE();
  void CONSTRUCTOR_INFO_BOX_RESULT();
  void CONSTRUCTOR_INFO_BOX_WIN();
  void PLAY_ANIM_event_x5(int32_t n);
  // The play-screen launcher, the card board's placing and the pay-table calls of the bar and
  // the launcher.
  void ACTION_PHASE_LAUNCHER_GAMEPLAY();
  void REFRESH_POSITION_ELEMENTS();
  void REMOVEALL_TABLE_INFO_REWARDS();
  void CONSTRUCT_TABLE_INFO_REWARDS();
  void CONSTRUCT_TABLE_INFO_REWARDS_TOURNAMENT();
  void move_selected_bet_column(double coins);  // "flat_shape_selected_bet" over that coins column
  // Pieces of the pay table. The two mode clocks are the modes' classes; the table builds them
  // through these.
  void CONSTRUCT_FLAT_COLOR_SHAPE_BET();
  void CONSTRUCT_JACKPOT_BLOCK();
  void CONSTRUCT_TOURNAMENT_CLOCK_BLOCK();
  void Construct_POPUP_GAIN_JACKPOT(double amount_won);  // the jackpot screen showing the amount won
  void LoadSprite_double_up_card(const std::string& suit, const std::string& rank, int32_t slot);
  void Emit_Delicious_POWDER_FX();
  void Emit_Sparkling_Screen_FX();
  void LoadSprite_cards_back(int32_t slot);
  void LoadSprite_item(const std::string& suit, const std::string& rank, int32_t slot);
  void REMOVE_CARDS_NOT_LOCKED();
  void REMOVE_ALL_IN_BOARD_CONTAINER();
  void REMOVE_Bar_Result_Highlight();
  void CONSTRUCTOR_Bar_Result_Highlight(int32_t row);
  void DISPLAY_MSG_INFO_RESULT(const std::string& text);
  void DISPLAY_MSG_INFO_WIN(const std::string& text);
  void CONSTRUCT_POPUP_BOX_INFO_OVERLAY(const std::string& text);
  void PLAY_ANIM_event_royal_flush();
  void PLAY_ANIM_event_straight_flush();
  void PLAY_ANIM_event_four_of_kind();
  void PLAY_ANIM_event_full();
  void PLAY_ANIM_event_flush();
  void PLAY_ANIM_event_straight();
  void PLAY_ANIM_event_threekind();
  void PLAY_ANIM_event_two_pair();
  void PLAY_ANIM_event_pair();
  void Trigger_VFX_win_firsthand();
  void EMIT_PARTICLE_CASH_ADD(double x, double y);
  void EMIT_PARTICLE_CLOVER_ADD(double x, double y);
  void EMIT_PARTICLE_COIN_PIGGY_ADD(double x, double y);
  void EMIT_PARTICLE_COIN_CONFETTI(double x, double y);
  void EMIT_PARTICLE_CONFETTI_COLORS(double x, double y);  // the classic-games list's claim
  void Emit_topping_confetti_velvo_fx(double x, double y);
  void CONSTRUCT_BLOCK_notif_coin_win(int64_t amount);
  void Construct_POPUP_GAIN_JACKPOT();
  void update_gauge_posing(DisplayObject& gauge);  // the gauge's UPDATE_GAUGE_POSING
  void apply_bar_button_states();                  // the bar's five CHECK_..._STATUS_TO_APPLY
  // Debug overlay toggle.
  void Show_cheat_debug();
  void Hide_cheat_debug();
  // The bar as other folders reach it: the piece by its name (null when closed), the daily
  // mission's icon and title on it, and the light along its top edge.
  Sprite* bottom_bar() const;
  void show_daily_mission_on_bar(const std::string& icon, const std::string& title);
  void sweep_bar_light();

  // ==== Methods: lobby and player profile (src/lobby) ====
  // Screens that start-up and the settings button open;
  // each returns the new screen, or null while it is not built.
  bool first_use_pending() const;  // the terms wait for an answer (no interstitial over them)
  // The lobby's constructors and the spreading of a new avatar or name.
  void CONSTRUCT_POPUP_USER_PROFIL();
  void CONSTRUCT_POPUP_AVATAR_SELECTOR();
  void CONSTRUCT_POPUP_TAP_NAME();
  void CONSTRUCT_POPUP_ALL_CLASSICS();
  void UPDATE_GLOBAL_AVATAR_PICS(const std::string& symbol);
  void UPDATE_NAME_AVATAR();
  // What the main menu asks of later subsystems, defined in their folders (rewards and modes).
  void Construct_Terms_service_FTUX();
  void Open_Setting_popup();
  void CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR();
  void update_main_menu_cash_gauge(DisplayObject& menu);  // the main menu's UPDATE_cash_gauge
  // The main menu as other folders reach it: the piece by its name (null when closed), its
  // tournament card's top three again, and its kill when a game starts.
  Sprite* main_menu() const;
  void refresh_main_menu_top3();
  void close_main_menu();

  // ==== Methods: rewards, collections and bonuses (src/rewards) ====
  // Loaded at start-up.
  void INIT_GLB_ARRAY_ITEMS_COLLECTION_DICTIONNARY();
  void INIT_GLB_ARRAY_BACKGROUND_COLLECTION_DICTIONNARY();
  void INIT_GLB_ARRAY_PACKOFCARDS_COLLECTION_DICTIONNARY();
  void SO_CHECK_DELUXE_COIN_OFFER();
  void SO_CHECK_LOAD_CONNEXION_BONUS_INFOS();
  void CHECK_DATE_LAST_CONNEXION_BONUS();
  void gift_reminder();  // the one-second scheduler's gift duty
  void CHECK_DATE_LAST_DAILY_UNLOCK_GAME();
  void SAVE_LAST_CONNEXION_BONUS_INFOS();
  // The gift and bonus stores and the daily unlock.
  void SAVE_INFO_SPECIAL_OFFER_DELUXE();
  void UPDATE_ARRAY_DAILY_GAMES_UNLOCKING();
  // The reward screens of a level-up and a daily mission.
  void CONSTRUCT_POPUP_LEVELUP_REWARD();
  void CONSTRUCT_POPUP_DAILYMISSION_REWARD();
  // The collections' built-in tables (collections.cpp) and the grids the collection screen
  // hosts (collection_constructors.cpp).
  std::vector<CollectionTableRow> INIT_DATAS_ITEMS_COLLECTION();
  std::vector<CollectionTableRow> INIT_DATAS_BACKGROUND_COLLECTION();
  std::vector<CollectionTableRow> INIT_DATAS_PACKOFCARDS_COLLECTION();
  void CONSTRUCT_POPUP_BACKCARDS_COLLECTION();
  void CONSTRUCT_POPUP_BACKGROUND_COLLECTION();
  void CONSTRUCT_POPUP_PACKOFCARDS_COLLECTION();
  void CONSTRUCT_POPUP_BONUS_CONNECTION();
  void CONSTRUCT_Popup_info_flash_piggy();
  void CONSTRUCT_Popup_Stats_mission();
  void CONSTRUCT_popup_info_jackpot_piggy_clover();
  void CONSTRUCT_POPUP_GIFT_INFO();
  void Construct_POPUP_GAIN_WB(double coins);
  void call_info_jackpot_piggy_clover(PointerEvent& event);
  void INIT_DAILY_GAME_NOTIF_UNLOCKED();
  void CONSTRUCT_POPUP_SECTION_COLLECTION();
  // The reward draws of a level-up and of a daily mission, and the collection entry won.
  void LAUNCHER_REWARD_LEVELUP();
  void LAUNCHER_REWARD_DAILY_MISSION();
  bool CHECKER_UNLOCKABLE_BACKCARDS_PIECE() const;
  bool CHECKER_UNLOCKABLE_BACKGROUND_PIECE() const;
  bool CHECKER_UNLOCKABLE_PACKOFCARDS_PIECE() const;
  int32_t RANDOMN_ID_SELECTOR_BACKCARDS_WIN() const;
  int32_t RANDOMN_ID_SELECTOR_BACKGROUND_WIN() const;
  int32_t RANDOMN_ID_SELECTOR_PACKOFCARDS_WIN() const;
  void bind_gift_store_fields();  // the gift stores' fields, bound from their tables

  // ==== Methods: lucky clover and tournament modes (src/modes) ====
  // The generated opponents, loaded at start-up and saved, and their score moves.
  void INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY();
  void SAVE_FAKE_LEADERBOARD();
  void LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_BALANCING(int32_t target_rank);
  // The round screens the bar opens.
  void CONSTRUCT_POPUP_TOURNAMENT_OUT_OF_CREDIT();
  void CONSTRUCT_POPUP_DOUBLE_CHECK_QUIT_TOURNA();
  // Score moves, rank and end of the tournament that the scheduler runs.
  void LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE();
  void LEADERBOARD_TOURNAMENT_UPDATE_FAKE_SCORE_ONLY_ONE();
  int32_t GET_PLAYER_TOURNAMENT_RANK();
  void CHECK_RANK_AND_GIVE_PRIZE(int32_t rank);
  // The generated players and their moves.
  std::vector<GeneratedPlayerTableRow> INIT_DATAS_LEADERBOARD_GEN_COLLECTION();
  std::string placeholder_player_name();  // "Player " and six hex digits of a fresh id
  void merge_saved_players(const StoreList& saved);
  int32_t CALCULATE_SCORE_FAKE_TO_ADD(int32_t score, int32_t k);
  void chase_player(GeneratedPlayer& opponent);
  void sort_generated_players();                           // by score, highest first, equal scores in list order
  std::vector<LeaderboardRow> ranked_leaderboard() const;  // the 201 rows, ranks 1..201
  int32_t FIND_MATCHING_PLAYER_ID_TOURNAMENT(const std::string& id) const;
  // The tournament's screens.
  void CONSTRUCT_POPUP_TOURNAMENT_REWARD_END();
  void open_tournament_reward_end();
  void keep_pending_tournament_prize();  // the prize and end rank stored at the settling
  void save_settled_tournament();        // the settled state and new opponents, with the prize
  void collect_tournament_prize();       // the pending prize is paid: its store emptied
  void load_pending_tournament_prize();  // at start-up: an uncollected prize opens its screen again
  void CONSTRUCT_POPUP_TOURNAMENT_ROUND_PRESCREEN();
  void CONSTRUCT_POPUP_TOURNAMENT_ROUND_TIME_UP();
  void CONSTRUCT_POPUP_ROUND_TOURNA_COMPLETE();
  void CALL_KILL_TOURNAMENT_ROUND_TIMER();
  void start_tournament_round();  // the paying screens' round start
  void end_tournament_round();    // the round-end screens' call_quit_tournament

  // Lucky-clover game: a new run of the clock after a paid extension,
  // asked for by the time-up screen and the rewarded video's reward.
  void CALL_TIME_EXTENDED_CLOVER_GAME();
  void CONSTRUCT_POPUP_TOURNAMENT_PRELEVEL();
  void CONSTRUCT_Popup_INFO_FLASH_Clover();
  void CONSTRUCT_popup_Warning_drawing_card();
  void CONSTRUCT_popup_info_clover_needed();
  void CONSTRUCT_popup_Time_up_clover();
  void CONSTRUCT_popup_info_bet_clover();
  DisplayPtr create_clover_game_clock();
  DisplayPtr create_tournament_game_clock();
  void GENERATE_FAKE_LEADERBOARD();

  // ==== Methods: shop, ads and outside services (src/services) ====
  // Shop catalogue, ads, notifications, analytics and rating, started by start-up.
  void INIT_GLB_ARRAY_IAP_DICTIONNARY();
  void INIT_AD_SDK();
  void onPause_Ad_mediation();
  void onResume_Ad_mediation();
  void SHOW_AD_BANNER_NOW();  // the bottom banner of the screens that show it (ads.cpp)
  void HIDE_AD_BANNER_NOW();
  void INIT_NOTIFICATION_SYSTEM();
  void SET_NOTIFICATION_one();
  void COLLECT_DATA_n_SEND_AMPLITUDE();
  void SEND_AMPLITUDE_GAMEPLAY_SELECTED();
  void FACEBOOK_INIT_SDK();
  void Rateme_Now_dialog_INIT();
  void Rateme_Now_dialog();         // the native rating dialog, set up if need be, shown now
  void CALL_AD_INTERSTITIAL_NOW();  // the scheduler's interstitial
  void interstitial_pacing();       // the scheduler's interstitial duty
  // The shop catalogue and the grants.
  std::vector<ShopTableRow> INIT_DATAS_IAP() const;
  int32_t Find_matching_IAP_ID(const std::string& product_id) const;
  void KILL_POPUP_IAP();
  void save_after_grant();  // a grant or gift claim reaches its stores at once
  // Ads: rewarded videos, the banner and the service's callbacks.
  void CALL_AD_NOW();
  void onRewardedVideo_earned(const std::string& unit);
  void onRewardedVideo_ended(const std::string& unit);
  void onInterstitial_closed();
  void onBanner_loaded();
  // Runs a re-order of the layers and then puts the ad-break overlay back on top, with only
  // the no-more-ads notice over it.
  void keep_ad_break_on_top(const std::function<void()>& reorder);
  void ONPURCHASE_APPROVED_DELIVER_GOODS(const std::string& product_id);  // a product's grant
  void CONSTRUCT_POPUP_JOKER_IAP();
  void CONSTRUCT_POPUP_Rateme();
  void Construct_POPUP_MISSING_COINS_INFO();
  void Construct_POPUP_EXCLUSIVE_STARTER();
  void CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO();
  void Construct_loading_circle_anim(int32_t seconds, const std::string& message);
  void Construct_Popup_IAP_purchased_notif(const std::string& text, const std::string& icon);
  void CONSTRUCT_POPUP_IAP();
  // The tournament's analytics event.
  void SEND_AMPLITUDE_TOURNAMENT_DATA();
  void IC_Notifier_process();
  void popup_IC_msg_launcher();
  bool ad_break_open() const;  // the overlay of an ad break is on the root

  // ==== Methods: read off the list of every screen (src/game) ====
  // The layer order: the play screen's pieces and the screens by their LAYER, bottom first.
  void Make_sure_UI_layers_well_ordered();
  // True while an open screen holds the reminder back (its HOLDS_BACK).
  bool reminder_held_back(ReminderKind reminder) const;
};

// The running game's root (null before start).
GAME_ROOT* game_root();
// The root an object lives under: its nearest GAME_ROOT ancestor, else the running root.
GAME_ROOT* root_of(const DisplayObject& object);
