#pragma once
// Starting the game on a root that is already on the stage.
class GAME_ROOT;
void start_game(GAME_ROOT& root);
