#pragma once
// Names of the root's own pieces that are not screens but that code in several folders addresses
// by path. A screen's name is its class's DISPLAY_NAME, typed there only.
namespace root_names {

inline constexpr char BOARD[] = "Board_Container";                // the card board
inline constexpr char PAY_TABLE[] = "container_table_info_gain";  // the pay-table area

}  // namespace root_names
