// What each product grants, the steps common to every grant, and the saves that follow at once.
// The single joker "id_iap_joker_sc1" is reached from the joker rescue's pay button when no
// joker is owned.
#include <string>

#include "core/game_root.h"
#include "core/stores_names.h"
#include "lobby/popup_all_best_classics.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "rewards/popup_info_jackpot_piggy_clover.h"
#include "services/popup_exclusive_starter_bis.h"
#include "services/popup_iap.h"
#include "services/popup_joker_iap.h"
#include "services/shop_catalogue.h"
#include "table/popup_joker_doubleup.h"
#include "ui/open_screen.h"

namespace {

constexpr double starter_offer_amount = 135000;
constexpr double bundle_amount = 25000;
constexpr double starter_date_shift_ms = 864000.0 * 1000;  // ten days
constexpr char joker_icon[] = "iap_icon_value_joker";

// The four money displays a grant refreshes; the piggy gauge and the joker count when asked.
void refresh_money(GAME_ROOT& r, bool piggy, bool jokers) {
  r.REFRESH_CASH_AMOUNT_DISPLAY();
  r.REFRESH_CREDITS_AMOUNT_DISPLAY();
  r.REFRESH_CASH_AMOUNT_MAIN_MENU_ONLY();
  if (piggy) r.REFRESH_PIGGY_AMOUNT_RIZUZOR_GAUGE();
  if (jokers) r.REFRESH_JOKER_AMOUNT_DISPLAY();
}

// An open screen that is not on its way out.
template <class T>
T* open_named(GAME_ROOT& r) {
  T* screen = find_screen<T>(r);
  return screen && !screen->closing() ? screen : nullptr;
}

void close_info_screen(GAME_ROOT& r) { close_screen<POPUP_info_jackpot_piggy_clover>(r); }

// The coin packs pay the built-in amount of their product id, so an edited catalogue store
// changes neither what a pack pays nor what its notice says.
void grant_coin_pack(GAME_ROOT& r, const std::string& id) {
  const std::vector<ShopTableRow> table = shop::built_in_table();
  for (const ShopTableRow& row : table) {
    if (row.id_icon_IAP != id) continue;
    r.GLB_CASH_AMOUNT += static_cast<double>(*shop::coin_pack_amount(id));
    r.Construct_Popup_IAP_purchased_notif(row.title_IAP_item, row.linkage);
    refresh_money(r, false, false);
    r.KILL_POPUP_IAP();
    return;
  }
}

void grant_piggy(GAME_ROOT& r) {
  const int32_t content = r.GLB_PIGGY_TOTAL_AMOUNT;
  r.GLB_CASH_AMOUNT += content;
  r.Construct_Popup_IAP_purchased_notif(number_to_text(content), "iap_icon_value_piggy");
  r.GLB_PIGGY_TOTAL_AMOUNT = 0;
  refresh_money(r, true, false);
  close_info_screen(r);
}

// The single joker adds none: it turns the lost double-up on screen into a tie, once.
void grant_single_joker(GAME_ROOT& r) {
  r.Construct_Popup_IAP_purchased_notif("1", joker_icon);
  refresh_money(r, true, false);
  if (!open_named<POPUP_joker_doubleup>(r)) return;
  r.USER_EGUAL_CASINO_REFUNDS_DOUBLEUP();
  r.SHOW_ALL_CARDS_DOUBLEPHASE_AND_REMOVE(r.GLB_DOUBLE_UP_CARD_CLICKED, 2);
  r.close_popup_joker_doubleup();
  r.DISPLAY_MSG_INFO_RESULT("PLAY ON!");
}

void grant_joker_box(GAME_ROOT& r, double jokers) {
  r.GLB_JOKER_SC_AMOUNT += jokers;
  r.Construct_Popup_IAP_purchased_notif(number_to_text(jokers), joker_icon);
  refresh_money(r, true, true);
  if (auto* offer = open_named<POPUP_joker_IAP>(r)) offer->kill();
}

void grant_starter_offer(GAME_ROOT& r) {
  r.GLB_CASH_AMOUNT += starter_offer_amount;
  r.Construct_Popup_IAP_purchased_notif("135000", "iap_icon_value_4");
  refresh_money(r, false, false);
  r.KILL_POPUP_IAP();
  r.GLB_very_first_launch_date = Date(r.GLB_very_first_launch_date.getTime() - starter_date_shift_ms);
  r.GLB_IAP_OFFER_LOYAL_N_NEW_USERS = 0;
  close_screen<POPUP_Exclusive_starter_bis>(r);
  close_info_screen(r);
}

void grant_bundle(GAME_ROOT& r) {
  r.GLB_CASH_AMOUNT += bundle_amount;
  r.Construct_Popup_IAP_purchased_notif("25000", "iap_icon_value_5");
  refresh_money(r, true, false);
  for (int32_t& state : r.GLB_CLASSIC_GAME_LIST_UNLOCKED) state = 1;
  if (auto* list = open_named<POPUP_All_best_classics>(r)) list->kill();
}

}  // namespace

void GAME_ROOT::ONPURCHASE_APPROVED_DELIVER_GOODS(const std::string& product_id) {
  auto keep = self();
  if (shop::is_coin_pack(product_id)) {
    grant_coin_pack(*this, product_id);
  } else if (product_id == "id_iap_piggy") {
    grant_piggy(*this);
  } else if (product_id == "id_iap_joker_sc1") {
    grant_single_joker(*this);
  } else if (product_id == "id_iap_joker_box_1") {
    grant_joker_box(*this, 3);
  } else if (product_id == "id_iap_joker_box_2") {
    grant_joker_box(*this, 8);
  } else if (product_id == "id_iap_joker_box_3") {
    grant_joker_box(*this, 16);
  } else if (product_id == "id_iap_starter_offer") {
    grant_starter_offer(*this);
  } else if (product_id == "id_iap_bundle_game_unlock") {
    grant_bundle(*this);
  }
  GLB_PURCHASE_AMOUNT = add_int32(GLB_PURCHASE_AMOUNT, 1);
  GLB_NO_MORE_ADS = 1;
  GLB_Stats_IAP_purchased = 1;
  COLLECT_DATA_n_SEND_AMPLITUDE();
  save_after_grant();
}

// A grant is written at once, so a process killed right after it keeps what was granted: the
// core values (cash, jokers, grant count, no-more-ads flag), the piggy content with the
// statistics, the first-launch date and the unlock list, in one commit. Each store is written
// as a deactivate would write it, and only when this run holds it.
void GAME_ROOT::save_after_grant() {
  StoreCommit commit(*services().stores);
  if (store_in_hand(store_names::core_values)) SO_SAVE_RIZUZOR_VALUES();
  if (store_in_hand(store_names::stats)) SO_SAVE_STATS_STATUS();
  if (store_in_hand(store_names::first_launch)) SO_SAVE_DATE_FIRST_LAUNCH();
  SAVE_LAST_CONNEXION_BONUS_INFOS();
}

void GAME_ROOT::KILL_POPUP_IAP() { close_screen<POPUP_IAP>(*this); }
