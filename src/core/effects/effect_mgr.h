#pragma once
// Spawners of pooled effects and of the marker over a head; filled in with the effects.

#include "engine/scene/component.h"

class EffectMgr final : public engine::Component {};
class MakerMgr final : public engine::Component {};
