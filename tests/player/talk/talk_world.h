#pragma once
// The player's small world with the talk added: the sensor, a prompt with a
// label, and a talk panel holder whose six panels are bare rectangles. People
// are bare components in a trigger capsule, placed where the test wants them.

#include <string>

#include "../player_world.h"
#include "core/language/language_manager.h"
#include "core/registry/variable_mgr.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "player/talk/player_talk.h"
#include "player/talk/talk_options.h"
#include "screens/talk/talk_ui.h"

class TalkWorld : public PlayerWorld {
 protected:
  TalkWorld() {
    LanguageManager::mLanguage = Language::English;
    VariableMgr::PlayerScript = player;
    VariableMgr::PlayerObj = &player->object();
    engine::Object& sensor = game.Create("TalkSensor", &player->object());
    sensor.transform().SetLocalPosition({0, 1, 0});
    talk = &sensor.AddComponent<PlayerTalk>();
    talk->ArrowObj = {"Arrow", engine::Vec3{0}, engine::kIdentity, [](engine::Object& o) {
                        o.game().Create("Label", &o).AddComponent<engine::ui::Text>();
                      }};
    panel = &game.Create("TalkUI").AddComponent<TalkUI>();
    for (int kind = 0; kind < kTalkKinds; ++kind)
      panel->obj.push_back({"Panel", engine::Vec3{0}, engine::kIdentity,
                            [](engine::Object& o) { o.AddComponent<engine::ui::RectTransform>(); }});
    player->playerTalk = talk;
    player->talkui = panel;
    Run(0.1f);
  }
  ~TalkWorld() override {
    VariableMgr::PlayerScript.reset();
    VariableMgr::PlayerObj.reset();
  }

  // Someone standing `ahead` in front of the player (who faces +Z).
  template <class T>
  T& Person(const char* tag, float ahead = 0.9f) {
    engine::Object& o = game.Create(std::string(tag) + "Person");
    o.SetTag(tag);
    o.SetLayer(engine::Layers::kPeople);
    o.transform().SetPosition(position() + engine::Vec3(0, 0, ahead));
    auto& body = o.AddComponent<engine::CapsuleCollider>();
    body.is_trigger = true;
    body.radius = 0.3f;
    body.height = 1.6f;
    body.center = {0, 0.8f, 0};
    return o.AddComponent<T>();
  }
  std::string Prompt() const {
    const engine::Object* arrow = talk->StudentArrowObj.get();
    const auto* text = arrow ? arrow->GetComponentInChildren<engine::ui::Text>() : nullptr;
    return text ? text->text : "";
  }
  // Sends the partner far away and lets the sensor notice.
  void SendAway(engine::Component& person) {
    person.transform().SetPosition(position() + engine::Vec3(20, 0, 0));
    Run(0.1f);
  }

  PlayerTalk* talk = nullptr;
  TalkUI* panel = nullptr;
};
