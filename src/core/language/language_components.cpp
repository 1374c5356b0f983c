/*
 * On its first call each component looks up a target on its own object and keeps the reference,
 * then overwrites the picture or string with one of two stored forms. An object without a fitting
 * target keeps what it shows.
 */
#include "core/language/language_components.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

void LanguageImageComponent::ChangLanguage(int language) {
  if (!mImage) mImage = object().GetComponent<engine::ui::Image>();
  if (mImage) mImage->sprite = language != 0 ? EnglishSprite : ChineseSprite;
}

void LanguageTextComponent::ChangLanguage(int language) {
  const bool english = language != 0;
  // A rich text is a text too; that one belongs to LanguageTextMeshComponent.
  if (!mText)
    if (auto* text = object().GetComponent<engine::ui::Text>();
        text && !dynamic_cast<engine::ui::RichText*>(text))
      mText = text;
  if (mText) mText->text = english ? EnglishText : ChineseText;
  // Works whether or not a text was found. Only x changes; y and z are carried over from the
  // current local position.
  if (isMovePos && moveObj) {
    engine::Vec3 p = moveObj->transform().local_position();
    p.x = static_cast<float>(english ? English_X : Chinese_X);
    moveObj->transform().SetLocalPosition(p);
  }
}

void LanguageTextMeshComponent::ChangLanguage(int language) {
  if (!mText) mText = object().GetComponent<engine::ui::RichText>();
  if (mText) mText->text = language != 0 ? EnglishText : ChineseText;
}
