#pragma once
// The interactive props of the scene; filled in with the props.

#include "engine/scene/component.h"

class ObjectMgr final : public engine::Component {};
