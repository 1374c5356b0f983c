#pragma once
// A thing in a scene: a name, a tag, a layer, a transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Object {
 public:
  Object(Game& game, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  Game& game() const { return *game_; }
  const Lifetime& lifetime() const { return lifetime_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool active_self() const { return active_; }
  // Every step asks this many times a frame, so it is kept up to date by each
  // switch and parent change instead of being worked out up the parents.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Any switch or parent changed somewhere: what was looked up along the
  // hierarchy must be looked up again.
  static void HierarchyChanged() { ++hierarchy_version_; }
  static unsigned long long hierarchy_version() { return hierarchy_version_; }

  // Destroyed this frame: still readable, but no search finds it.
  bool destroying() const { return destroying_; }

  Object* parent() const;
  std::vector<Object*> children() const;
  void SetParent(Object* parent, bool keep_world = true);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    Attach(std::move(owned));
    return c;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
    return found;
  }

  // This object first, then its descendants in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : children())
      if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, include_inactive);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first object named `name` among this one and its descendants, in
  // hierarchy order; inactive ones are skipped unless `include_inactive`.
  Object* FindDeep(std::string_view name, bool include_inactive = false);
  // A direct child by name.
  Object* FindChild(std::string_view name) const;

  // Calls the named operation on every component that knows it.
  bool SendMessage(std::string_view name, std::string_view argument = {});

 private:
  friend class Game;
  friend class Transform;  // a new parent changes the activity below it
  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool was_active);
  // Works out active_in_hierarchy_ again here and, where it changed, below.
  void RefreshActive();

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Object* child : children()) child->CollectInChildren<T>(found, include_inactive);
  }

  Game* game_;
  Lifetime lifetime_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroying_ = false;
  bool survives_loads_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_in_hierarchy_ = true;  // active_ here and on every parent
  static inline unsigned long long hierarchy_version_ = 1;
};

}  // namespace engine
