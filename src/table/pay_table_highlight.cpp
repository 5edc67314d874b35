// The winning-row mark of the pay table, a child of the root over the paid row.
#include "core/game_root.h"
#include "table/bar_result_highlight.h"
#include "ui/open_screen.h"

// Removes the previous hand's row mark at once.
void GAME_ROOT::REMOVE_Bar_Result_Highlight() {
  if (DisplayObject* bar = find_screen<Bar_result_highlight>(*this)) removeChild(bar);
}

// Marks the paid row until the next deal; a second call while one is shown changes nothing.
void GAME_ROOT::CONSTRUCTOR_Bar_Result_Highlight(int32_t row) {
  open_screen<Bar_result_highlight>(*this, WhenOpen::Nothing,
                                    [this, row](auto& bar) { bar.place_over_row(*this, row); });
}
