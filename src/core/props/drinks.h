#pragma once
// Drinks: the vending machine that drops them, the holder that shows one kind
// of can, and the holder that picks its kind when the scene starts.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
}

// Shows one drink model at a time, by kind.
class DrinkModel final : public engine::Component {
 public:
  static constexpr int kKinds = 4;

  std::vector<engine::Template> ModelList;  // by drink kind
  int m_No = 0;
  engine::Ref<engine::Object> model;

  // Replaces the model shown with kind `No`; none for a kind it has no model of.
  engine::Object* Create(int No);
  int GetNo() const { return m_No; }
};

// Drops the next kind of drink at the next spawn point, pushed out of the front.
class VendingMachine final : public engine::Component {
 public:
  static constexpr float kDropSpeed = 3;  // units a second along the machine's forward axis

  std::vector<engine::Ref<engine::Object>> trans;  // spawn points
  engine::Template Obj;                            // the drink, with its rigid body and a DrinkModel
  int index = 0;                                   // kind of the last drink
  int posindex = 0;                                // spawn point of the last drink

  // The new drink, or none without a spawn point or a template.
  engine::Object* AddJuice();
};

// A drink standing in the scene, of a kind chosen with the scene.
class CreateDrink final : public engine::Component {
 public:
  int No = 0;

  void Create();

 private:
  void OnStart() override { Create(); }
};
