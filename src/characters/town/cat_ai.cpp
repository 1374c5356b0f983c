/*
 * Turns the talk's orders into a state, a voice and a node for the cat's AIEngine. Each order
 * returns early if the cat is already in that state, so repeating it doesn't play the voice or the
 * meow again. OnStart fetches the components the orders use.
 */
#include "characters/town/cat_ai.h"

#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {
SoundMgr* Sounds() { return VariableMgr::soundMgr.get(); }
void SetNode(AIEngine* engine, AIEngine::Node node) {
  if (engine) engine->SetNode(node);
}
}  // namespace

void CatAI::OnStart() {
  state = StateTypeCat::Normal;
  aiEngine = object().GetComponent<AIEngine>();
  anim = object().GetComponentInChildren<engine::Animator>();
  nav = object().GetComponent<engine::NavMeshAgent>();
}

// OnStart doesn't fill TransHead, so this gives null until something else sets it.
engine::Transform* CatAI::GetTransHead() const { return TransHead ? &TransHead->transform() : nullptr; }

void CatAI::Meow() { anim_params::SetTrigger(anim.get(), "NakuTrigger"); }

// Changes the state only: a following cat keeps its Follow node while talking, and a later
// State_FollowMe passes its guard again.
void CatAI::State_Talk() {
  if (state == StateTypeCat::Talk) return;
  state = StateTypeCat::Talk;
}

void CatAI::State_ToOhayou() {
  if (state == StateTypeCat::Hello) return;
  state = StateTypeCat::Hello;
}

void CatAI::State_FollowMe() {
  if (state == StateTypeCat::FollowMe) return;
  if (SoundMgr* sounds = Sounds()) sounds->CatVoiceFollow(transform().position());
  SetNode(aiEngine.get(), AIEngine::Node::Follow);
  Meow();
  state = StateTypeCat::FollowMe;
}

void CatAI::State_Stop() {
  if (state == StateTypeCat::Stop) return;
  if (SoundMgr* sounds = Sounds()) sounds->CatVoiceStop(transform().position());
  Meow();
  SetNode(aiEngine.get(), AIEngine::Node::Stop);
  state = StateTypeCat::Stop;
}

void CatAI::State_ByeBye() {
  if (state == StateTypeCat::ByeBye) return;
  if (SoundMgr* sounds = Sounds()) sounds->CatVoiceByebye(transform().position());
  Meow();
  SetNode(aiEngine.get(), AIEngine::Node::Stop);
  state = StateTypeCat::ByeBye;
}
