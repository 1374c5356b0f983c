/*
 * Keeps an object's place in the tree, its cached activity flag and its components in step.
 * SetActive and SetParent both refresh the flag down the tree, bump the hierarchy version, and
 * then tell the game which components woke or went to sleep. Searches walk the same tree depth
 * first, in child order.
 */
#include "engine/scene/object.h"

#include "engine/scene/game.h"

namespace engine {

Object::Object(Game& game, std::string name) : game_(&game), transform_(*this), name_(std::move(name)) {}

Object::~Object() = default;

// Reads the parent's cached flag, so the parent must be refreshed first. It stops where the flag
// is unchanged, because nothing below can then differ.
void Object::RefreshActive() {
  const Object* up = parent();
  const bool now = active_ && (!up || up->active_in_hierarchy_);
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  for (Transform* child : transform_.children()) child->object().RefreshActive();
}

Object* Object::parent() const {
  const Transform* p = transform_.parent();
  return p ? &p->object() : nullptr;
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> out;
  out.reserve(transform_.children().size());
  for (Transform* t : transform_.children()) out.push_back(&t->object());
  return out;
}

void Object::SetParent(Object* parent, bool keep_world) {
  // Must be read before the transform re-parents, since that call already refreshes the flag.
  const bool was_active = active_in_hierarchy();
  transform_.SetParent(parent ? &parent->transform_ : nullptr, keep_world);
  PropagateActive(was_active);
}

void Object::SetActive(bool active) {
  if (active == active_) return;
  const bool was_active = active_in_hierarchy();
  active_ = active;
  RefreshActive();
  HierarchyChanged();
  PropagateActive(was_active);
}

void Object::PropagateActive(bool was_active) {
  const bool now = active_in_hierarchy();
  if (now == was_active) return;
  // Visit this object and every descendant whose own switch is on.
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // A child whose own switch is off was inactive before and still is, so its whole branch is
    // skipped. The starting object is exempt: its own switch may be what just changed.
    if (o != this && !o->active_) continue;
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      if (now) {
        game_->ComponentActivated(*c);
      } else {
        game_->ComponentDeactivated(*c);
      }
    }
    for (Object* child : o->children()) stack.push_back(child);
  }
}

Object* Object::FindDeep(std::string_view name, bool include_inactive) {
  if (!include_inactive && !active_in_hierarchy()) return nullptr;
  if (name_ == name) return this;
  for (Object* child : children()) {
    if (!include_inactive && !child->active_) continue;
    if (Object* found = child->FindDeep(name, include_inactive)) return found;
  }
  return nullptr;
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* child : children())
    if (child->name_ == name) return child;
  return nullptr;
}

bool Object::SendMessage(std::string_view name, std::string_view argument) {
  bool handled = false;
  // Goes by index because a handler may add components and reallocate the vector. A component
  // added this way also gets the message.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->OnMessage(name, argument)) handled = true;
  }
  return handled;
}

// Object and game are set before Register, but a component's constructor runs before either is
// known.
void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.game_ = game_;
  components_.push_back(std::move(component));
  game_->Register(c);
}

}  // namespace engine
