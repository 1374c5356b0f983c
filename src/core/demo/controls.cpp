/*
 * Turns one player's input into a push on a rigid body and a change of the ball's material. Each
 * frame steers first, then handles the colour buttons, then the cycle axis; the last two both end
 * in SetColour, which swaps the material and records the name in currentColor. That name is the
 * state from which the next cycling step is worked out.
 */
#include "core/demo/controls.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {
constexpr std::string_view kRed = "Red", kGreen = "Green", kBlue = "Blue", kYellow = "Yellow";
}  // namespace

void Controls::OnStart() {
  myRigidbody = object().GetComponent<engine::RigidBody>();
  // Sets just the name; the material on the renderer is left as the scene built it.
  if (currentColor.empty()) currentColor = kRed;
}

void Controls::OnFrame(float) {
  Steer();
  ColourButtons();
  CycleAxis();
}

void Controls::Steer() {
  const engine::input::Input* input = game().Get<engine::input::Input>();
  if (!input) return;
  // Both axes are negated and scaled: with a sensitivity of 5, an axis at 0.5 gives a force of
  // -2.5. The y component stays 0, so the push is level.
  horizontal = -(input->GetAxis(playerNumber + "_Horizontal") * sensitivity);
  vertical = -(sensitivity * input->GetAxis(playerNumber + "_Vertical"));
  actionVectorPosition = {horizontal, 0, vertical};
  if (myRigidbody) myRigidbody->AddForce(actionVectorPosition);
}

bool Controls::Pressed(std::string_view suffix) const {
  const engine::input::Input* input = game().Get<engine::input::Input>();
  return input && input->GetButtonDown(playerNumber + std::string(suffix));
}

// The tests are independent and run in order, so the last match wins: Red and Blue pressed in the
// same frame leave Blue, and Next on top of them moves on to Yellow.
void Controls::ColourButtons() {
  if (Pressed("_ZRed")) SetColour(kRed);
  if (Pressed("_ZBlue")) SetColour(kBlue);
  if (Pressed("_ZGreen")) SetColour(kGreen);
  if (Pressed("_ZYellow")) SetColour(kYellow);
  if (Pressed("_ZPrevious")) CycleBackward();
  if (Pressed("_ZNext")) CycleForward();
}

void Controls::CycleAxis() {
  const engine::input::Input* input = game().Get<engine::input::Input>();
  // The lock holds back the axis alone; the Previous and Next buttons still step while it is set.
  if (!input || cycleLock) return;
  const float axis = input->GetAxis(playerNumber + "_ZCycle");
  if (axis < 0)
    CycleBackward();
  else if (axis > 0)
    CycleForward();
  else
    return;
  // The further the stick is pushed, the faster the colours go by.
  cycleLock = true;
  // A half deflection gives 0.05 / 0.5 = 0.1 s between steps. The axis cannot be 0 here, as that
  // case has already returned, and abs keeps the delay positive for backward steps.
  Invoke(&Controls::unlock, kCycleDelayAtFullDeflection / std::abs(axis));
}

void Controls::CycleForward() {
  if (currentColor == kRed)
    SetColour(kGreen);
  else if (currentColor == kGreen)
    SetColour(kBlue);
  else if (currentColor == kBlue)
    SetColour(kYellow);
  else
    SetColour(kRed);  // from Yellow, and from any name it does not know
}

// Exact reverse of CycleForward for the four known names: Red, Yellow, Blue, Green, Red.
void Controls::CycleBackward() {
  if (currentColor == kRed)
    SetColour(kYellow);
  else if (currentColor == kBlue)
    SetColour(kGreen);
  else if (currentColor == kGreen)
    SetColour(kRed);
  else
    SetColour(kBlue);  // from Yellow, and from any name it does not know
}

// Any name other than Red, Green or Blue selects the yellow material. The name is stored even if
// there is no renderer or material, so cycling carries on regardless.
void Controls::SetColour(std::string_view name) {
  const std::shared_ptr<engine::render::Material>& material = name == kRed     ? redMaterial
                                                              : name == kGreen ? greenMaterial
                                                              : name == kBlue  ? blueMaterial
                                                                               : yellowMaterial;
  if (auto* renderer = object().GetComponent<engine::render::MeshRenderer>(); renderer && material) {
    // Only the first material slot is replaced; further slots keep theirs.
    if (renderer->materials.empty())
      renderer->materials.push_back(material);
    else
      renderer->materials.front() = material;
  }
  currentColor = name;
}
