// The coin band, the jackpot screen and the gauges of the pay-table area.
#include "core/game_root.h"
#include "table/coin_band.h"
#include "table/open_screen.h"
#include "table/popup_jackpot.h"

// The coin band with the hundredths won; a band already shown takes the new amount and starts
// its slide again after the layer order is restored.
void GAME_ROOT::CONSTRUCT_BLOCK_notif_coin_win(int64_t amount) {
  if (auto* band = child_as<BLOCK_notif_tracing_coin_win>("block_notif_tracing_coin_win")) {
    Make_sure_UI_layers_well_ordered();
    band->Amount_win = amount;
    band->load_info_txt();
    band->Tracing_trigger();
    return;
  }
  open_screen<BLOCK_notif_tracing_coin_win>(*this, "block_notif_tracing_coin_win", WhenOpen::Reorder,
                                            [this, amount](auto& band) {
                                              band.scaleX = band.scaleY = DEVICE_RATIO;
                                              band.Amount_win = amount;
                                            });
}

// The jackpot screen "popup_jackpot", unless one is open.
void GAME_ROOT::Construct_POPUP_GAIN_JACKPOT() {
  open_screen<POPUP_jackpot>(*this, "popup_jackpot", WhenOpen::Nothing);
}

// The gauge's UPDATE_GAUGE_POSING (lands with the gauges).
void GAME_ROOT::update_gauge_posing(DisplayObject& /*gauge*/) {}
