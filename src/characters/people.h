#pragma once
// The people whose state the day clock resets and the save stores.

#include "characters/senior/senpai_ai.h"
#include "characters/student/girl_ai.h"
#include "characters/teacher/sensei_ai.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

// A corpse, the root of a ragdoll tagged "doll".
class DollObj final : public engine::Component {
 public:
  int No = 0;  // the character slot it stands for
  int GetNo() const { return No; }
};
