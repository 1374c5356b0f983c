/*
 * Builds the gameplay interface and wires it to EditCanvas, which sits on the HUD canvas and
 * receives the operations of the HUD, pause and settings buttons. BuildHud makes the notices
 * first, since the menu is given a pointer to them, then the HUD, the pause screen and the
 * settings; the last two are hidden once filled and handed to EditCanvas. The phone is only passed
 * on as a template, whose builder makes a ScrollButton and wires the phone's buttons to that.
 * Buttons call through raw pointers to these two components, so the components must live as long
 * as the buttons.
 */
#include "content/world/hud.h"

#include <string>
#include <utility>

#include "content/front/icons.h"
#include "content/front/menu_scenes.h"
#include "content/front/screen_kit.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "player/camera/camera_mode.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"
#include "screens/hud/capture_and_share_image.h"
#include "screens/menu/scroll_button.h"
#include "screens/notice_ui.h"

namespace content {

namespace {

namespace ui = engine::ui;

constexpr float kRowTextSize = 22;
// The clock's pill holds the top left corner; the HUD's buttons start to its right.
constexpr float kHudButtonsLeft = 270;

// Both texts are copied into the builder, because it can run after the caller's strings are gone,
// and they go to Say when a notice is built rather than now.
engine::Template Notice(std::string name, const std::string& english, const std::string& chinese,
                        engine::Vec4 colour) {
  return {std::move(name), {}, engine::kIdentity, [english, chinese, colour](engine::Object& o) {
            auto& rect = o.AddComponent<ui::RectTransform>();
            rect.Anchor({0.5f, 0.5f}, {0, 400}, {520, 96});
            ui::MakePanel(o, "Plate", {{0.5f, 0.5f}, {0, 0}, {520, 96}}, colour);
            ui::MakeLabel(o, "Text", Say(english, chinese), {{0.5f, 0.5f}, {0, 0}, {480, 80}}, 30,
                          ui::palette::kCream);
          }};
}

// The phone: a rounded body with four home buttons, the list and the detail view.
// A column of the phone's buttons, each wired to its operation and kept in its field.
struct PhoneButton {
  const char* control;
  const char* english;
  const char* chinese;
  float y;
  // These two members pick a field and an operation of ScrollButton without an instance;
  // PhoneButtons applies them to the phone being built.
  engine::Ref<engine::Object> ScrollButton::*field;
  void (ScrollButton::*op)();
};

template <size_t N>
void PhoneButtons(engine::Object& parent, ScrollButton& phone, const PhoneButton (&buttons)[N],
                  engine::Vec2 size) {
  ScrollButton* self = &phone;
  for (const PhoneButton& b : buttons) {
    // The operation is copied into the handler: the table is a local of the phone's builder and no
    // longer exists when a button is pressed.
    auto& button = Action(parent, b.control, b.english, b.chinese, {{0.5f, 0.5f}, {0, b.y}, size},
                          [self, op = b.op] { (self->*op)(); });
    phone.*(b.field) = &button.object();
  }
}

engine::Template Phone() {
  return {
      "PhoneCanvas", {}, engine::kIdentity, [](engine::Object& canvas) {
        canvas.AddComponent<ui::Canvas>().sort_order = 40;
        auto& phone = canvas.AddComponent<ScrollButton>();
        phone.Canvas = &canvas;
        // Starts 800 below the middle of the canvas and is left there; the phone gets its rect in
        // SmartPhoneTrans.
        engine::Object& body = ui::MakeNode(canvas, "SmartPhone", {{0.5f, 0.5f}, {440, -800}, {340, 620}});
        phone.SmartPhoneTrans = body.GetComponent<ui::RectTransform>();
        ui::MakePanel(body, "Case", {{0.5f, 0.5f}, {0, 0}, {340, 620}}, ui::palette::kNavy);
        ui::MakePanel(body, "Glass", {{0.5f, 0.5f}, {0, 45}, {310, 490}}, ui::palette::kCream);
        const PhoneButton home[] = {
            {"OnClickPhone", "People", "同学", 180, &ScrollButton::PhoneButton, &ScrollButton::OnClickPhone},
            {"OnClickCamera", "Photo", "拍照", 80, &ScrollButton::CameraButton, &ScrollButton::OnClickCamera},
            {"OnClickPolice", "Police", "报警", -20, &ScrollButton::PoliceButton,
             &ScrollButton::OnClickPolice},
            {"OnClickSave", "Save", "保存", -120, &ScrollButton::SaveButton, &ScrollButton::OnClickSave}};
        ScrollButton* self = &phone;
        PhoneButtons(body, phone, home, {240, 76});
        // The list and the detail view share one rectangle, which also covers the four home
        // buttons. Both start hidden, so a new phone shows its home buttons.
        ui::ScrollList& list =
            ui::MakeScrollList(body, "PhoneSchollView", {{0.5f, 0.5f}, {0, 40}, {300, 440}});
        phone.PhoneSchollView = &list.object();
        phone.content = list.content;
        list.object().SetActive(false);
        phone.btnPref = {"Row", {}, engine::kIdentity, [](engine::Object& row) {
                           ui::Button& button = ui::MakeButton(
                               row, "Row", "", {{0.5f, 0.5f}, {0, 0}, {290, 60}}, ui::palette::kSky);
                           // One size for every row, read from the left like a list.
                           if (auto* text = button.object().GetComponentInChildren<ui::Text>(true)) {
                             text->size = kRowTextSize;
                             text->best_fit = true;
                             text->horizontal = ui::HorizontalAlign::Left;
                           }
                           row.AddComponent<ui::RectTransform>().Anchor({0.5f, 1}, {0, 0}, {290, 60});
                         }};
        engine::Object& detail = ui::MakeNode(body, "StudentImg", {{0.5f, 0.5f}, {0, 40}, {300, 440}});
        phone.StudentImg = &detail;
        phone.StudentText = &ui::MakeLabel(detail, "StudentText", "", {{0.5f, 1}, {0, -40}, {290, 70}}, 26);
        const PhoneButton detail_buttons[] = {
            {"OnClickCall", "Call", "叫来", 60, &ScrollButton::CallButton, &ScrollButton::OnClickCall},
            {"OnClickWarp", "Visit", "拜访", -30, &ScrollButton::WarpButton, &ScrollButton::OnClickWarp},
            {"OnClickCostume", "Costume", "换装", -120, &ScrollButton::CostumeButton,
             &ScrollButton::OnClickCostume}};
        PhoneButtons(detail, phone, detail_buttons, {220, 70});
        // Must follow PhoneButtons, which sets these fields. Visit is then the one detail button
        // left on until other code turns on the rest.
        phone.CallButton->SetActive(false);
        phone.CostumeButton->SetActive(false);
        detail.SetActive(false);
        // A child of the body, not of the detail view, so hiding the list or the details leaves it
        // in place.
        auto& back = Action(
            body, "OnClickBack", "Back", "返回", {{0.5f, 0}, {0, 40}, {200, 60}},
            [self] { self->OnClickBack(); }, ui::palette::kBrick);
        phone.BackButton = &back.object();
      }};
}

}  // namespace

// The objects tagged MainCamera and Player should exist before this call: each is looked up once,
// and if it is missing the fields it would fill are left as they were. The touch controls and the
// game-over canvas are handed on as given.
void BuildHud(engine::Game& game, engine::Object* touch_controls, engine::Object* game_over) {
  // Canvas orders run HUD 20, phone 40, game over 50, notices 60, settings 65, pause 70; a new
  // canvas needs its place among them.
  engine::Object& banner = ui::MakeCanvas(game, "Canvas_UI", 60);
  auto& notice = banner.AddComponent<NoticeUI>();
  // NoticeUI is given them in this order; moving one changes which notice a given index means.
  notice.obj = {Notice("SaveNotice", "Saved", "已保存", ui::palette::kGrass),
                Notice("SaveFailedNotice", "Could not save", "保存失败", ui::palette::kRed),
                Notice("PhotoFailedNotice", "Could not save the photo", "照片保存失败", ui::palette::kRed)};

  engine::Object& hud = ui::MakeCanvas(game, "CanvasScript", 20);
  auto& menu = hud.AddComponent<EditCanvas>();
  // Pictures go out with the store page.
  const std::string store_link = PublisherLinks().store_link;
  hud.AddComponent<CaptureAndShareImage>().URL = store_link;
  menu.Noticeui = &notice;
  menu.UICanvasObj = touch_controls;
  menu.GameOverCanvasObj = game_over;
  menu.PhoneCanvasPrefub = Phone();
  if (engine::Object* camera = game.FindWithTag("MainCamera"))
    menu.CameraScript = camera->GetComponent<engine::render::Camera>();
  if (engine::Object* player = game.FindWithTag("Player"))
    if (auto* tps = player->GetComponent<TPSPlayer>()) {
      menu.m_CameraMode = tps->m_CameraMode;
      tps->store_link = store_link;
    }

  // Captured by value in the handlers below, including those on the pause and settings canvases,
  // so the component on the HUD canvas must outlive them all.
  EditCanvas* m = &menu;
  // The HUD's buttons keep to the top edge: the middle of the screen stays free.
  const struct {
    const char* control;
    icons::Hud icon;
    void (EditCanvas::*op)();
  } top[] = {{"OnClockStop", icons::Hud::Pause, &EditCanvas::OnClockStop},
             {"OnClickEditOpen", icons::Hud::Settings, &EditCanvas::OnClickEditOpen},
             {"CreatePhone", icons::Hud::Phone, &EditCanvas::CreatePhone},
             {"ChangeCameraMode", icons::Hud::Camera, &EditCanvas::ChangeCameraMode}};
  float x = kHudButtonsLeft;
  // Each button is 72 wide and takes 84, leaving a gap of 12: they start at 270, 354, 438 and 522,
  // and the save button follows at 606.
  for (const auto& b : top) {
    PictureButton(hud, b.control, icons::HudButton(b.icon), {{0, 1}, {x, -24}, {72, 64}},
                  [m, op = b.op] { (m->*op)(); });
    x += 84;
  }
  auto& save = Action(hud, "OnClickSaveButton", "Save", "保存", {{0, 1}, {x, -24}, {130, 60}},
                      [m] { m->OnClickSaveButton(); });
  menu.SaveButton = &save.object();

  engine::Object& pause = ui::MakeCanvas(game, "PauseCanvas", 70);
  ui::MakePanel(pause, "Shade", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.1f, 0.08f, 0.14f, 0.55f});
  Card(pause, "PauseCard", {{0.5f, 0.5f}, {0, 0}, {460, 480}});
  // The letters in the captions are text only: this table binds nothing but the button press.
  const struct {
    const char* control;
    const char* english;
    const char* chinese;
    float y;
    void (EditCanvas::*op)();
  } paused[] = {{"OnClockPlay", "Resume  A", "继续  A", 150, &EditCanvas::OnClockPlay},
                {"OnClockRestart", "Restart  X", "重新开始  X", 50, &EditCanvas::OnClockRestart},
                {"OnClockTitle", "Title  B", "返回标题  B", -50, &EditCanvas::OnClockTitle},
                {"OnClickExit", "Exit", "退出", -150, &EditCanvas::OnClickExit}};
  for (const auto& b : paused)
    Action(pause, b.control, b.english, b.chinese, {{0.5f, 0.5f}, {0, b.y}, {340, 80}},
           [m, op = b.op] { (m->*op)(); });
  pause.SetActive(false);
  menu.PauseCanvas = &pause;

