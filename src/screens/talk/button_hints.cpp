/*
 * Turns the player's state into a hint for each of three buttons and shows it once it has settled.
 * Each frame HintState::Of takes a snapshot of the player, Pick hands it to YHint, BHint or XHint,
 * and the row found goes to Request, which starts a wait. OnFrame counts the wait and then writes
 * the label. The rows are static, so the pointers returned stay valid.
 */
#include "screens/talk/button_hints.h"

#include "core/language/language_manager.h"
#include "core/props/incinerator.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "player/reach/pick_point.h"
#include "player/talk/player_talk.h"
#include "player/tps_player.h"
#include "screens/talk/talk_ui.h"

namespace {

constexpr int kShovel = 2, kWizardHat = 7, kSoccerBall = 8, kBasketball = 9, kVolleyball = 10;
constexpr int kBicycle = 11, kGun = 12, kBag = 14, kBigBox = 15, kDrink = 16;

// The rows in their order of precedence: the first that holds is shown.
constexpr HintRow kY[] = {
    {1, "(△) Acceleration", "(△) 加速"}, {2, "(△) Ride", "(△) 骑/乘"},    {3, "(△) Juice", "(△) 果汁"},
    {4, "(△) Talk", "(△) 谈话"},         {5, "(△) Costume", "(△)  服装"}, {10, "(△) Award", "(△)  奖励"},
    {6, "(△) Sit Down", "(△) 坐下"},     {7, "(△) Hair", "(△) 头发"},     {8, "(△) Sleep", "(△) 睡觉"},
    {9, "(△) Fire", "(△) 火"},
};
// A row's number identifies it to Request, so it must be unique within its table and not 0, which
// stands for no hint. Different buttons may use the same numbers.
constexpr HintRow kB[] = {
    {1, "(○) Get Out", "(○) 离开"}, {2, "(○) Exit Camera", "(○) 退出相机"}, {3, "(○) Color", "(○) 颜色"},
    {4, "(○) Drag", "(○) 拖曳"},    {5, "(○) Pick Up", "(○) 捡起"},         {6, "(○) Release", "(○) 释放"},
};
constexpr HintRow kX[] = {
    {1, "(□) Back", "(□) 后退"},    {2, "(□) Screen Shot", "(□) 屏幕截图"},
    {3, "(□) Face", "(□) 脸"},      {4, "(□) Throw", "(□) 投掷"},
    {5, "(□) Dig", "(□) 挖掘"},     {6, "(□) Magic", "(□) 魔法"},
    {7, "(□) Dash", "(□) 猛冲"},    {8, "(□) Fire", "(□) 火"},
    {9, "(□) Shoot", "(□) 投射"},   {10, "(□) Drink", "(□) 饮料"},
    {11, "(□) Attack", "(□) 攻击"},
};

}  // namespace

const HintRow* YHint(const HintState& s) {
  // Each entry answers for the row at the same place in kY, so a new hint goes into both lists at
  // one position. Position ranks the rows, not their number: Award is number 10 but comes sixth,
  // ahead of Sit Down.
  const bool holds[] = {s.in_car,
                        s.vehicle_near,
                        s.vending,
                        s.talk_prompt && !s.panel_open,
                        s.dress,
                        s.award,
                        s.sit_spot && s.idle,
                        s.hair_spot && s.seated,
                        s.bed,
                        s.incinerator};
  for (size_t i = 0; i < std::size(kY); ++i)
    if (holds[i]) return &kY[i];
  return nullptr;
}

const HintRow* BHint(const HintState& s) {
  // Paired with kB by position. With empty hands, crouching by an item while pushing something,
  // both Pick Up and Release hold; Pick Up stands earlier and is shown.
  const bool holds[] = {s.in_car,
                        s.photo,
                        s.hair_spot && s.seated,
                        s.person_in_reach && s.weapon == 0 && !s.seated,
                        s.item_in_reach && s.weapon == 0 && (s.crouching || s.idle),
                        s.weapon != 0 || s.holding};
  for (size_t i = 0; i < std::size(kB); ++i)
    if (holds[i]) return &kB[i];
  return nullptr;
}

