#pragma once
// The tables of the two gift stores: the gift box and the connection bonus.
#include "core/store_table.h"

const stored::Table& gift_table();
const stored::Table& connection_bonus_table();
