#pragma once
// Where fingers, the mouse and typed text go: the interface kit implements
// this and decides which control a finger landed on.

#include <cstdint>
#include <string_view>

namespace engine::input {

class PointerSink {
 public:
  virtual ~PointerSink() = default;

  // Positions are window pixels from the top left.
  virtual void PointerDown(int64_t pointer, float x, float y) = 0;
  virtual void PointerMove(int64_t pointer, float x, float y) = 0;
  virtual void PointerUp(int64_t pointer, float x, float y) = 0;
  virtual void Scroll(float dy) = 0;

  // While a text field has the focus, keys only type.
  virtual bool text_focus() const = 0;
  virtual void TextInput(std::string_view utf8) = 0;
  virtual void Backspace() = 0;
  virtual void Submit() = 0;
};

}  // namespace engine::input
