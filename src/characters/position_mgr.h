#pragma once
// The spot lists of the town and the school; filled in with the spawner.

#include "engine/scene/component.h"

class PositionMgr final : public engine::Component {};
