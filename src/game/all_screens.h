#pragma once
// Every screen of the game: the folders' lists joined. A screen class missing from its folder's
// list fails the registry test; two screens sharing a display name or a layer do not compile.
#include "core/core_screens.h"
#include "lobby/lobby_screens.h"
#include "modes/modes_screens.h"
#include "rewards/rewards_screens.h"
#include "services/services_screens.h"
#include "table/table_screens.h"
#include "ui/screen_traits.h"

using all_screens =
    join_t<core_screens, lobby_screens, modes_screens, rewards_screens, services_screens, table_screens>;

static_assert(distinct_names_and_layers(all_screens{}), "two screen types share a display name or a layer");
