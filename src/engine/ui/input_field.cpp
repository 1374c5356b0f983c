/*
 * Keeps the typed line as whole characters, so deleting removes one character and not one byte,
 * and holds a UTF-8 copy for callers. Edits go through Changed, which renews that copy and reports
 * it; UpdateView then picks the tail of the line that fits and puts the caret after it.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
constexpr float kCaretRoom = 6;  // canvas units kept clear after the last character
}

void InputField::SetText(std::string_view utf8) {
  characters_.clear();
  Type(utf8);
}

void InputField::Type(std::string_view utf8) {
  const size_t before = characters_.size();
  for (char32_t c : DecodeUtf8(utf8)) {
    // A line field keeps no line breaks or other control characters.
    if (c < 0x20 || c == 0x7f) continue;
    if (character_limit && characters_.size() >= character_limit) break;
    characters_.push_back(c);
  }
  // The test for empty input lets SetText("") report the cleared text, although nothing was added.
  if (characters_.size() != before || utf8.empty()) Changed();
}

void InputField::Backspace() {
  if (characters_.empty()) return;
  characters_.pop_back();
  Changed();
}

void InputField::Changed() {
  // Renewed before the callback, so a listener that calls text() reads the new value.
  text_ = EncodeUtf8(characters_);
  if (on_value_changed) on_value_changed(text_);
}

void InputField::PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) {
  // Taken before the base handler runs, so the focus does not depend on what that handler leaves
  // in pressed_.
  const bool was_pressed = pressed_;
  Control::PointerUp(ui, e, inside);
  if (was_pressed && inside) ui.Focus(this);
}

void InputField::UpdateView(FontLibrary& fonts) {
  if (placeholder) placeholder->object().SetActive(characters_.empty() && !focused_);
  if (!text_view) return;
  Text& view = *text_view;
  auto* rt = view.object().GetComponent<RectTransform>();
  const float scale = rt ? rt->pixel_scale().y : 1;
  const float width = rt ? rt->rect().size().x - kCaretRoom * scale : 1e9f;
  const int pixels = static_cast<int>(std::lround(view.size * scale));
  // Walk back from the end: only what fits is laid out, however long the text.
  float used = 0;
  size_t first = characters_.size();
  while (first > 0) {
    const float advance = fonts.Metrics(characters_[first - 1], pixels, view.bold).advance;
    // With a width of 100 and advances of 30, three characters fit and used ends at 90, which is
    // also the caret's distance from the left edge.
    if (used + advance > width) break;
    used += advance;
    --first;
  }
  // The caret is measured from the left on one line at full size, so settings that would wrap,
  // shrink or shift the text are overridden at each update.
  view.wrap = false;
  view.best_fit = false;
  view.horizontal = HorizontalAlign::Left;
  view.text = EncodeUtf8(std::u32string_view(characters_).substr(first));
  caret_x_ = (rt ? rt->rect().min.x : 0) + used;
}

}  // namespace engine::ui
