#pragma once
// The coin band: slides down from the top edge with the
// hundredths won, and slides away 1.2 s after its last trigger (1.5 s in all).
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class BLOCK_notif_tracing_coin_win : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "block_notif_tracing_coin_win";
  static constexpr Layer LAYER = Layer::CoinBand;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_BLOCK_notif_coin_win(250); };
  BLOCK_notif_tracing_coin_win() : Screen("BLOCK_notif_tracing_coin_win", "BLOCK_notif_tracing_coin_win") {}
  void setup() override;

  int64_t Amount_win = 0;  // input: the gain in hundredths (64 bits: top denominations exceed 32)
  std::string amount_win_txt;
  bool Tracing_ON = false;

  void load_info_txt();
  void Tracing_trigger();
  void Band_disappear();
  void kill() { close_at_once(); }
};