const HintRow* XHint(const HintState& s) {
  if (s.in_car) return &kX[0];
  if (s.photo) return &kX[1];
  if (s.hair_spot && s.seated) return &kX[2];
  // Tested before the weapon, so pushing something shows Throw whatever the weapon number is.
  if (s.holding) return &kX[3];
  switch (s.weapon) {
    case 0:
    case kBag:
    case kBigBox:
      return nullptr;  // empty hands, or both hands full
    case kShovel:
      return &kX[4];
    case kWizardHat:
      return &kX[5];
    case kBicycle:
      return &kX[6];
    case kGun:
      return &kX[7];
    case kSoccerBall:
    case kBasketball:
    case kVolleyball:
      return &kX[8];
    case kDrink:
      return &kX[9];
    // Any weapon number without a case of its own gets Attack.
    default:
      return &kX[10];
  }
}

HintState HintState::Of(const TPSPlayer& p) {
  HintState s;
  s.in_car = p.IsCar();
  s.vehicle_near = p.bVehicleF && p.VehicleObj;
  s.vending = p.VendingMachineF;
  s.talk_prompt = p.playerTalk && p.playerTalk->TalkCollisionF && p.playerTalk->IsArrowDisp();
  s.dress = p.DressChangeF;
  s.award = p.AwardCollsionF;
  s.sit_spot = p.bSitF;
  s.hair_spot = p.HairChangeF;
  s.bed = p.bBedF;
  s.incinerator = p.IncineratorF && p.incinerator && p.incinerator->task() == Incinerator::Task::Idle;
  s.photo = p.bCameraFlag;
  s.weapon = p.WeponNo;
  s.holding = p.IsPush();
  // Without a reach object both flags keep their default, false, and the hints for dragging and
  // picking up stay away.
  if (const PickPoint* reach = p.pickpont.get()) {
    s.person_in_reach = reach->IsHit();
    s.item_in_reach = reach->IsItemHit();
  }
  s.panel_open = p.talkui && p.talkui->IsActive();
  s.idle = p.GetAnimState().IsName("Base Layer.idle");
  s.crouching = p.GetAnimState().IsName("Base Layer.crouch");
  s.seated = p.anim && p.anim->GetBool("bSit");
  return s;
}

void ButtonHint::OnStart() {
  if (TextObj) TextObj->SetActive(false);
}

// The number changes at once, the label later. Another number during the wait replaces the waiting
// text and starts the count again, so a state that flickers does not reach the label.
void ButtonHint::Request(const std::string& text, int no) {
  if (no == text_no) return;
  text_data = text;
  text_no = no;
  text_flag = true;
  text_count = 0;
}

void ButtonHint::OnFrame(float dt) {
  const TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (!player) return;
  const HintState state = HintState::Of(*player);
  if (state.panel_open) {
    if (text_no != 0) {
      Request("", 0);
      text_count = kClearAtOnce;
    } else {
      // No hint is wanted already, but the clearing may still be settling; this pushes it past the
      // limit in the same frame. With nothing waiting the sum has no effect, and the next Request
      // resets it.
      text_count += kClearAtOnce;
    }
  } else if (const HintRow* row = Pick(state)) {
    if (row->no != text_no)
      Request(LanguageManager::mLanguage == Language::English ? row->english : row->chinese, row->no);
  } else if (text_no != 0) {
    Request("", 0);
  }
  if (!text_flag) return;
  // The frame of the request counts too: at 0.02 s a frame, seven frames give 0.14 and the eighth,
  // at 0.16, shows the hint.
  text_count += dt;
  if (text_count <= kSettleSeconds) return;
  if (label) label->text = text_data;
  text_flag = false;
  text_count = 0;
  if (TextObj) TextObj->SetActive(text_no != 0);
}
