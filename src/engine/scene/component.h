#pragma once
// A behaviour attached to an object. The game calls its steps in the fixed
// frame order; a component overrides only the steps it needs.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Game;
class Object;
class Transform;
class Collider;
struct Contact;
namespace render {
class RenderSystem;
}
namespace ui {
class UiSystem;
}

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Game& game() const;
  const Lifetime& lifetime() const { return lifetime_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active with all its parents.
  bool IsActiveAndEnabled() const;

  // Lower runs first within each step; ties go by creation order.
  virtual int Order() const { return 0; }

  // Delayed call of a member function on scaled time; it dies with the component.
  template <class T>
  void Invoke(void (T::*method)(), float seconds) {
    T* self = static_cast<T*>(this);
    ScheduleCall([self, method] { (self->*method)(); }, seconds);
  }
  bool IsInvoking() const;

  // Starts a routine at once; it then resumes as its waits come due.
  void StartRoutine(Routine routine);

  // A call by name, for the three things that call through a name held in a
  // string: clip events, the host's answers and the pool's "OnSpawn". Returns
  // whether this component knows the name.
  virtual bool OnMessage(std::string_view name, std::string_view argument) {
    (void)name, (void)argument;
    return false;
  }

 protected:
  friend class Game;
  friend class Object;
  friend class render::RenderSystem;  // calls the visibility steps
  friend class PhysicsWorld;          // reports contacts and triggers
  friend class ui::UiSystem;          // delivers taps on colliders

  // The steps, in the order the frame calls them. The three that run every
  // frame note here that a component left them as they are, and from then on
  // the game skips them for it; an override never calls these.
  virtual void OnCreate() {}  // when the whole template or scene has been built
  virtual void OnEnable() {}
  virtual void OnStart() {}  // before the first frame step
  virtual void OnPhysicsStep(float dt) { (void)dt, idle_ |= kIdlePhysicsStep; }
  virtual void OnFrame(float dt) { (void)dt, idle_ |= kIdleFrame; }
  virtual void OnAfterFrame(float dt) { (void)dt, idle_ |= kIdleAfterFrame; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts: `other` is the collider met by one of this object's colliders.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerLeave(Collider& other) { (void)other; }
  virtual void OnCollisionEnter(const Contact& contact) { (void)contact; }

  // Visibility, worked out every frame even when nothing is drawn; the last
  // is skipped like the frame's steps once found left as it is.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnBeingRendered() { idle_ |= kIdleBeingRendered; }

  // The user tapped or clicked one of this object's colliders.
  virtual void OnTap() {}
  // The application was paused (true) or resumed (false).
  virtual void OnApplicationPause(bool paused) { (void)paused; }

 private:
  void ScheduleCall(std::function<void()> call, float seconds);

  Object* object_ = nullptr;
  Game* game_ = nullptr;
  Lifetime lifetime_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool was_enabled_ = false;  // OnEnable has been called without OnDisable
  unsigned long long sequence_ = 0;
  // The every-frame steps found left as they are here.
  enum : unsigned char { kIdlePhysicsStep = 1, kIdleFrame = 2, kIdleAfterFrame = 4, kIdleBeingRendered = 8 };
  unsigned char idle_ = 0;
};

}  // namespace engine
