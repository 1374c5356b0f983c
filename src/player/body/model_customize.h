#pragma once
// The figures that show a student body besides the player: the edit screens'
// customizers, the partner, the parts attached to a bone, and the two unused
// body holders kept for the scenes that name them.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

class PlayerModel;

// One edit screen's figure; the gender is the screen's.
class ModelCustomizer : public engine::Component {
 public:
  engine::Ref<PlayerModel> m_PlayerModel;

  void SetHair(int hair);
  void SetHairColor(int colour);
  void ChangeMegane(int accessory);
  void ChangeDress(int costume);
  int gender() const { return gender_; }

 protected:
  explicit ModelCustomizer(int gender) : gender_(gender) {}

 private:
  void OnStart() override;
  PlayerModel* Model();

  int gender_;
};

class ModelCustomize final : public ModelCustomizer {
 public:
  ModelCustomize() : ModelCustomizer(0) {}
};
class ModelCustomizeMale final : public ModelCustomizer {
 public:
  ModelCustomizeMale() : ModelCustomizer(1) {}
};
class MaleModelCustomize final : public ModelCustomizer {
 public:
  MaleModelCustomize() : ModelCustomizer(1) {}
};

// The figure of the other gender, in that gender's current costume.
class Partner final : public engine::Component {
 public:
  engine::Ref<PlayerModel> m_PlayerModel;

 private:
  void OnStart() override;
};

// Attaches a head-parts object to its bone when the scene starts.
class PlayerPartsScript final : public engine::Component {
 public:
  engine::Template ScriptObj;

 private:
  void OnStart() override;
};

// Holders of a body list whose CreateObj nothing calls.
class PlayerFemale final : public engine::Component {
 public:
  std::vector<engine::Template> modelList;
  engine::Object* CreateObj();
};
class PlayerMale final : public engine::Component {
 public:
  std::vector<engine::Template> modelList;
  engine::Object* CreateObj();
};
