#pragma once
// Pools of copies of a template. A spawned copy is activated at a pose and
// receives "OnSpawn"; a returned one is deactivated and waits for the next spawn.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {

class Object;

class ObjectPool final : public Component {
 public:
  // Makes `size` inactive copies of `t` under this object.
  void AddPool(const Template& t, int size);
  bool HasPool(const std::string& name) const;
  // The least recently used copy, at the pose; none when the pool does not exist.
  Object* Spawn(const std::string& name, Vec3 position, Quat rotation);
  void Return(Object& copy);
  int available(const std::string& name) const;

 private:
  struct Pool {
    Template source;
    std::vector<Ref<Object>> copies;
    size_t next = 0;
  };
  std::map<std::string, Pool, std::less<>> pools_;
};

// Marks a copy as coming from a pool, so that its lifetime returns it there.
class Pooled final : public Component {
 public:
  Ref<ObjectPool> pool;
  std::string pool_name;
};

}  // namespace engine
