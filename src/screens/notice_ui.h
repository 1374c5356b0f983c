#pragma once
// The notice banner on "Canvas_UI"; filled in with the HUD.

#include "engine/scene/component.h"

class NoticeUI final : public engine::Component {};
