#pragma once
// The people whose state the day clock resets and the save stores.

#include "characters/corpses/doll_obj.h"
#include "characters/senior/senpai_ai.h"
#include "characters/student/girl_ai.h"
#include "characters/teacher/sensei_ai.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
