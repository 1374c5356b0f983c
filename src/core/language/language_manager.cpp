/*
 * Holds the chosen language in a static and pushes it to the components whenever a scene has
 * loaded. The first manager created claims isLoad, survives loads and subscribes to the load
 * event; a later one destroys itself.
 */
#include "core/language/language_manager.h"

#include "core/language/language_components.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game.h"

namespace {
constexpr std::string_view kLanguageKey = "Language";
}

void LanguageManager::OnCreate() {
  // A duplicate returns before registered_ is set, so its OnDestroy leaves isLoad true and the
  // first manager's claim stands.
  if (isLoad) {
    game().Destroy(object());
    return;
  }
  isLoad = true;
  registered_ = true;
  game().MarkSurvivesLoads(object());
  if (engine::Preferences::HasKey(kLanguageKey))
    mLanguage = FromStored(engine::Preferences::GetInt(kLanguageKey));
  else
    mLanguage = initLanguage;
  // The callback tests the reference before use, so it does not call into a manager that is gone.
  engine::Ref<LanguageManager> self(this);
  game().OnSceneLoaded([self](const std::string&) {
    if (self) self->loadedEve();
  });
}

void LanguageManager::OnDestroy() {
  // Only when the whole game ends: the manager survives every scene load.
  if (registered_) isLoad = false;
}

void LanguageManager::loadedEve() { ChangLanguge(game()); }

void LanguageManager::ChangLanguge(engine::Game& game) {
  const int language = static_cast<int>(mLanguage);
  for (auto* c : game.FindObjectsOfType<LanguageImageComponent>(true)) c->ChangLanguage(language);
  for (auto* c : game.FindObjectsOfType<LanguageTextComponent>(true)) c->ChangLanguage(language);
  for (auto* c : game.FindObjectsOfType<LanguageTextMeshComponent>(true)) c->ChangLanguage(language);
}
