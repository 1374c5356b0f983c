#pragma once
// The hints beside the on-screen Y, B and X buttons: what each button does
// now, picked every frame from the player's state. A hint changes only once
// the state has held for 0.15 s, and opening the talk panel clears all three
// at once.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine
class TPSPlayer;

// What the hints are picked from.
struct HintState {
  bool in_car = false, vehicle_near = false, vending = false, talk_prompt = false;
  bool dress = false, award = false, sit_spot = false, hair_spot = false, bed = false;
  bool incinerator = false;  // at an idle incinerator
  bool photo = false, seated = false, idle = false, crouching = false;
  bool person_in_reach = false, item_in_reach = false, holding = false;
  bool panel_open = false;
  int weapon = 0;

  static HintState Of(const TPSPlayer& player);
};

struct HintRow {
  int no;
  const char* english;
  const char* chinese;
};

// The hint each button gives in a state, or none.
const HintRow* YHint(const HintState& s);
const HintRow* BHint(const HintState& s);
const HintRow* XHint(const HintState& s);

class ButtonHint : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 0.15f;
  static constexpr float kClearAtOnce = 0.3f;  // past the settling time: shown this frame

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::Object> TextObj;
  std::string text_data;
  bool text_flag = false;
  int text_no = 0;
  float text_count = 0;

  // Asks for `text` under number `no`, unless that number shows already.
  void Request(const std::string& text, int no);

 protected:
  virtual const HintRow* Pick(const HintState& s) const = 0;

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

class HintText final : public ButtonHint {
 public:
  void SetYButtonTextString(const std::string& text, int no) { Request(text, no); }

 private:
  const HintRow* Pick(const HintState& s) const override { return YHint(s); }
};
class HintTextB final : public ButtonHint {
 public:
  void SetBButtonTextString(const std::string& text, int no) { Request(text, no); }

 private:
  const HintRow* Pick(const HintState& s) const override { return BHint(s); }
};
class HintTextXButton final : public ButtonHint {
 public:
  void SetXButtonTextString(const std::string& text, int no) { Request(text, no); }

 private:
  const HintRow* Pick(const HintState& s) const override { return XHint(s); }
};