  engine::Object& settings = ui::MakeCanvas(game, "EditCanvas", 65);
  Card(settings, "SettingsCard", {{0.5f, 0.5f}, {0, 0}, {1180, 640}});
  const struct {
    const char* control;
    const char* english;
    const char* chinese;
    engine::Ref<ui::Toggle> EditCanvas::*field;
    void (EditCanvas::*op)();
  } toggles[] = {
      {"OnToggleFast", "Fast", "加速", &EditCanvas::ToggleFast, &EditCanvas::OnToggleFast},
      {"OnToggleBlood", "Blood", "血迹", &EditCanvas::ToggleBlood, &EditCanvas::OnToggleBlood},
      {"OnToggleMute", "Mute", "静音", &EditCanvas::ToggleMute, &EditCanvas::OnToggleMute},
      {"OnToggleOutline", "Outline", "描边", &EditCanvas::ToggleOutline, &EditCanvas::OnToggleOutline},
      {"OnToggleShadow", "Shadow", "阴影", &EditCanvas::ToggleShadow, &EditCanvas::OnToggleShadow},
      {"OnToggleDistanceView", "Far view", "远景", &EditCanvas::ToggleDistansView,
       &EditCanvas::OnToggleDistanceView},
      {"OnToggleHair", "Hair swing", "头发摆动", &EditCanvas::ToggleHair, &EditCanvas::OnToggleHair},
      {"OnToggleVR", "Gyro", "陀螺仪", &EditCanvas::ToggleVR, &EditCanvas::OnToggleVR},
      {"OnToggleInifinityJump", "Air jump", "无限跳", &EditCanvas::ToggleInfiniteJump,
       &EditCanvas::OnToggleInifinityJump},
      {"OnToggleSuperJump", "Super jump", "超级跳", &EditCanvas::ToggleSuperJump,
       &EditCanvas::OnToggleSuperJump},
      {"OnToggleTimeFaster", "Fast day", "快速时间", &EditCanvas::ToggleTimeFaster,
       &EditCanvas::OnToggleTimeFaster}};
  // Four groups, each under its heading: the options, the looks, the weather
  // and time, and the places with the throw and the share.
  const auto heading = [&settings](const char* english, const char* chinese, float y) {
    // Centred at -255 and 600 wide, so the text starts at -555, level with the left edge of the
    // button rows below: -480 - 75.
    TwoLanguageLabel(settings, "Heading", english, chinese, {{0.5f, 0.5f}, {-255, y}, {600, 34}}, 24)
        .horizontal = ui::HorizontalAlign::Left;
  };
  heading("Options", "选项", 282);
  int i = 0;
  for (const auto& t : toggles) {
    // Four to a row: toggle 5 is in column 1 of row 1, at x -150 and y 158. The eleven fill three
    // rows, with room for a twelfth; a thirteenth would start a row at y 22, on top of the Looks
    // heading at 48.
    const float tx = -440 + static_cast<float>(i % 4) * 290, ty = 226 - static_cast<float>(i / 4) * 68;
    ui::Toggle& toggle =
        ui::MakeToggle(settings, t.control, Say(t.english, t.chinese), {{0.5f, 0.5f}, {tx, ty}, {270, 60}});
    // The new value is dropped, as the operations take no argument; the toggle itself is kept in
    // the field set below.
    toggle.on_changed = [m, op = t.op](bool) { (m->*op)(); };
    menu.*(t.field) = &toggle;
    ++i;
  }
  const struct {
    const char* control;
    const char* english;
    const char* chinese;
    // A std::function here, not a member pointer as in the tables above, because OnWarp needs its
    // spot number bound in.
    std::function<void()> op;
  } buttons[] = {{"ChangeHair", "Hair", "发型", [m] { m->ChangeHair(); }},
                 {"ChangeHairColor", "Colour", "发色", [m] { m->ChangeHairColor(); }},
                 {"ChangeFace", "Face", "脸", [m] { m->ChangeFace(); }},
                 {"ChangeCostume", "Costume", "服装", [m] { m->ChangeCostume(); }},
                 {"ChangeAccessory", "Glasses", "眼镜", [m] { m->ChangeAccessory(); }},
                 {"ChangeHeadAccessory", "Hat", "帽子", [m] { m->ChangeHeadAccessory(); }},
                 {"ChangeBodyAccessory", "On back", "背饰", [m] { m->ChangeBodyAccessory(); }},
                 {"OnWeather", "Weather", "天气", [m] { m->OnWeather(); }},
                 {"OnButtonTime8", "8:00", "8:00", [m] { m->OnButtonTime8(); }},
                 {"OnButtonTime12", "12:00", "12:00", [m] { m->OnButtonTime12(); }},
                 {"OnButtonTime15", "15:00", "15:00", [m] { m->OnButtonTime15(); }},
                 {"OnButtonTime17", "17:00", "17:00", [m] { m->OnButtonTime17(); }},
                 {"OnButtonTimeAdd", "+1 h", "+1 时", [m] { m->OnButtonTimeAdd(); }},
                 {"OnButtonTimeSub", "-1 h", "-1 时", [m] { m->OnButtonTimeSub(); }},
                 // The town's warp spots, in their order.
                 {"OnWarp(0)", "Yard", "操场", [m] { m->OnWarp(0); }},
                 {"OnWarp(1)", "Classes", "教室", [m] { m->OnWarp(1); }},
                 {"OnWarp(2)", "Roof", "屋顶", [m] { m->OnWarp(2); }},
                 {"OnWarp(3)", "Pool", "泳池", [m] { m->OnWarp(3); }},
                 {"OnWarp(4)", "Gym", "体育馆", [m] { m->OnWarp(4); }},
                 {"OnWarp(5)", "Street", "街道", [m] { m->OnWarp(5); }},
                 {"OnWarp(6)", "Home", "家", [m] { m->OnWarp(6); }}};
  // The throw, the share and the close sit on the card's top edge.
  const struct {
    const char* control;
    const char* english;
    const char* chinese;
    float x;
    std::function<void()> op;
    engine::Vec4 colour;
  } corner[] = {
      {"OnButtonAddObject", "Throw", "扔东西", 200, [m] { m->OnButtonAddObject(); }, ui::palette::kNavy},
      {"OnPushShare", "Share", "分享", 340, [m] { m->OnPushShare(); }, ui::palette::kNavy},
      {"OnEditClose", "Close", "关闭", 480, [m] { m->OnEditClose(); }, ui::palette::kBrick}};
  // One height for each group of seven. A heading sits 50 above its row: half a button is 32 and
  // half a heading 17, which leaves 1 between them.
  constexpr float kRowY[] = {-2, -116, -230};
  heading("Looks", "外观", kRowY[0] + 50);
  heading("Weather and time", "天气与时间", kRowY[1] + 50);
  heading("Places", "地点", kRowY[2] + 50);
  // Back to zero for the new grid; left at 11 it would start the buttons in the second row.
  i = 0;
  for (const auto& b : buttons) {
    // Seven to a row: button 9, the 12:00 one, is in column 2 of row 1, at x -160 and y -116. The
    // 21 buttons use up the three heights, so a 22nd would read past the end of kRowY, and a
    // button added to one group would push the following ones out from under their headings.
    const float bx = -480 + static_cast<float>(i % 7) * 160, by = kRowY[i / 7];
    Action(settings, b.control, b.english, b.chinese, {{0.5f, 0.5f}, {bx, by}, {150, 64}}, b.op);
    ++i;
  }
  // On a level with the Options heading, whose box ends at x 45; the first button, 130 wide about
  // 200, starts at 135.
  for (const auto& b : corner)
    Action(settings, b.control, b.english, b.chinese, {{0.5f, 0.5f}, {b.x, 282}, {130, 50}}, b.op, b.colour);
  settings.SetActive(false);
  menu.EditCanvasObj = &settings;
}

}  // namespace content
