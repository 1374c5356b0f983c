#pragma once
// The phone: it slides up from the bottom edge with four buttons (the
// character list, photo mode, the police, saving) and slides away again,
// after which its canvas is destroyed. A row of the list opens a detail view
// from which the character can be called, visited or given the next costume.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class ScrollButton final : public engine::Component {
 public:
  enum class View { Home = 0, List = 1, Detail = 2 };
  static constexpr int BUTTON_COUNT = 101;  // slots 0 to 100
  static constexpr int kPhoneReportSlot = 126;
  static constexpr float kRestX = 440, kUpY = -40, kDownY = -800;
  static constexpr float kRisePerSecond = 2400, kFallPerSecond = 3000;
  static constexpr float kPutAwaySeconds = 4;

  engine::Template btnPref;  // one row: a button with a text among its children
  engine::Ref<engine::ui::RectTransform> content;
  int SelectNo = 0;
  engine::Ref<engine::ui::RectTransform> SmartPhoneTrans;
  engine::Ref<engine::Object> Canvas;
  engine::Ref<engine::Object> PhoneSchollView;
  engine::Ref<engine::Object> PhoneButton, CameraButton, PoliceButton, SaveButton;
  engine::Ref<engine::Object> StudentImg;
  engine::Ref<engine::Object> CallButton, CostumeButton, BackButton, WarpButton;
  engine::Ref<engine::ui::Text> StudentText;
  View TaskIndex = View::Home;
  int MoveIndex = 0;  // 0 coming up or up, 1 going down

  void OnClickPhone();
  void OnClick(int n);
  void OnClickCall();
  void OnClickWarp();
  void OnClickCostume();
  void OnClickCamera();
  void OnClickPolice();
  void OnPolice();
  void OnClickSave();
  void OnClickBack();
  int GetNo() const { return SelectNo; }

  // "  N: Name" and the heading "N: Name", each with the slot's mark.
  static std::string RowText(int slot);
  static std::string DetailText(int slot);
  static std::string Mark(int slot);
  // The costume the costume button gives the slot's student: the record's next, by gender.
  static int NextCostume(int slot);

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void HideHome();
  void PutAway();
  void DestroyCanvas();
};
