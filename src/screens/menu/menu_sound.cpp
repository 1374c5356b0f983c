/*
 * Passes a menu sound's number on to the game-wide sound call unchanged.
 */
#include "screens/menu/menu_sound.h"

#include "core/sound/global_sound.h"

void MenuSe(engine::Game& game, int no) { Global::PlaySe(game, no); }
