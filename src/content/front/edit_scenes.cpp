/*
 * Builds the two dressing scenes, one for a girl and one for a boy, from one shared template.
 * BuildEdit sets up the camera, the figure's stand and a card with a tab and a scrolling page for
 * each kind of item, then adds the video dialogs for locked items. The buttons call back into the
 * CharacterSelect screen, which they hold by reference, so the screen must outlive the canvas. The
 * screen in turn receives the objects it has to work with: the stand, the model, the locks, the
 * dialogs and the save message.
 */
#include "content/front/edit_scenes.h"

#include <fmt/format.h>

#include "content/front/icons.h"
#include "content/front/screen_kit.h"
#include "content/props.h"
#include "core/define.h"
#include "engine/scene/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "player/body/player_model.h"
#include "screens/edit/canvas_video.h"
#include "screens/edit/character_select.h"

namespace content {

namespace ui = engine::ui;
using icons::Wardrobe;

namespace {

constexpr int kColumns = 5;
constexpr float kItem = 104;

// Which items wait behind a video: every third from 1, so never the first,
// nor the uniform a new game wears.
bool Locked(int no) { return no % 3 == 1; }

// One kind of item: its tab and caption, the first item number, how many items each gender has,
// and the screen method a click calls. The setter text only names the buttons.
struct List {
  Wardrobe kind;
  const char *english, *chinese, *setter;
  int first, count_female, count_male;
  void (CharacterSelect::*set)(int);
};

// Numbers run on from first, so the thirteen hats are 8 to 20 and the three back items 21 to 23.
// The tab loop counts on seven rows, with the hats at index 5.
const List kLists[] = {
    {Wardrobe::Costume, "Clothes", "服装", "SetCostume", 0, 19, 9, &CharacterSelect::SetCostume},
    {Wardrobe::Hair, "Hair", "发型", "SetHair", 0, 32, 7, &CharacterSelect::SetHair},
    {Wardrobe::Color, "Colour", "发色", "SetColor", 0, 15, 15, &CharacterSelect::SetColor},
    {Wardrobe::Face, "Face", "脸", "SetFace", 0, 14, 14, &CharacterSelect::SetFace},
    {Wardrobe::Megane, "Glasses", "眼镜", "SetMegane", 0, 8, 8, &CharacterSelect::SetMegane},
    {Wardrobe::Hat, "Hat", "帽子", "SetHat", 8, 13, 13, &CharacterSelect::SetHat},
    {Wardrobe::Body, "Back", "背饰", "SetBody", 21, 3, 3, &CharacterSelect::SetBody},
};

// The dialog that offers a video for one kind of locked item.
engine::Object& VideoDialog(engine::Object& canvas, CharacterSelect& screen, const char* name, Wardrobe kind,
                            int gender, int count) {
  ui::Image& dim = ui::MakePanel(canvas, name, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0, 0, 0, 0.45f});
  ui::Image& card = Card(dim.object(), "Card", {{0.5f, 0.5f}, {0, 0}, {620, 460}});
  auto& video = dim.object().AddComponent<CanvasVideo>();
  // One preview for each item number, locked or not, so that a place in HairList equals the item's
  // number. The list has this name for glasses and clothes too.
  for (int n = 0; n < count; ++n) {
    ui::Image& preview = Picture(card.object(), "Preview", icons::WardrobeItem(kind, gender, n),
                                 {{0.5f, 1}, {0, -40}, {160, 160}});
    video.HairList.emplace_back(&preview.object());
  }
  TwoLanguageLabel(card.object(), "Ask", "Watch a short video to unlock this for good?",
                   "看一段短视频，永久解锁它？", {{0.5f, 0.5f}, {0, 0}, {560, 70}}, 28);
  Action(
      card.object(), "StartVideo", "Watch", "观看", {{0.5f, 0}, {-130, 50}, {220, 80}},
      [&screen] { screen.StartVideo(); }, ui::palette::kRed);
  Action(card.object(), "ExitVideoCanvas", "Not now", "以后再说", {{0.5f, 0}, {130, 50}, {220, 80}},
         [&screen] { screen.ExitVideoCanvas(); });
  // The dialog starts hidden; only its reference is handed to the screen.
  dim.object().SetActive(false);
  return dim.object();
}

template <typename Marker>
void AddLock(ui::Button& item, CharacterSelect& screen, std::vector<engine::Ref<engine::Object>>& markers,
             int no, void (CharacterSelect::*open)(int), const char* open_name) {
  // The padlock is a child of the item and has its full size, so it covers the whole button, and a
  // click on it opens the video offer.
  ui::Button& lock = PictureButton(
      item.object(), fmt::format("{}({})", open_name, no), icons::Padlock(),
      {{0.5f, 0.5f}, {0, 0}, {kItem, kItem}}, [&screen, open, no] { (screen.*open)(no); },
      engine::Vec4{0.35f, 0.38f, 0.5f, 0.85f});
  lock.object().AddComponent<Marker>(no);
  // The list is indexed by item number, so it grows to fit: lock 4 makes it five long. Places of
  // items without a lock stay empty references, which a reader of the list must expect.
  if (markers.size() <= static_cast<size_t>(no)) markers.resize(static_cast<size_t>(no) + 1);
  markers[static_cast<size_t>(no)] = &lock.object();
}

// The three marker types differ between girl and boy, which is why they are template parameters;
// gender 0 is the girl throughout.
template <typename HairLock, typename MeganeLock, typename UniformLock>
void BuildEdit(engine::Game& game, CharacterSelect& screen, int gender) {
  MenuBackdrop(game);
  // The figure stands large at the left, turned to the camera.
  const engine::Vec3 camera{-58, 1.45f, -4};
  MakeMainCamera(game, camera, {8, 200, 0});
  engine::Object& stand = game.Create("playerObj");
  // The camera's heading of 200 degrees and the figure's 20 lie half a turn apart, so the two face
  // each other. Moving one means turning the other.
  stand.transform().SetPose({-58.1f, 0.68f, -7.2f}, engine::FromEuler(0, 20, 0));
  screen.playerObj = &stand;
  screen.playerModel = &game.Create("PlayerModel").AddComponent<PlayerModel>();

  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  // The heading stands over the school, on a card so that it reads.
  ui::Image& heading = Card(canvas, "HeadingCard", {{0, 1}, {30, -30}, {320, 76}});
  TwoLanguageLabel(heading.object(), "Heading", gender == 0 ? "Dress her" : "Dress him",
                   gender == 0 ? "打扮女生" : "打扮男生", {{0.5f, 0.5f}, {0, 0}, {290, 64}}, 44,
                   ui::palette::kNavy);
  ui::Image& card = Card(canvas, "Wardrobe", {{1, 0.5f}, {-20, -10}, {600, 640}});
  std::vector<engine::Object*> pages;
  std::vector<ui::Button*> tabs;
  for (int t = 0; t < 7; ++t) {
    const List& list = kLists[t];
    // The hat tab shows item 12 instead of its first, since hat 8 means no hat and would make a
    // poor picture.
    ui::Button& tab = PictureButton(card.object(), fmt::format("Tab({})", t),
                                    icons::WardrobeItem(list.kind, gender, list.first + (t == 5 ? 4 : 0)),
                                    {{0, 1}, {20.0f + t * 81, -16}, {76, 76}}, nullptr, ui::palette::kSand);
    tabs.push_back(&tab);
    // The caption sits above the list, not in it, where the list's clip would cut it.
    engine::Object& page =
        ui::MakeNode(card.object(), fmt::format("Page({})", t), {{0.5f, 0}, {0, 20}, {570, 522}});
    pages.push_back(&page);
    TwoLanguageLabel(page, "Caption", list.english, list.chinese, {{0.5f, 1}, {0, -4}, {300, 44}}, 28,
                     ui::palette::kNavy);
    ui::ScrollList& scroll =
        ui::MakeScrollList(page, fmt::format("List({})", t), {{0.5f, 0}, {0, 0}, {570, 470}});
    const int count = gender == 0 ? list.count_female : list.count_male;
    // Counts up in rows of five and stops at the last item: 19 costumes make four rows, the last
    // with four buttons.
    for (int row = 0; row * kColumns < count; ++row) {
      engine::Object& r = ui::MakeNode(scroll.content->object(), "Row", {{0.5f, 1}, {0, 0}, {550, kItem}});
      for (int col = 0; col < kColumns && row * kColumns + col < count; ++col) {
        // For hats, row 1 and column 2 give 8 + 5 + 2 = 15.
        const int no = list.first + row * kColumns + col;
        // The click handler copies the setter and the number, because both belong to a loop pass
        // that is over by the time of the click.
        ui::Button& item = PictureButton(r, fmt::format("{}({})", list.setter, no),
                                         icons::WardrobeItem(list.kind, gender, no),
                                         {{0, 0.5f}, {5.0f + col * 110, 0}, {kItem, kItem}},
                                         [&screen, set = list.set, no] { (screen.*set)(no); });
        // Numbers such as 1, 4 and 7 pass here for any kind, but only hair, glasses and clothes
        // get a padlock; a colour or face with such a number stays open.
        if (!Locked(no)) continue;
        if (list.kind == Wardrobe::Hair)
          AddLock<HairLock>(item, screen, screen.LockListHair, no, &CharacterSelect::SelectLockHair,
                            "SelectLockHair");
        if (list.kind == Wardrobe::Megane)
          AddLock<MeganeLock>(item, screen, screen.LockListMegane, no, &CharacterSelect::SelectLockMegane,
                              "SelectLockMegane");
        if (list.kind == Wardrobe::Costume)
          AddLock<UniformLock>(item, screen, screen.LockListUniform, no, &CharacterSelect::SelectLockUniform,
                               "SelectLockUniform");
      }
    }
  }
  // Runs after all pages exist, because each handler takes its own copy of the page list; set
  // inside the loop above, the first tab would know only the first page and couldn't hide the
  // others.
  for (size_t t = 0; t < tabs.size(); ++t) {
    tabs[t]->on_click = [pages, t] {
      for (size_t p = 0; p < pages.size(); ++p) pages[p]->SetActive(p == t);
    };
    pages[t]->SetActive(t == 0);
  }
  ui::Text& failed =
      ui::MakeLabel(canvas, "SaveFailedText", "", {{0, 0}, {330, 150}, {600, 50}}, 28, ui::palette::kRed);
  failed.text = Say("Could not save. Please try again.", "无法保存，请再试一次。");
  screen.SaveFailedText = &failed.object();
  Action(
      canvas, "GotoHome", "Done", "完成", {{0, 0}, {140, 70}, {220, 84}}, [&screen] { screen.GotoHome(); },
      ui::palette::kRed);
  // The counts repeat those in kLists and must change with them, or an item there would have no
  // preview here.
  screen.VideoCanvas =
      &VideoDialog(canvas, screen, "VideoCanvas", Wardrobe::Hair, gender, gender == 0 ? 32 : 7);
  screen.VideoCanvasMegane = &VideoDialog(canvas, screen, "VideoCanvasMegane", Wardrobe::Megane, gender, 8);
  screen.VideoCanvasCostume =
      &VideoDialog(canvas, screen, "VideoCanvasCostume", Wardrobe::Costume, gender, gender == 0 ? 19 : 9);
}

}  // namespace

// The screen component is made first, since BuildEdit fills its fields and ties the buttons to it.
void BuildCreateGirl(engine::Game& game) {
  auto& screen = game.Create("FemaleSelect").AddComponent<FemaleSelect>();
  BuildEdit<HairDisp, MeganeDisp, ClotheDisp>(game, screen, 0);
}

void BuildCreateBoy(engine::Game& game) {
  auto& screen = game.Create("MaleSelect").AddComponent<MaleSelect>();
  BuildEdit<HairDispMale, MeganeDispMale, ClotheDispMale>(game, screen, 1);
}

}  // namespace content
