#pragma once
// The police dispatcher: whether an alert runs, and the reports that call an
// officer out. Officers themselves come later; a report is noted by slot.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class PoliceMgr final : public engine::Component {
 public:
  static constexpr int kReportSlots = 128;
  static inline float AlertSeconds = 0;  // left of the running alert
  static bool IsDiscovery() { return AlertSeconds > 0; }

  std::array<bool, kReportSlots> bFlag{};  // an officer is out for the slot
  engine::Vec3 last_report{0};

  // A report from `at` under report slot `no`; one officer per slot at a time.
  void OnPolice(engine::Vec3 at, int no) {
    if (no < 0 || no >= kReportSlots || bFlag[no]) return;
    bFlag[no] = true;
    last_report = at;
  }
  bool IsAppear(int no) const { return no >= 0 && no < kReportSlots && bFlag[no]; }
};
