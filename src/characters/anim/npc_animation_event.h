#pragma once
// Sits on a student's or a teacher's body, beside its animator, and hands the
// clip events of its clips to the character's own component on the object the
// body was built under. The body is rebuilt by every costume change; the
// character, and what it does on an event, stays.

#include <span>
#include <string_view>

#include "engine/scene/component.h"

class NpcAnimationEvent final : public engine::Component {
 public:
  explicit NpcAnimationEvent(std::span<const std::string_view> operations) : operations_(operations) {}

  // Puts a relay on `body` for these operations, unless it already has one.
  static void Attach(engine::Object& body, std::span<const std::string_view> operations);

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;

  std::span<const std::string_view> operations_;
};
