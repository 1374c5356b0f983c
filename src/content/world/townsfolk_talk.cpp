// The talk as the player sees it: the sensor round the player's body, the
// prompt over a partner's head, the six talk panels (one per kind of partner,
// each option with the button that chooses it) and the three button hints.

#include <array>
#include <string>

#include "content/front/screen_kit.h"
#include "content/world/townsfolk.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "player/talk/player_talk.h"
#include "player/talk/talk_options.h"
#include "player/tps_player.h"
#include "screens/talk/button_hints.h"
#include "screens/talk/talk_ui.h"
#include "screens/talk/world_label.h"

namespace content {

namespace {

namespace ui = engine::ui;

constexpr float kSensorHeight = 1.0f;
constexpr float kPromptScale = 0.003f;  // world units per canvas unit
constexpr float kPanelWidth = 470;
constexpr float kOptionWidth = 410, kOptionHeight = 72, kOptionGap = 84;
// The first option's top edge below the panel's top, and the margin under the last.
constexpr float kFirstOption = 92, kPanelFoot = 22;

struct Said {
  const char* english;
  const char* chinese;
};

struct PanelRow {
  Said title;
  std::array<Said, kTalkOptions> options;  // an empty English text: no such option
};

// By talk kind; each option names its button as the on-screen buttons do.
const std::array<PanelRow, kTalkKinds> kPanels = {{
    {{"Classmate", "同学"},
     {{{"(A) Hello", "(A) 你好"},
       {"(B) Follow Me", "(B) 跟我来"},
       {"(X) Stop", "(X) 停下"},
       {"(Y) Goodbye", "(Y) 再见"}}}},
    {{"Club Leader", "俱乐部指挥者"},
     {{{"(A) Join the Club", "(A) 加入俱乐部"}, {"(B) Goodbye", "(B) 再见"}}}},
    {{"Teacher", "老师"}, {{{"(A) Good Morning", "(A) 早上好"}, {"(B) Goodbye", "(B) 再见"}}}},
    {{"Senior", "学长"},
     {{{"(A) Peck on the Cheek", "(A) 亲一下脸颊"},
       {"(B) Follow Me", "(B) 跟我来"},
       {"(X) Stop", "(X) 停下"},
       {"(Y) Goodbye", "(Y) 再见"}}}},
    {{"Police Officer", "警员"}, {{{"(A) Tease", "(A) 挑衅"}, {"(B) Goodbye", "(B) 再见"}}}},
    {{"Resident", "居民"}, {{{"(A) Hello", "(A) 你好"}, {"(B) Goodbye", "(B) 再见"}}}},
}};

// The buttons' own colours: the same on the panel as beside the stick.
constexpr engine::Vec4 kOptionColours[kTalkOptions] = {ui::palette::kGrass, ui::palette::kRed,
                                                       ui::palette::kNavy, ui::palette::kBrick};

engine::Template Panel(int kind) {
  return {"TalkPanel" + std::to_string(kind), engine::Vec3{0}, engine::kIdentity, [kind](engine::Object& o) {
            const PanelRow& row = kPanels[static_cast<size_t>(kind)];
            // As tall as its options, so that it covers no more of the view than it must.
            int options = 0;
            for (const Said& said : row.options) options += said.english ? 1 : 0;
            const engine::Vec2 size{kPanelWidth, kFirstOption + kOptionGap * static_cast<float>(options - 1) +
                                                     kOptionHeight + kPanelFoot};
            o.AddComponent<ui::RectTransform>().Anchor({0.5f, 0.5f}, {-900, -20}, size);
            Card(o, "Plate", {{0.5f, 0.5f}, {0, 0}, size});
            ui::MakeLabel(o, "Title", Say(row.title.english, row.title.chinese),
                          {{0.5f, 1}, {0, -18}, {kOptionWidth, 56}}, 32, ui::palette::kNavy);
            for (int no = 0; no < kTalkOptions; ++no) {
              const Said& said = row.options[static_cast<size_t>(no)];
              if (!said.english) continue;
              const float y = -kFirstOption - kOptionGap * static_cast<float>(no);
              ui::Button& b =
                  ui::MakeButton(o, "OnClick(" + std::to_string(no) + ")", Say(said.english, said.chinese),
                                 {{0.5f, 1}, {0, y}, {kOptionWidth, kOptionHeight}}, kOptionColours[no]);
              b.object().AddComponent<TalkButton>().no = no;
            }
          }};
}

// A label that stands upright over the partner's head.
engine::Template Prompt() {
  return {"TalkArrow", engine::Vec3{0}, engine::kIdentity, [](engine::Object& o) {
            auto& canvas = o.AddComponent<ui::Canvas>();
            canvas.render_mode = ui::RenderMode::WorldSpace;
            canvas.world_scale = kPromptScale;
            canvas.sort_order = 5;
            auto& rect = o.AddComponent<ui::RectTransform>();
            rect.size_delta = {360, 58};
            rect.pivot = {0.5f, 0};
            o.AddComponent<WorldLabelView>().world_scale = kPromptScale;
            ui::MakePanel(o, "Plate", {{0.5f, 0.5f}, {0, 0}, {360, 58}}, ui::palette::kNavy);
            ui::MakeLabel(o, "Label", "", {{0.5f, 0.5f}, {0, 0}, {340, 50}}, 28, ui::palette::kCream);
          }};
}

template <class Hint>
void HintLabel(engine::Object& holder, engine::Object& canvas, const char* name, float y) {
  engine::Object& shown = ui::MakeNode(canvas, name, {{1, 0}, {-300, y}, {250, 44}});
  ui::MakePanel(shown, "Plate", {{0.5f, 0.5f}, {0, 0}, {250, 44}}, ui::palette::kCream);
  auto& label = ui::MakeLabel(shown, "Text", "", {{0.5f, 0.5f}, {0, 0}, {236, 38}}, 24);
  auto& hint = holder.AddComponent<Hint>();
  hint.label = &label;
  hint.TextObj = &shown;
}

// The card that slides in from the left once someone is asked to follow:
// how to have them wait again. Its place is its holder's; the card itself
// only travels across.
constexpr engine::Vec2 kFollowCardSize{430, 150};
constexpr float kFollowCardTop = 100;  // above the middle of the left edge, clear of the stick

void FollowCard(TPSPlayer& player, engine::Object& canvas) {
  engine::Object& holder = ui::MakeNode(canvas, "FollowCard", {{0, 0.5f}, {0, kFollowCardTop}, {0, 0}});
  ui::Image& card = Card(holder, "Plate", {{0, 1}, {TPSPlayer::kSidePanelStart.x, 0}, kFollowCardSize});
  auto* rect = card.object().GetComponent<ui::RectTransform>();
  rect->pivot = {0, 1};
  TwoLanguageLabel(card.object(), "Text",
                   "Following you now.\nTalk again and choose Stop\nto have them wait.",
                   "正在跟着你。\n再次交谈，选择“停下”\n让对方留下等你。",
                   {{0.5f, 1}, {-50, -12}, {310, 126}}, ui::theme::kSmallTextSize);
  Action(card.object(), "OffGGImage", "Close", "关闭", {{1, 0.5f}, {-14, 0}, {90, ui::theme::kMinTouch}},
         [p = engine::Ref<TPSPlayer>(&player)] {
           if (p) p->OffGGImage();
         });
  holder.SetActive(false);
  player.GGImage = &holder;
  player.RT = rect;
}

}  // namespace

void BuildTalk(engine::Game& game, TPSPlayer& player, engine::Object& canvas) {
  engine::Object& sensor = game.Create("TalkSensor", &player.object());
  sensor.transform().SetLocalPosition({0, kSensorHeight, 0});
  auto& talk = sensor.AddComponent<PlayerTalk>();
  talk.ArrowObj = Prompt();
  player.playerTalk = &talk;

  // Named for the host, whose answer to the talk's video comes by this name.
  engine::Object& holder = game.Create("TalkUI", &canvas);
  holder.AddComponent<ui::RectTransform>().Stretch();
  auto& panel = holder.AddComponent<TalkUI>();
  for (int kind = 0; kind < kTalkKinds; ++kind) panel.obj.push_back(Panel(kind));
  player.talkui = &panel;

  engine::Object& hints = game.Create("ButtonHints", &canvas);
  HintLabel<HintText>(hints, canvas, "HintY", 270);
  HintLabel<HintTextB>(hints, canvas, "HintB", 220);
  HintLabel<HintTextXButton>(hints, canvas, "HintX", 170);
  FollowCard(player, canvas);
}

}  // namespace content
