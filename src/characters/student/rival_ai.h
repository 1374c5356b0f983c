#pragma once
// The mark of a rival student: it holds nothing and does nothing of its own.

#include "engine/scene/component.h"

class RivalAI final : public engine::Component {};
