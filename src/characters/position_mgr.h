#pragma once
// Every list of spots in the school and the town: seats, lunch spots, the
// teachers' places, the twelve clubs, warp points, the police post, homes, the
// senior's four spots and the six morning rows. A spot is an object whose
// position and rotation are the target; the scene fills the lists.

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

class PositionMgr final : public engine::Component {
 public:
  using List = std::vector<engine::Ref<engine::Object>>;
  static constexpr int kClasses = 6;
  static constexpr int kClubs = 12;

  List SeatObjList, EatObjList, SenseiPositionObjList, SenseiEatObjList, SenseiChairList;
  List SwimClubPositionList, SoccerClubPositionList, VolleyClubPositionList, ComputerClubPositionList,
      BasketClubPositionList, ArtClubPositionList, TennisClubPositionList, LibraryClubPositionList,
      SienceClubPositionList, KendoClubPositionList, MusicClubPositionList;
  List WarpPosObjList;
  engine::Ref<engine::Object> PoliceObj;
  List AppearObjList, SenpaiObjList, GardenClubPositionList;
  List MorningPosClass1List, MorningPosClass2List, MorningPosClass3List, MorningPosClass4List,
      MorningPosClass5List, MorningPosClass6List;

  // Past the end of a list these log "index error" and give its last spot.
  engine::Object* GetSeatObj(int no) const { return Clamped(SeatObjList, no); }
  engine::Object* GetEatObj(int no) const { return Clamped(EatObjList, no); }
  engine::Object* GetSenseiObj(int no) const { return Clamped(SenseiPositionObjList, no); }
  engine::Object* GetSenseiEatObj(int no) const { return Clamped(SenseiEatObjList, no); }
  engine::Object* GetSenseiStaffRoomObj(int no) const { return Clamped(SenseiChairList, no); }
  engine::Object* ClubSwimObj(int no) const { return Clamped(SwimClubPositionList, no); }
  engine::Object* ClubSoccerObj(int no) const { return Clamped(SoccerClubPositionList, no); }
  engine::Object* ClubVolleyObj(int no) const { return Clamped(VolleyClubPositionList, no); }
  engine::Object* ClubComputerObj(int no) const { return Clamped(ComputerClubPositionList, no); }
  engine::Object* ClubBasketObj(int no) const { return Clamped(BasketClubPositionList, no); }
  engine::Object* ClubArtObj(int no) const { return Clamped(ArtClubPositionList, no); }
  engine::Object* ClubTennisObj(int no) const { return Clamped(TennisClubPositionList, no); }
  engine::Object* ClubLibraryObj(int no) const { return Clamped(LibraryClubPositionList, no); }
  engine::Object* ClubSienceObj(int no) const { return Clamped(SienceClubPositionList, no); }
  engine::Object* ClubKendoObj(int no) const { return Clamped(KendoClubPositionList, no); }
  engine::Object* ClubMusicObj(int no) const { return Clamped(MusicClubPositionList, no); }
  engine::Object* ClubGardenObj(int no) const { return Clamped(GardenClubPositionList, no); }
  engine::Object* WarpObj(int no) const { return Clamped(WarpPosObjList, no); }
  engine::Object* SenpaiObj(int no) const { return Clamped(SenpaiObjList, no); }
  engine::Object* GetPoliceObj() const { return PoliceObj.get(); }

  // These wrap around their list: homes are shared out by slot.
  engine::Object* AppearObj(int index) const;
  // None for a class number outside 0 to 5.
  engine::Object* MorningPosObj(int ClassNo, int index) const;

  // The list of a club number 0 to 11, for the scene and its checks; none past 11.
  List* ClubList(int club);
  // The morning row of a class 0 to 5; none otherwise.
  List* MorningList(int class_no);
  const List* MorningList(int class_no) const;

 private:
  static engine::Object* Clamped(const List& list, int no);
  static engine::Object* Wrapped(const List& list, int index);
};
