#pragma once
// Components that swap what an interface element shows between the two
// languages. Each writes into a target on its own object, found on first use:
// the interface kit's text, rich text and image connect by implementing these
// small interfaces (or through an adapter component beside them). The target is
// looked up at every switch rather than kept, since it may be replaced.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual void SetText(std::string_view text) = 0;
};

class RichTextTarget {
 public:
  virtual ~RichTextTarget() = default;
  virtual void SetRichText(std::string_view text) = 0;
};

class SpriteTarget {
 public:
  virtual ~SpriteTarget() = default;
  virtual void SetSprite(std::string_view sprite) = 0;
};

// Each ChangLanguage(language) shows the English form when `language` is not
// 0 (Chinese), the Chinese form otherwise.
class LanguageImageComponent final : public engine::Component {
 public:
  std::string ChineseSprite;
  std::string EnglishSprite;

  void ChangLanguage(int language);
};

class LanguageTextComponent final : public engine::Component {
 public:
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
  std::string ChineseText;
  std::string EnglishText;

  void ChangLanguage(int language);
};
