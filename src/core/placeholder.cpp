#include "engine/scene/game.h"
