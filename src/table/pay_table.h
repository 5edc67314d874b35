#pragma once
// Pieces shared by the pay-table builders (pay_table*.cpp): the table's colour, its text fields
// and the row spacing. The table is drawn in design pixels into `container_table_info_gain`.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/text.h"

class GAME_ROOT;

namespace pay_table {

constexpr uint32_t colour = 0xFEF17A;  // every line and text of the table
constexpr double stroke = 4;           // line width of the frame
constexpr int32_t table_width = 1060;  // W
constexpr int32_t table_height = 180;  // H

// Top of row `row`'s texts in a table of `rows` rows, for texts of `format`: the rows are
// (H - 8) / rows apart, and each line is centred on the band its win highlight covers (from the
// frame's inner edge, H / rows high), so the first and the last rows stay inside the frame.
double row_text_y(int row, int rows, const TextFormat& format);

// A new text field of the table: `format` in the table's colour, not selectable, `field_width`
// wide, at (x, y), added to `area`.
TextField& add_text(Sprite& area, const std::string& name, const std::string& text, const TextFormat& format,
                    double field_width, double x, double y);

// A catalogue piece named `name` at (x, y) in `area`, added only when `area` has no child of
// that name; returns the child of that name.
DisplayObject* add_piece_once(Sprite& area, const std::string& name, const std::string& symbol, double x, double y);
DisplayObject* add_piece_once(Sprite& area, const std::string& name, const DisplayPtr& piece, double x, double y);

// The title and the hand names of the rows (both tables).
void add_title_and_names(GAME_ROOT& root, Sprite& area);

// Scales and centres the area on the stage and records the gauge positions (steps shared by both
// tables).
void place_area(GAME_ROOT& root);

}  // namespace pay_table
