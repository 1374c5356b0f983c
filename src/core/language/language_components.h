#pragma once
// Components that swap what an interface element shows between the two
// languages: the text, rich text or image on their own object, found on first use.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {
class Object;
}

// Each ChangLanguage(language) shows the English form when `language` is not
// 0 (Chinese), the Chinese form otherwise.
class LanguageImageComponent final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> mImage;
  engine::ui::Sprite ChineseSprite;
  engine::ui::Sprite EnglishSprite;

  void ChangLanguage(int language);
};

class LanguageTextComponent final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> mText;
  bool isMovePos = false;
  engine::Ref<engine::Object> moveObj;  // moved sideways per language
  int Chinese_X = 0;
  int English_X = 0;
  std::string ChineseText;
  std::string EnglishText;

  void ChangLanguage(int language);
};

class LanguageTextMeshComponent final : public engine::Component {
 public:
  engine::Ref<engine::ui::RichText> mText;
  std::string ChineseText;
  std::string EnglishText;

  void ChangLanguage(int language);
};
