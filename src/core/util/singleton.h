#pragma once
// One instance of a component type, found in the scenes on first use.

#include <string>
#include <typeinfo>

#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/ref.h"

// The readable name of a type, for messages.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The stored instance, else the first active T in the game; an error line when there is none.
  static T* Instance(engine::Game& game) {
    if (!instance) instance = game.FindObjectOfType<T>();
    if (!instance) engine::Log("{}is nothing", ReadableTypeName(typeid(T)));
    return instance.get();
  }

 protected:
  static inline engine::Ref<T> instance;
};

// Keeps the first of its kind through scene loads; a later duplicate loses this
// component when it is created (the object itself stays).
class SingletonObject final : public SingletonComponent<SingletonObject> {
  void OnCreate() override;
};
