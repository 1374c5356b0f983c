/*
 * Runs a burn as a chain of timed tasks. Fire starts it from Idle, OnFrame adds up the time and
 * moves it on, and SetTask zeroes the clock at each change so that a stage is timed from its own
 * start. The label doubles as the ready signal: Fire hides it and the return to Idle shows it
 * again.
 */
#include "core/props/incinerator.h"

#include "core/doors/door_movers.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

void Incinerator::OnStart() {
  auto rate = [](engine::Object* o) {
    const auto* emitter = o ? o->GetComponent<engine::ParticleEmitter>() : nullptr;
    return emitter ? emitter->rate : 0.f;
  };
  // The rates must be read before Burn sets them to 0 below, since these copies are what lights
  // the fire later. A missing emitter counts as 0.
  fire_rate_ = rate(FireParticle.get());
  smoke_rate_ = rate(SmokeParticle.get());
  Burn(FireParticle.get(), 0);
  Burn(SmokeParticle.get(), 0);
  if (Collision) Collision->SetEnabled(false);
}

bool Incinerator::LabelShown() const { return ActionText && ActionText->enabled(); }

bool Incinerator::Fire() {
  // LabelShown is also false for a missing label, so without one no burn starts and ActionText can
  // be used below unchecked.
  if (!LabelShown() || task() != Task::Idle) return false;
  SetTask(Task::Opening);
  Open();
  Flag = true;
  ActionText->SetEnabled(false);
  return true;
}

void Incinerator::SetTask(Task task) {
  TaskIndex = static_cast<int>(task);
  TaskCount = 0;
}

void Incinerator::Open() {
  if (doormoveL) doormoveL->OpenDoor();
  if (doormoveR) doormoveR->OpenDoor();
}

void Incinerator::Close() {
  if (doormoveL) doormoveL->CloseDoor();
  if (doormoveR) doormoveR->CloseDoor();
}

void Incinerator::Burn(engine::Object* emitter, float rate) {
  if (auto* particles = emitter ? emitter->GetComponent<engine::ParticleEmitter>() : nullptr)
    particles->rate = rate;
}

void Incinerator::OnFrame(float dt) {
  if (task() == Task::Idle) return;
  TaskCount += dt;
  switch (task()) {
    case Task::Opening:
      // Time past the limit is dropped: with frames of 0.4 seconds the task ends at 3.2, and
      // Burning starts from 0.
      if (TaskCount <= kOpeningSeconds) return;
      if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->fireplace(transform().position());
      SetTask(Task::Burning);
      Burn(SmokeParticle.get(), smoke_rate_);
      Burn(FireParticle.get(), fire_rate_);
      return;
    case Task::Burning:
      if (TaskCount <= kBurningSeconds) return;
      // The eraser volume comes on as the doors begin to close and stays on until Closing ends.
      if (Collision) Collision->SetEnabled(true);
      SetTask(Task::Closing);
      Close();
      Flag = false;
      Burn(SmokeParticle.get(), 0);
      Burn(FireParticle.get(), 0);
      return;
    case Task::Closing:
      if (TaskCount <= kClosingSeconds) return;
      if (Collision) Collision->SetEnabled(false);
      SetTask(Task::Idle);
      if (ActionText) ActionText->SetEnabled(true);
      return;
    case Task::Idle:
      return;
  }
}
