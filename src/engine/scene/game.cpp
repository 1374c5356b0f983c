/*
 * Runs the life of objects and components and the frame around them. New components queue in
 * incoming_ and join order_ just before the starts, so the sorted order holds still while steps
 * are under way. Creation, enabling and starting are separate stages, each guarded by a flag on
 * the component. Removal is deferred: Destroy only marks and queues, and DestroyPending calls the
 * last steps and frees at the end of the frame, before ChangeScene swaps scenes.
 */
#include "engine/scene/game.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/platform/log.h"

namespace engine {

// Creation steps wait until the outermost build is done.
struct Game::BuildScope {
  explicit BuildScope(Game& g) : game(g) { ++game.build_depth_; }
  ~BuildScope() {
    // The depth reaches zero before the steps run, since ComponentActivated turns away uncreated
    // components while it is above zero. A template instantiated inside another build only lowers
    // the count, so its components wait for the outer one.
    if (--game.build_depth_ == 0) game.RunCreationSteps();
  }
  Game& game;
};

namespace {
bool ComesFirst(const Component* a, const Component* b) {
  // Equal orders compare as neither first; creation order among them comes from the stable sorts
  // and the upper_bound insertion that use this.
  if (a->Order() != b->Order()) return a->Order() < b->Order();
  return false;
}
}  // namespace

Game::Game(uint64_t seed) : random_(seed) {}

Game::~Game() {
  // Components may look at each other while they go; end them all first.
  for (auto& o : objects_)
    for (auto& c : o->components_) c->destroyed_ = true;
  // Cleared by hand because members are destroyed in reverse order of declaration, which would end
  // the systems before the objects. OnDisable and OnDestroy are not called on this path.
  objects_.clear();
  by_type_.clear();
}

Object& Game::Create(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  ++structure_version_;
  Object& o = *objects_.back();
  if (parent) o.transform_.SetParent(&parent->transform_, false);
  return o;
}

Object& Game::Instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
  // Holds back creation steps until t.build has added everything, so OnCreate finds the complete
  // object at its given pose.
  BuildScope scope(*this);
  Object& o = Create(t.name + "(Clone)", parent);
  o.transform().SetPose(position, rotation);
  if (t.build) t.build(o);
  return o;
}

void Game::Register(Component& c) {
  ++structure_version_;
  c.sequence_ = ++sequence_;
  incoming_.push_back(&c);
  if (build_depth_ > 0) {
    pending_create_.push_back(&c);
  } else if (c.object_->active_in_hierarchy()) {
    ComponentActivated(c);
  }
}

void Game::ComponentActivated(Component& c) {
  if (c.destroyed_) return;
  if (build_depth_ > 0 && !c.created_) return;  // the build's end creates it
  if (!c.created_) {
    // Set before the call, so an OnCreate that switches its own component off and on does not run
    // twice.
    c.created_ = true;
    c.OnCreate();
    if (c.destroyed_ || !c.object_->active_in_hierarchy()) return;
  }
  if (c.enabled_ && !c.was_enabled_) {
    c.was_enabled_ = true;
    c.OnEnable();
  }
  // Switching off and on before the first start queues the component twice; RunPendingStarts skips
  // the second entry by started_.
  if (c.enabled_ && !c.started_) pending_start_.push_back(&c);
}

void Game::ComponentDeactivated(Component& c) {
  if (c.was_enabled_) {
    c.was_enabled_ = false;
    c.OnDisable();
  }
}

void Game::RunCreationSteps() {
  while (!pending_create_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pending_create_);
    std::stable_sort(batch.begin(), batch.end(), ComesFirst);
    for (Component* c : batch)
      if (!c->destroyed_ && c->object_->active_in_hierarchy()) ComponentActivated(*c);
  }
}

void Game::MergeIncoming() {
  // New components join the step order only between steps, so that a step in
  // progress never sees its list shift.
  for (Component* c : incoming_) {
    if (!c) continue;
    // upper_bound places a newcomer after its equals: with orders -1, 0, 0, 5, a new 0 goes
    // between the last 0 and the 5.
    auto at = std::upper_bound(order_.begin(), order_.end(), c, [](const Component* a, const Component* b) {
      return b ? ComesFirst(a, b) : true;
    });
    order_.insert(at, c);
    physics_steps_.stale = frame_steps_.stale = after_frame_steps_.stale = true;
  }
  incoming_.clear();
}

void Game::RunPendingStarts() {
  MergeIncoming();
  // An OnStart may create components, whose own starts run in a further batch of this same call.
  // They missed the merge above, though, so their first frame steps come in the next frame.
  while (!pending_start_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pending_start_);
    std::stable_sort(batch.begin(), batch.end(), ComesFirst);
    for (Component* c : batch) {
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->OnStart();
    }
  }
}

void Game::Destroy(Object& object) {
  if (object.destroying_) return;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // The whole subtree is marked at once so that searches skip it, but only the top object is
    // queued, because DestroyPending walks down to the children again.
    o->destroying_ = true;
    for (Object* child : o->children()) stack.push_back(child);
  }
  doomed_objects_.push_back(&object);
}

