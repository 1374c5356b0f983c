#pragma once
// The police dispatcher. A report names a position and a report slot; the
// dispatcher sends one officer from the post for it and starts the alert: two
// minutes in which officers walk to the report, nobody new comes to school and
// the alert music plays. When the alert runs out the day resumes its phase.

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
}

class PoliceMgr final : public engine::Component {
 public:
  static constexpr int kReportSlots = 128;
  static constexpr int kPhoneSlot = 126;    // the player's own call from the phone
  static constexpr int kWitnessSlot = 127;  // a student who saw a body carried or the gun
  static constexpr float kAlertSeconds = 120;
  static constexpr int kOrder = -90;  // after the day clock, before the people who report

  // Officers that exist, kept by the officers themselves.
  static inline int PoliceCount = 0;
  // Per report slot: an officer is out for it.
  static inline std::array<bool, kReportSlots> bFlag{};
  // Seconds left of the alert; it runs while above 0.
  static inline float DiscoveryTime = 0;

  engine::Ref<engine::Object> PositionObj;      // where new officers appear
  std::vector<engine::Template> PoliceObjList;  // officer templates, used in turn
  int index = 0;                                // the template used last

  // Sends an officer for slot `GirlNo` to `shitaiPos`; false while one is out for it.
  bool OnPolice(engine::Vec3 shitaiPos, int GirlNo);
  // (Re)starts the alert at its full length, with its music.
  void OnDiscoveryPolice();
  static bool IsDiscovery() { return DiscoveryTime > 0; }
  bool IsAppear(int no) const;
  void SetAppearFlag(int no, bool flag);

  int Order() const override { return kOrder; }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void EndAlert();
};
