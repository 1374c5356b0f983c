#pragma once
// What a club leader and a town resident share: a body chosen by their number,
// dressed in the look numbers set on them, and a talk step kept by name.

#include <string>

#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
class NpcModel;

struct TownLook {
  int meganeno = 0;
  int hatno = 8;    // none
  int bodyno = 21;  // none
  int hairno = 0;
  int haircolor = 0;
  int faceno = 0;
};

struct TownBody {
  engine::Ref<engine::Object> head;
  engine::Ref<engine::Animator> anim;
};

// Builds body `model_no` of the NpcModel under `self` and dresses it; parts
// that the body lacks are skipped.
TownBody BuildTownBody(engine::Object& self, NpcModel* model, int model_no, const TownLook& look);
// The talk step: a name nothing reads, and the walk stopped.
void ChangeTownNode(engine::Animator* anim, std::string& node_name, const std::string& name);
