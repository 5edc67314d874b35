// The road to the lobby: open the main menu, close the bar and every screen that may lie over
// it (each screen says whether the road closes it, and closes by its own dismiss), restore the
// layer order and close the hint over the cards.
#include <memory>
#include <vector>

#include "core/game_root.h"
#include "ui/screen.h"

void GAME_ROOT::MAIN_MENU_LAUNCHER() {
  CONSTRUCTOR_POPUP_GAMEPLAY_SELECTOR();
  close_bottom_HUD_Actionphase();
  std::vector<std::shared_ptr<Screen>> open;
  for (const DisplayPtr& child : children())
    if (auto screen = std::dynamic_pointer_cast<Screen>(child); screen && screen->closes_on_lobby_road())
      open.push_back(screen);
  for (const auto& screen : open) screen->dismiss();
  Make_sure_UI_layers_well_ordered();
  CALL_KILL_INFO_BOX_OVERLAY();
}
