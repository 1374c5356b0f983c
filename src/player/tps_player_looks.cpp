// The player's look changes. Each moves one number of the current gender's
// record on by one, wrapping round its wardrobe, and shows it at once.

#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_model.h"
#include "player/looks.h"
#include "player/tps_player.h"
#include "screens/ads/advertising_system.h"
#include "screens/edit_canvas.h"

namespace {

// Next uses these counts as its modulus, so a stored costume runs from 0 to 18 for girls and 0 to
// 8 for boys.
constexpr int kCostumes[] = {19, 9};  // by gender: girls, boys
constexpr int kHairs[] = {32, 7};
constexpr int kHairColours = 15;
constexpr int kFaces = 14;
constexpr int kSelectSound = 0;

// Any GenderNo other than 1 counts as female here, and the accessors below and the array index in
// ChangeDress and ChangeHair share this one test.
bool Male() { return SaveData::GenderNo == 1; }
// Returned by reference, so assigning to the result writes the save record itself; the Change
// methods need no separate store.
int& Costume() { return Male() ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female; }
int& Hair() { return Male() ? SaveData::HairNo_Male : SaveData::HairNo_Female; }
int& HairColour() { return Male() ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female; }
int& Face() { return Male() ? SaveData::FaceNo_Male : SaveData::FaceNo_Female; }

// The next number of a wardrobe of `count`, from a record that may hold any number.
int Next(int number, int count) { return ((number + 1) % count + count) % count; }

}  // namespace

void TPSPlayer::ChangeDress() {
  if (bCameraFlag) OffShootingMode();
  const int gender = Male() ? 1 : 0;
  int& costume = Costume();
  // A girl's 18 becomes 19 % 19 = 0, and a stray -5 becomes -4 + 19 = 15, so the index stays in
  // range.
  costume = Next(costume, kCostumes[gender]);
  if (m_PlayerModel) m_PlayerModel->SetCostume(object(), gender, costume);
  Global::PlaySe(game(), kSelectSound);
  // The refresh follows the costume change, and the outline and limb targets follow the refresh,
  // since both work on components found on the body.
  RefreshComponent();
  SetOutLine(EditCanvas::bOutline);
  SetIK();
  AdvertisingSystem::ADShowTable(game());
  engine::Log("换装");
}

void TPSPlayer::ChangeHair() {
  int& hair = Hair();
  hair = Next(hair, kHairs[Male() ? 1 : 0]);
  if (m_PlayerModel) {
    m_PlayerModel->SetHair(hair);
    // The style is set first and its saved colour is then applied to it; ChangeHairColor keeps the
    // same order.
    m_PlayerModel->SetHairColor(HairColour());
  }
  Global::PlaySe(game(), kSelectSound);
  RefreshComponent();
}

void TPSPlayer::ChangeHairColor() {
  int& colour = HairColour();
  colour = Next(colour, kHairColours);
  if (m_PlayerModel) {
    m_PlayerModel->SetHair(Hair());
    m_PlayerModel->SetHairColor(colour);
  }
  Global::PlaySe(game(), kSelectSound);
  RefreshComponent();
}

void TPSPlayer::ChangeFace() {
  int& face = Face();
  // The record advances even when there is no model to show it on.
  face = Next(face, kFaces);
  if (m_PlayerModel) m_PlayerModel->SetFace(face);
  Global::PlaySe(game(), kSelectSound);
  RefreshComponent();
  engine::Log("换头发");
  AdvertisingSystem::ADShowTable(game());
}

void TPSPlayer::SetOutLine(bool shown) {
  if (auto* face = object().GetComponentInChildren<FaceTextureChange>()) face->SetOutLine(shown);
}

int TPSPlayer::GetAccNo_Megane() const { return looks::Megane(); }
int TPSPlayer::GetAccNo_Hat() const { return looks::Hat(); }
int TPSPlayer::GetAccNo_Body() const { return looks::BodyAccessory(); }
