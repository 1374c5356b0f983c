#include "core/language/language_components.h"

#include "engine/scene/object.h"

namespace {

// The target is a component of the same object that also implements the interface.
template <class Target>
Target* FindTarget(engine::Object& object) {
  for (const auto& c : object.components())
    if (auto* t = dynamic_cast<Target*>(c.get())) return t;
  return nullptr;
}

}  // namespace

void LanguageImageComponent::ChangLanguage(int language) {
  if (auto* image = FindTarget<SpriteTarget>(object()))
    image->SetSprite(language != 0 ? EnglishSprite : ChineseSprite);
}

void LanguageTextComponent::ChangLanguage(int language) {
  const bool english = language != 0;
  if (auto* text = FindTarget<TextTarget>(object())) text->SetText(english ? EnglishText : ChineseText);
  if (isMovePos && moveObj) {
    engine::Vec3 p = moveObj->transform().local_position();
    p.x = static_cast<float>(english ? English_X : Chinese_X);
    moveObj->transform().SetLocalPosition(p);
  }
}

void LanguageTextMeshComponent::ChangLanguage(int language) {
  if (auto* text = FindTarget<RichTextTarget>(object()))
    text->SetRichText(language != 0 ? EnglishText : ChineseText);
}
