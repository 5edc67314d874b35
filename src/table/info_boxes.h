#pragma once
// The result box "info_BOX_results" and the win box "info_BOX_win" as drawn by the catalogue;
// their texts `Results_txt` and `Win_txt` are written through the root's two setters.
#include "ui/screen.h"

class INFO_BOX_results : public Screen {
public:
  INFO_BOX_results() : Screen("INFO_BOX_results", "INFO_BOX_results") {}
};

class INFO_BOX_win : public Screen {
public:
  INFO_BOX_win() : Screen("INFO_BOX_win", "INFO_BOX_win") {}
};
