#pragma once
// The running game: every object of the active scene and of those that survive
// scene loads, the clock, the seeded chance, the engine's systems and the frame
// that calls them all in a fixed order.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/system.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace engine {

class Game {
 public:
  using SceneBuilder = std::function<void(Game&)>;

  explicit Game(uint64_t seed = 1);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // ---- objects
  // Objects made while a scene or template is being built get their creation
  // step once the whole build is done; others at once.
  Object& Create(std::string name, Object* parent = nullptr);
  Object& Instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent = nullptr);
  Object& Instantiate(const Template& t) { return Instantiate(t, t.position, t.rotation); }
  // Takes effect at the end of the frame; until then held references still work.
  void Destroy(Object& object);
  void Destroy(Component& component);
  void MarkSurvivesLoads(Object& object);

  // Searches skip objects being destroyed. Name and tag searches find active objects only.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> found;
    ForEachObjectOfType<T>([&found](T& t) { found.push_back(&t); }, include_inactive);
    return found;
  }
  // Calls `f` with each that FindObjectsOfType finds, in its order, without
  // gathering them first; `f` must add and remove no objects or components.
  template <class T, class F>
  void ForEachObjectOfType(F&& f, bool include_inactive = false) const {
    for (const auto& [c, as] : Candidates<T>()) {
      const Object& o = *c->object_;
      if (c->destroyed_ || o.destroying_ || (!include_inactive && !o.active_in_hierarchy())) continue;
      T* t = static_cast<T*>(as);
      if (include_inactive || t->enabled()) f(*t);
    }
  }
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    auto all = FindObjectsOfType<T>(include_inactive);
    return all.empty() ? nullptr : all.front();
  }
  size_t object_count() const { return objects_.size(); }
  // Moves on whenever an object or a component comes or goes, or a parent or
  // a switch changes: what was looked up along the hierarchy holds until then.
  unsigned long long structure_version() const { return structure_version_ + Object::hierarchy_version(); }

  // ---- scenes
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Loads at the end of this frame: every object that does not survive loads is destroyed.
  void LoadScene(std::string name);
  // Loads at once, outside any frame (start-up and tests).
  void LoadSceneNow(const std::string& name);
  const std::string& active_scene() const { return active_scene_; }
  void OnSceneLoaded(std::function<void(const std::string&)> listener);

  // ---- clock and chance
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }

  // ---- systems
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& s = *system;
    system_index_[std::type_index(typeid(T))] = system.get();
    systems_.push_back(std::move(system));
    return s;
  }
  template <class T>
  T* Get() const {
    auto it = system_index_.find(std::type_index(typeid(T)));
    return it == system_index_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // ---- the frame
  // Runs one frame of `real_seconds`, capped at Time::kMaxDelta.
  void Frame(float real_seconds);
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Tells every component that the application was paused or resumed.
  void SetApplicationPaused(bool paused);

  // Iterates components that are active and enabled, in order.
  template <class F>
  void ForEachComponent(F&& f) {
    for (size_t i = 0; i < order_.size(); ++i)
      if (Component* c = order_[i]; c && c->IsActiveAndEnabled() && c->started_) f(*c);
  }

  // Called by Object.
  void Register(Component& component);
  void ComponentActivated(Component& component);
  void ComponentDeactivated(Component& component);
  void ScheduleCall(Component& owner, std::function<void()> call, float seconds);
  bool HasScheduledCall(const Component& owner) const;
  void AddRoutine(Component& owner, Routine routine);

 private:
  struct BuildScope;
  struct DelayedCall {
    Ref<Component> owner;
    float due;
    std::function<void()> call;
    unsigned long long sequence;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    Wait wait;
    float due;
    unsigned long long frame;
  };

  void RunCreationSteps();
  void MergeIncoming();
  void RunPendingStarts();
  void RunPhysics(float dt);
  void RunDelayedCalls();
  void RunRoutines();
  void DestroyPending();
  void ChangeScene();
  void Resume(RunningRoutine& r);
  void RemoveFromOrder(Component* c);
  // Whether the frame calls the step of `c` that `idle` stands for.
  static bool Steps(const Component* c, unsigned char idle);
  // The components of the step order that may take one every-frame step, in
  // that order: those found to leave it as it is are left out. Made again
  // after the order changed or one more was found to leave it.
  struct StepList {
    explicit StepList(unsigned char idle) : idle(idle) {}
    unsigned char idle;
    std::vector<Component*> list;
    bool stale = true;
  };
  template <class F>
  void RunStep(StepList& steps, F&& call);

  // Every component of type T, in object then component order. Searches by
  // type run every frame over thousands of objects, so the casts are done
  // once and again only after an object or a component came or went.
  struct TypeList {
    unsigned long long version = ~0ull;
    std::vector<std::pair<Component*, void*>> found;  // the component, and it as a T
  };
  template <class T>
  const std::vector<std::pair<Component*, void*>>& Candidates() const {
    TypeList& list = by_type_[std::type_index(typeid(T))];
    if (list.version != structure_version_) {
      list.found.clear();
      for (auto& o : objects_)
        for (auto& c : o->components_)
          if (T* t = dynamic_cast<T*>(c.get())) list.found.emplace_back(c.get(), t);
      list.version = structure_version_;
    }
    return list.found;
  }

  std::vector<std::unique_ptr<Object>> objects_;
  unsigned long long structure_version_ = 0;  // moves on whenever an object or component comes or goes
  mutable std::unordered_map<std::type_index, TypeList> by_type_;
  std::vector<Component*> order_;  // sorted by (Order, creation)
  StepList physics_steps_{Component::kIdlePhysicsStep};
  StepList frame_steps_{Component::kIdleFrame};
  StepList after_frame_steps_{Component::kIdleAfterFrame};
  std::vector<Component*> incoming_;
  std::vector<Component*> pending_create_;
  std::vector<Component*> pending_start_;
  std::vector<DelayedCall> calls_;
  std::vector<RunningRoutine> routines_;
  std::vector<Object*> doomed_objects_;
  std::vector<Component*> doomed_components_;
  int build_depth_ = 0;
  unsigned long long sequence_ = 0;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string active_scene_;
  std::string pending_scene_;
  std::vector<std::function<void(const std::string&)>> scene_listeners_;

  Time time_;
  Random random_;
  float physics_clock_ = 0;
  bool quit_requested_ = false;

  std::vector<std::unique_ptr<System>> systems_;
  std::map<std::type_index, System*> system_index_;
};

}  // namespace engine
