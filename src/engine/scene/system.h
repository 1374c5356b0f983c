#pragma once
// An engine service that the frame calls at its own stages: physics, agents,
// animation, drawing, sound. The application adds them in a fixed order.

namespace engine {

class Game;
class Object;

class System {
 public:
  virtual ~System() = default;

  // Stage 1: input, the host's answers, interface events.
  virtual void Input(Game& game) { (void)game; }
  // Stage 3, after the components' physics steps: simulate and report contacts.
  virtual void PhysicsStep(Game& game, float dt) { (void)game, (void)dt; }
  // Stage 5: agents, animation with its clip events, inverse kinematics.
  virtual void Animate(Game& game, float dt) { (void)game, (void)dt; }
  // Stage 7: visibility and the "being rendered" steps, drawing, captures.
  virtual void Render(Game& game) { (void)game; }
  // Before the objects of the scene that is being left are destroyed.
  virtual void SceneUnloading(Game& game) { (void)game; }
  // After a scene has been built and its objects created.
  virtual void SceneLoaded(Game& game) { (void)game; }
};

}  // namespace engine