void Game::Destroy(Component& component) {
  if (component.destroyed_) return;
  doomed_components_.push_back(&component);
}

void Game::MarkSurvivesLoads(Object& object) {
  Object* root = &object.transform().root()->object();
  root->survives_loads_ = true;
}

Object* Game::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->name_ == name && o->active_in_hierarchy()) return o.get();
  return nullptr;
}

Object* Game::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag_ == tag && o->active_in_hierarchy()) return o.get();
  return nullptr;
}

std::vector<Object*> Game::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag_ == tag && o->active_in_hierarchy()) found.push_back(o.get());
  return found;
}

void Game::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool Game::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Game::LoadScene(std::string name) {
  if (!HasScene(name)) {
    Log("unknown scene {}", name);
    return;
  }
  pending_scene_ = std::move(name);
}

void Game::OnSceneLoaded(std::function<void(const std::string&)> listener) {
  scene_listeners_.push_back(std::move(listener));
}

void Game::LoadSceneNow(const std::string& name) {
  pending_scene_ = name;
  ChangeScene();
}

void Game::ChangeScene() {
  if (pending_scene_.empty()) return;
  // Taking the name out first lets a builder or listener ask for another scene; that request stays
  // pending until the next ChangeScene.
  const std::string name = std::exchange(pending_scene_, {});
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  for (auto& s : systems_) s->SceneUnloading(*this);
  for (auto& o : objects_)
    if (!o->transform_.root()->object().survives_loads_) Destroy(*o);
  DestroyPending();
  active_scene_ = name;
  {
    BuildScope scope(*this);
    it->second(*this);
  }
  for (auto& s : systems_) s->SceneLoaded(*this);
  for (auto& listener : scene_listeners_) listener(active_scene_);
}

void Game::ScheduleCall(Component& owner, std::function<void()> call, float seconds) {
  calls_.push_back({Ref<Component>(&owner), time_.time + seconds, std::move(call), ++sequence_});
}

// False inside a delayed call unless another is waiting, since RunDelayedCalls removes the due
// calls before running them.
bool Game::HasScheduledCall(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& c) { return c.owner.get() == &owner; });
}

void Game::AddRoutine(Component& owner, Routine routine) {
  routines_.push_back({Ref<Component>(&owner), std::move(routine), {}, 0, time_.frame});
  Resume(routines_.back());
}

void Game::Resume(RunningRoutine& r) {
  if (r.routine.done()) return;
  r.wait = r.routine.Resume();
  r.frame = time_.frame;
  switch (r.wait.kind) {
    case Wait::Kind::NextFrame:
      r.due = 0;
      break;
    case Wait::Kind::ScaledSeconds:
      // Counted from the current frame, not the previous due time: with frames every 0.25 s, a 0.3
      // s wait begun at 0 resumes at 0.5, and a second one is due at 0.8.
      r.due = time_.time + r.wait.seconds;
      break;
    case Wait::Kind::RealSeconds:
      r.due = time_.unscaled_time + r.wait.seconds;
      break;
  }
}

void Game::RunDelayedCalls() {
  // Due calls move to a local list, so a call that schedules another does not disturb the loop;
  // the new one waits at least until the next frame. Only the owner's life is checked, so a
  // disabled component still gets its calls.
  std::vector<DelayedCall> due;
  auto keep = std::stable_partition(calls_.begin(), calls_.end(),
                                    [&](const DelayedCall& c) { return c.due > time_.time && c.owner; });
  for (auto it = keep; it != calls_.end(); ++it)
    if (it->owner) due.push_back(std::move(*it));
  calls_.erase(keep, calls_.end());
  std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  for (auto& c : due)
    if (Component* owner = c.owner.get(); owner && !owner->destroyed_) c.call();
}

void Game::RunRoutines() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    Component* owner = r.owner.get();
    // An inactive object ends the routine for good rather than pausing it, while disabling just
    // the component leaves it running.
    if (!owner || owner->destroyed_ || !owner->object().active_in_hierarchy()) {
      r.routine = Routine();
      continue;
    }
    if (r.routine.done()) continue;
    bool ready = false;
    switch (r.wait.kind) {
      case Wait::Kind::NextFrame:
        // A routine that OnFrame starts in frame 7 is passed over by that frame's RunRoutines and
        // resumes in frame 8.
        ready = time_.frame > r.frame;
        break;
      case Wait::Kind::ScaledSeconds:
        ready = time_.time >= r.due;
        break;
      case Wait::Kind::RealSeconds:
        ready = time_.unscaled_time >= r.due;
        break;
    }
    if (ready) Resume(routines_[i]);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.routine.done(); });
}

bool Game::Steps(const Component* c, unsigned char idle) {
  return c && !(c->idle_ & idle) && c->started_ && c->enabled_ && !c->destroyed_ && c->object_ &&
         c->object_->active_in_hierarchy();
}

