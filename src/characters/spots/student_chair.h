#pragma once
// A classroom seat: its student's bag lies on it while the student is in school.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class StudentChair final : public engine::Component {
 public:
  engine::Ref<engine::Object> BagObj;
  bool Flag = false;  // the bag is shown

  void OnBagDisp() { Show(true); }
  void OffBagDisp() { Show(false); }
  bool IsBagDisp() const { return Flag; }

 private:
  void Show(bool shown) {
    if (BagObj) BagObj->SetActive(shown);
    Flag = shown;
  }
};
