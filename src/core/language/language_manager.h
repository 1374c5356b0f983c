#pragma once
// The current language of every two-language text, and its manager: one
// persistent object that reads the stored preference once and pushes the
// language into the language components after every scene load.

#include "engine/scene/component.h"

enum class Language { Chinese = 0, English = 1 };

class LanguageManager final : public engine::Component {
 public:
  static constexpr int kStoredEnglish = 1;  // any other stored value means Chinese
  static constexpr int kStoredChinese = 4;

  static inline Language mLanguage = Language::Chinese;
  static inline bool isLoad = false;  // a manager exists

  Language initLanguage = Language::Chinese;  // when no preference is stored

  // Pushes mLanguage into every language component, active or not.
  static void ChangLanguge(engine::Game& game);
  // The language a stored preference value stands for.
  static Language FromStored(int value) {
    return value == kStoredEnglish ? Language::English : Language::Chinese;
  }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void loadedEve();

  bool registered_ = false;  // this is the program's one manager
};
