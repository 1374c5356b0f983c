#pragma once
// A line of typed text: it takes the focus when tapped, shows a caret, takes
// UTF-8 in any language, and ends its edit on submit or a tap elsewhere.

#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace engine::ui {

class InputField final : public Control {
 public:
  Ref<Text> text_view;         // shows the text, or its end when it is too long
  Ref<Text> placeholder;       // shown while the text is empty
  size_t character_limit = 0;  // in characters; 0 none
  std::function<void(const std::string&)> on_end_edit;
  std::function<void(const std::string&)> on_value_changed;

  const std::string& text() const { return text_; }
  // Replaces the whole text, keeping to the limit.
  void SetText(std::string_view utf8);
  bool focused() const { return focused_; }

  // Called by the interface while the field has the focus.
  void Type(std::string_view utf8);
  void Backspace();

  // Fits the shown part to the rectangle; the caret goes at its end.
  void UpdateView(FontLibrary& fonts);
  float caret_x() const { return caret_x_; }

 protected:
  friend class UiSystem;
  void PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) override;

 private:
  void Changed();

  std::u32string characters_;
  std::string text_;
  bool focused_ = false;
  float caret_x_ = 0;  // pixels
};

}  // namespace engine::ui
