/*
 * Each test gets its own engine game, whose "world" scene is built by a callback into the fixture,
 * so the pointers that tests use are filled during SetUp. SetUp adds the input and UI systems,
 * sets the mode and the record, then loads the scene and steps one frame. Run passes further time
 * in fixed steps, and TearDown puts back the static state that would otherwise reach the next
 * test.
 */
#pragma once
// A small gameplay scene for the in-game menu in a fresh data folder: the
// notice banner with its two notices, the menu with its pause screen,
// settings canvas and touch controls, and a main camera.

#include <memory>

#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/input/input.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "screens/edit_canvas.h"
#include "screens/notice_ui.h"

class MenuScene : public TempDataFolder {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    TempDataFolder::SetUp();
    input = &game.AddSystem(std::make_unique<engine::input::Input>());
    ui = &game.AddSystem(std::make_unique<engine::ui::UiSystem>(game));
    // The mode and the record are statics, set before the scene loads so that its first frame
    // already finds them.
    SaveData::GameMode = 1;
    SaveManager::Init();
    game.RegisterScene("title", [](engine::Game&) {});
    game.RegisterScene("world", [this](engine::Game& g) { Build(g); });
    game.LoadSceneNow("world");
    Run(kFrame);
  }
  void TearDown() override {
    SaveManager::m_data.reset();
    SaveData::GameMode = 0;
    // The game is a member and dies after TearDown, so this static would be left pointing into it.
    VariableMgr::noticeUI = nullptr;
    EditCanvas::GamePadInputCount = 0;
    TempDataFolder::TearDown();
  }

  void Run(float seconds) {
    // A positive time shorter than a frame still runs one whole frame: Run(kFrame) steps exactly
    // once, Run(0) not at all.
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }

  static engine::Template NoticeTemplate(const char* name) {
    return {name, {}, engine::kIdentity, [](engine::Object& o) {
              o.AddComponent<engine::ui::RectTransform>().Anchor({0.5f, 0.5f}, {0, 400}, {520, 96});
            }};
  }

  engine::Game game;
  engine::input::Input* input = nullptr;
  engine::ui::UiSystem* ui = nullptr;
  NoticeUI* notice = nullptr;
  EditCanvas* menu = nullptr;
  engine::render::Camera* camera = nullptr;

 private:
  // Runs at every load of "world" and points the members at the new objects.
  void Build(engine::Game& g) {
    engine::Object& banner = g.Create("Canvas_UI");
    banner.AddComponent<engine::ui::RectTransform>();
    notice = &banner.AddComponent<NoticeUI>();
    notice->obj = {NoticeTemplate("SaveNotice"), NoticeTemplate("SaveFailedNotice")};
    VariableMgr::noticeUI = notice;

    engine::Object& cam = g.Create("Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::render::Camera>();

    engine::Object& hud = g.Create("CanvasScript");
    menu = &hud.AddComponent<EditCanvas>();
    menu->Noticeui = notice;
    menu->CameraScript = camera;
    menu->PauseCanvas = &g.Create("PauseCanvas", &hud);
    menu->EditCanvasObj = &g.Create("EditCanvas", &hud);
    menu->UICanvasObj = &g.Create("TouchControls", &hud);
    // Just these two are switched off; the touch controls stay as created, as in play with the
    // menu closed.
    menu->PauseCanvas->SetActive(false);
    menu->EditCanvasObj->SetActive(false);
  }
};
