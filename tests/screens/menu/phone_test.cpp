/*
 * Drives the phone's ScrollButton by calling its click handlers and reading texts and active
 * flags, with no touches simulated. Open builds a small phone inside the MenuScene world and runs
 * one frame, after which the rows can be read. Tests set names, record flags and the game mode
 * before Open, so that the phone starts from them.
 */
#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "menu_scene.h"
#include "screens/menu/scroll_button.h"

namespace {

class Phone : public MenuScene {
 protected:
  // A phone with its list and four home buttons; rows are a button over a text.
  ScrollButton& Open() {
    engine::Object& canvas = game.Create("PhoneCanvas");
    auto& phone = canvas.AddComponent<ScrollButton>();
    phone.Canvas = &canvas;
    phone.content = &game.Create("Content", &canvas).AddComponent<engine::ui::RectTransform>();
    phone.SmartPhoneTrans = &game.Create("SmartPhone", &canvas).AddComponent<engine::ui::RectTransform>();
    // The lambda captures nothing and reaches the game through the row it is given. RowOf depends
    // on the Text made here.
    phone.btnPref = {"Row", {}, engine::kIdentity, [](engine::Object& row) {
                       row.AddComponent<engine::ui::RectTransform>();
                       row.AddComponent<engine::ui::Button>();
                       row.game().Create("Text", &row).AddComponent<engine::ui::Text>();
                     }};
    // Pointers to the fields let one loop fill them all, each with an object of its own.
    engine::Ref<engine::Object>* parts[] = {&phone.PhoneSchollView, &phone.PhoneButton,  &phone.CameraButton,
                                            &phone.PoliceButton,    &phone.SaveButton,   &phone.StudentImg,
                                            &phone.CallButton,      &phone.CostumeButton};
    for (auto* part : parts) *part = &game.Create("Part", &canvas);
    // What stays active is the home view: the phone, camera, police and save buttons.
    for (auto* hidden : {&phone.PhoneSchollView, &phone.StudentImg, &phone.CallButton, &phone.CostumeButton})
      (*hidden)->SetActive(false);
    phone.StudentText = &game.Create("StudentText", &canvas).AddComponent<engine::ui::Text>();
    // Gives the component its first frame, so tests may read the rows as soon as Open returns.
    Run(kFrame);
    return phone;
  }

  static std::string RowOf(const engine::Object& row) {
    // The Text is used without a check, so this is just for rows made from the template in Open.
    return row.GetComponentInChildren<engine::ui::Text>(true)->text;
  }
};

TEST_F(Phone, ListsSlotsZeroToAHundredWithTheirMarks) {
  // Slots 100 and 101 lie on either side of the list's end: both are named, yet only 100 may get a
  // row.
  for (int slot : {2, 3, 4, 100, 101}) VariableMgr::StudentDataList[static_cast<size_t>(slot)].Name = "Aki";
  SaveManager::m_data->bErasure[2] = true;  // erased and dead: erased wins
  SaveManager::m_data->bKill[2] = true;
  SaveManager::m_data->bKill[3] = true;
  VariableMgr::StudentCreateFlag[4] = true;
  ScrollButton& phone = Open();

  const auto& rows = phone.content->object().children();
  // Slot 0 has a row too, so 0 to 100 makes 101 rows and a row's index is its slot number.
  ASSERT_EQ(rows.size(), 101u);
  const struct {
    int slot;
    const char* text;
  } expected[] = {
      {2, "  2: Aki (ERASURE)"}, {3, "  3: Aki (DEAD)"}, {4, "  4: Aki"}, {100, "  100: Aki (NONE)"}};
  for (const auto& e : expected)
    EXPECT_EQ(RowOf(*rows[static_cast<size_t>(e.slot)]), e.text) << "slot " << e.slot;
  EXPECT_EQ(rows.back()->GetComponent<engine::ui::Button>()->control_name, "OnClick(100)");

  rows[4]->GetComponent<engine::ui::Button>()->on_click();
  EXPECT_EQ(phone.GetNo(), 4);
  // The heading drops the two spaces that indent the row's text.
  EXPECT_EQ(phone.StudentText->text, "4: Aki");
  EXPECT_TRUE(phone.CallButton->active_self()) << "a present character can be called";
  EXPECT_TRUE(phone.CostumeButton->active_self());
  // The flag is static and the fixture does not reset it, so the test does.
  VariableMgr::StudentCreateFlag[4] = false;
}

TEST_F(Phone, BackThreeTimesFromARowReturnsHomeAndPutsThePhoneAway) {
  ScrollButton& phone = Open();
  // A Ref turns false once its object is destroyed. It can still be asked at the end, when the
  // reference `phone` no longer may be used.
  engine::Ref<engine::Object> canvas = phone.Canvas;
  phone.OnClickPhone();
  // Two steps in, home to list to row 5, so two steps back lead home and the third puts the phone
  // away.
  phone.OnClick(5);
  EXPECT_FALSE(phone.CallButton->active_self()) << "nobody in slot 5 to call";
  phone.OnClickBack();
  EXPECT_EQ(phone.TaskIndex, ScrollButton::View::List);
  phone.OnClickBack();
  EXPECT_EQ(phone.TaskIndex, ScrollButton::View::Home);
  EXPECT_TRUE(phone.SaveButton->active_self()) << "story play saves from the phone";
  phone.OnClickBack();
  // The move is only marked here; the canvas goes during the second that follows.
  EXPECT_EQ(phone.MoveIndex, 1);
  Run(1);
  EXPECT_FALSE(canvas) << "the phone slid away and went";
}

TEST_F(Phone, TheCostumeButtonGivesTheNextOfTheStudentsGenderAndWrapsRound) {
  // Each gender wraps at its own end: male 11 goes to 0 and female 17 to 0, while female 11 goes
  // on to 12.
  const struct { int gender, now, next; } cases[] = {{1, 11, 0}, {1, 4, 5}, {0, 17, 0}, {0, 11, 12}};
  constexpr int kSlot = 7;
  for (const auto& c : cases) {
    VariableMgr::StudentDataList[kSlot].GenderNo = c.gender;
    auto& costumes =
        c.gender ? SaveManager::m_data->StudentCostumeMale : SaveManager::m_data->StudentCostumeFemale;
    costumes[kSlot] = c.now;
    EXPECT_EQ(ScrollButton::NextCostume(kSlot), c.next) << "gender " << c.gender << ", costume " << c.now;
  }
  VariableMgr::StudentDataList[kSlot].GenderNo = 0;
}

TEST_F(Phone, FreePlayNeverShowsTheSaveButton) {
  // SetUp chose story play, so the mode has to change before Open. The button is checked twice
  // because going back to the home view sets its buttons anew.
  SaveData::GameMode = 0;
  ScrollButton& phone = Open();
  EXPECT_FALSE(phone.SaveButton->active_self());
  phone.OnClickPhone();
  phone.OnClickBack();
  EXPECT_FALSE(phone.SaveButton->active_self());
}

}  // namespace