template <class F>
void Game::RunStep(StepList& steps, F&& call) {
  // Disabled and unstarted components stay listed, as Steps checks them on each turn; switching
  // one therefore needs no rebuild.
  if (steps.stale) {
    steps.list.clear();
    for (Component* c : order_)
      if (c && !(c->idle_ & steps.idle)) steps.list.push_back(c);
    steps.stale = false;
  }
  for (size_t i = 0; i < steps.list.size(); ++i) {
    Component* c = steps.list[i];
    if (!Steps(c, steps.idle)) continue;
    call(*c);
    // The base version of the step ran and set the bit, so the next rebuild drops the component.
    if (c->idle_ & steps.idle) steps.stale = true;
  }
}

void Game::RunPhysics(float dt) {
  physics_clock_ += dt;
  // With 2.5 steps on the clock, two run and half a step is carried over, giving a blend of 0.5.
  while (physics_clock_ >= Time::kPhysicsStep) {
    physics_clock_ -= Time::kPhysicsStep;
    RunStep(physics_steps_, [](Component& c) { c.OnPhysicsStep(Time::kPhysicsStep); });
    for (auto& s : systems_) s->PhysicsStep(*this, Time::kPhysicsStep);
  }
  time_.physics_blend = physics_clock_ / Time::kPhysicsStep;
}

void Game::RemoveFromOrder(Component* c) {
  auto strip = [c](std::vector<Component*>& list) {
    // Writing null instead of erasing keeps the other entries in place; loops over these lists
    // skip nulls, and DestroyPending clears them from order_ and the pending lists at its end.
    std::replace(list.begin(), list.end(), c, (Component*)nullptr);
  };
  strip(order_);
  for (StepList* steps : {&physics_steps_, &frame_steps_, &after_frame_steps_}) {
    strip(steps->list);
    steps->stale = true;
  }
  strip(incoming_);
  strip(pending_start_);
  strip(pending_create_);
}

void Game::DestroyPending() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    std::vector<Component*> components;
    components.swap(doomed_components_);
    for (Component* c : components) {
      if (c->destroyed_) continue;
      if (c->was_enabled_) c->OnDisable();
      c->was_enabled_ = false;
      c->OnDestroy();
      c->destroyed_ = true;
      RemoveFromOrder(c);
      auto& list = c->object_->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      ++structure_version_;
    }

    std::vector<Object*> objects;
    objects.swap(doomed_objects_);
    std::vector<Object*> all;  // every doomed object, children after parents
    for (Object* o : objects) {
      std::vector<Object*> stack{o};
      while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        all.push_back(x);
        for (Object* child : x->children()) stack.push_back(child);
      }
    }
    for (Object* o : all)
      for (auto& c : o->components_) {
        // An object doomed on its own and then again through its parent appears twice in all; this
        // check keeps its last steps from running twice.
        if (c->destroyed_) continue;
        if (c->was_enabled_) c->OnDisable();
        c->was_enabled_ = false;
        c->OnDestroy();
        c->destroyed_ = true;
        RemoveFromOrder(c.get());
      }
    for (Object* o : all)
      if (Transform* p = o->transform_.parent(); p && !p->object().destroying_)
        p->DetachChild(&o->transform_);
    // Only this pass's objects: one doomed from an OnDestroy above is marked
    // already but waits for the next pass, which calls its own OnDestroy.
    const std::unordered_set<const Object*> gone(all.begin(), all.end());
    std::erase_if(objects_, [&gone](const std::unique_ptr<Object>& o) { return gone.contains(o.get()); });
    ++structure_version_;
  }
  std::erase(order_, nullptr);
  std::erase(pending_start_, nullptr);
  std::erase(pending_create_, nullptr);
}

void Game::SetApplicationPaused(bool paused) {
  // Reaches only components that are started, active and enabled, as ForEachComponent filters out
  // the rest.
  ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Game::Frame(float real_seconds) {
  ++time_.frame;
  // A negative time counts as zero, and a long stall is cut to kMaxDelta, which also limits the
  // physics steps RunPhysics has to catch up on.
  time_.unscaled_delta = std::clamp(real_seconds, 0.0f, Time::kMaxDelta);
  time_.delta = time_.unscaled_delta * time_.scale;
  time_.unscaled_time += time_.unscaled_delta;
  time_.time += time_.delta;

  for (auto& s : systems_) s->Input(*this);  // 1
  RunPendingStarts();                        // 2
  RunPhysics(time_.delta);                   // 3
  const float dt = time_.delta;              // 4
  RunStep(frame_steps_, [dt](Component& c) { c.OnFrame(dt); });
  RunDelayedCalls();
  RunRoutines();
  for (auto& s : systems_) s->Animate(*this, dt);                           // 5
  RunStep(after_frame_steps_, [dt](Component& c) { c.OnAfterFrame(dt); });  // 6
  for (auto& s : systems_) s->Render(*this);                                // 7
  DestroyPending();                                                         // 8
  ChangeScene();
}

}  // namespace engine
