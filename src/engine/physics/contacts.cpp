// After each step: which colliders touch, by their shapes, and the trigger and
// contact calls that follow from the change.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/physics/overlap.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

Vec3 VelocityOf(const ColliderSlot& slot) {
  // The solver has already stopped what hit; report how fast it came.
  return slot.body ? slot.body->velocity_before : Vec3(0);
}

void Queue(std::vector<PendingEvent>& events, ContactEvent kind, const TouchPair& pair) {
  PendingEvent to_a{kind, pair.a->collider, pair.b->collider, {}};
  PendingEvent to_b{kind, pair.b->collider, pair.a->collider, {}};
  if (kind == ContactEvent::Collision) {
    to_a.contact = {nullptr, pair.point, pair.normal, VelocityOf(*pair.b) - VelocityOf(*pair.a)};
    to_b.contact = {nullptr, pair.point, -pair.normal, VelocityOf(*pair.a) - VelocityOf(*pair.b)};
  }
  events.push_back(std::move(to_a));
  events.push_back(std::move(to_b));
}

// Walks two sorted pair lists together: what is only in `now` began, what is
// in both goes on, what is only in `before` ended.
template <class F>
void Diff(const std::vector<TouchPair>& before, const std::vector<TouchPair>& now, F&& on) {
  size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (j == now.size() || (i < before.size() && before[i] < now[j])) {
      on(ContactEvent::Leave, before[i++]);
    } else if (i == before.size() || now[j] < before[i]) {
      on(ContactEvent::Enter, now[j++]);
    } else {
      on(ContactEvent::Stay, now[j]);
      ++i, ++j;
    }
  }
}

// Two slots in touch, the lower id first; `normal` points from b towards a.
TouchPair Pair(ColliderSlot* a, ColliderSlot* b, Vec3 point, Vec3 normal) {
  if (a->id > b->id) {
    std::swap(a, b);
    normal = -normal;
  }
  TouchPair pair;
  pair.lo = a->id;
  pair.hi = b->id;
  pair.a = a;
  pair.b = b;
  pair.point = point;
  pair.normal = normal;
  return pair;
}

}  // namespace

void Dispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
  auto* oa = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* ob = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  ColliderSlot* a = SlotOf(oa);
  ColliderSlot* b = SlotOf(ob);
  if (!a || !b || !(a->trigger() || b->trigger()) || !a->plain || !b->plain) {
    defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (pair.m_algorithm) {
    // Points kept from before the pair was a trigger pair would be read as touching.
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
  }
  auto& self = static_cast<Dispatcher&>(dispatcher);
  // The pair keeps its last answer and the step it was found in; a new pair
  // starts with none. Its shapes and layers stay as they were for as long as
  // the pair lasts, so while both sides stand still the answer holds.
  const uint64_t step = self.impl_.step;
  const uint64_t still = std::max(a->StillSince(*oa, step), b->StillSince(*ob, step));
  // The memo is held in the pair's spare word, which starts at zero and which
  // neither this pair cache nor its dispatcher reads.
  const auto memo = std::bit_cast<uintptr_t>(pair.m_internalInfo1);
  bool met;
  if (memo != 0 && still <= memo >> 1) {
    met = (memo & 1) != 0;
  } else {
    met = self.needsCollision(oa, ob) && Overlap(*oa->getCollisionShape(), oa->getWorldTransform(),
                                                 *ob->getCollisionShape(), ob->getWorldTransform());
    pair.m_internalInfo1 = std::bit_cast<void*>(static_cast<uintptr_t>(step << 1 | (met ? 1 : 0)));
  }
  if (met) self.impl_.triggers_now.push_back(Pair(a, b, Vec3(0), Vec3(0)));
}

void PhysicsWorld::ReportContacts() {
  Impl& w = *impl_;
  // The step has already noted the trigger pairs it answered itself.
  w.touches_now.clear();
  const int manifolds = w.dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = w.dispatcher.getManifoldByIndexInternal(m);
    ColliderSlot* a = SlotOf(manifold->getBody0());
    ColliderSlot* b = SlotOf(manifold->getBody1());
    if (!a || !b || !w.Meet(a->layer, b->layer)) continue;
    int deepest = -1;
    for (int p = 0; p < manifold->getNumContacts(); ++p)
      if (manifold->getContactPoint(p).getDistance() <= kTouchDistance &&
          (deepest < 0 ||
           manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance()))
        deepest = p;
    if (deepest < 0) continue;
    const btManifoldPoint& point = manifold->getContactPoint(deepest);
    // The normal on B points from B towards A.
    const TouchPair pair =
        Pair(a, b, (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f,
             FromBt(point.m_normalWorldOnB));
    (a->trigger() || b->trigger() ? w.triggers_now : w.touches_now).push_back(pair);
  }
  std::sort(w.triggers_now.begin(), w.triggers_now.end());
  std::sort(w.touches_now.begin(), w.touches_now.end());
  // One compound pair can hold several manifolds; keep one of each.
  auto unique = [](std::vector<TouchPair>& pairs) {
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](auto& x, auto& y) { return x.Same(y); }),
                pairs.end());
  };
  unique(w.triggers_now);
  unique(w.touches_now);

  w.events.clear();
  Diff(w.triggers_before, w.triggers_now,
       [&](ContactEvent kind, const TouchPair& p) { Queue(w.events, kind, p); });
  Diff(w.touches_before, w.touches_now, [&](ContactEvent kind, const TouchPair& p) {
    if (kind == ContactEvent::Enter) Queue(w.events, ContactEvent::Collision, p);
  });
  std::swap(w.triggers_before, w.triggers_now);
  std::swap(w.touches_before, w.touches_now);

  for (PendingEvent& e : w.events) {
    // Either side may have been destroyed or switched off by an earlier call.
    Collider* self = e.self.get();
    Collider* other = e.other.get();
    if (!self || !other || !self->slot_ || !other->slot_) continue;
    e.contact.other = other;
    Object& object = self->object();
    // Each of the object's components in turn; a call may add or remove some.
    auto tell = [&object](auto&& call) {
      for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->IsActiveAndEnabled() && c->started_) call(*c);
      }
    };
    switch (e.kind) {
      case ContactEvent::Enter:
        tell([other](Component& c) { c.OnTriggerEnter(*other); });
        break;
      case ContactEvent::Stay:
        tell([other](Component& c) { c.OnTriggerStay(*other); });
        break;
      case ContactEvent::Leave:
        tell([other](Component& c) { c.OnTriggerLeave(*other); });
        break;
      case ContactEvent::Collision:
        tell([&e](Component& c) { c.OnCollisionEnter(e.contact); });
        break;
    }
  }
}

}  // namespace engine
