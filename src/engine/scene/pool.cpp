/*
 * Builds copies ahead of time and hands them out in a ring, using each copy's own active switch as
 * the mark of being in use. Spawn poses, activates and messages a copy; Return switches it off and
 * puts it back under the pool.
 */
#include "engine/scene/pool.h"

#include "engine/scene/game.h"

namespace engine {

void ObjectPool::AddPool(const Template& t, int size) {
  // Adding a name again replaces the source and appends further copies to those already there.
  Pool& p = pools_[t.name];
  p.source = t;
  for (int i = 0; i < size; ++i) {
    Object& copy = game().Instantiate(t, transform().position(), kIdentity, &object());
    copy.SetName(t.name);
    auto& tag = copy.AddComponent<Pooled>();
    tag.pool = this;
    tag.pool_name = t.name;
    copy.SetActive(false);
    p.copies.emplace_back(&copy);
  }
}

bool ObjectPool::HasPool(const std::string& name) const { return pools_.find(name) != pools_.end(); }

Object* ObjectPool::Spawn(const std::string& name, Vec3 position, Quat rotation) {
  auto it = pools_.find(name);
  if (it == pools_.end() || it->second.copies.empty()) return nullptr;
  Pool& p = it->second;
  // Prefer a resting copy; when all are in use, the oldest is taken back.
  Object* chosen = nullptr;
  // With 3 copies and next at 2, the order tried is 2, 0, 1; if 0 is resting, next becomes 1.
  // Destroyed copies read as null and are passed over.
  for (size_t n = 0; n < p.copies.size() && !chosen; ++n) {
    Object* o = p.copies[(p.next + n) % p.copies.size()].get();
    if (o && !o->active_self()) {
      chosen = o;
      p.next = (p.next + n + 1) % p.copies.size();
    }
  }
  if (!chosen) {
    chosen = p.copies[p.next].get();
    p.next = (p.next + 1) % p.copies.size();
    if (!chosen) return nullptr;
    // SetActive ignores an unchanged value, so the copy is switched off first to make its
    // components go through deactivation and activation again.
    chosen->SetActive(false);
  }
  chosen->transform().SetPose(position, rotation);
  chosen->SetActive(true);
  chosen->SendMessage("OnSpawn");
  return chosen;
}

void ObjectPool::Return(Object& copy) {
  copy.SetActive(false);
  copy.transform().SetParent(&transform(), true);
}

int ObjectPool::available(const std::string& name) const {
  auto it = pools_.find(name);
  if (it == pools_.end()) return 0;
  int n = 0;
  for (auto& c : it->second.copies)
    if (c && !c->active_self()) ++n;
  return n;
}

}  // namespace engine
