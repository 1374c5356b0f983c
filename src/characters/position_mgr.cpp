/*
 * Turns a number into a spot from the scene's lists, with two answers to a number that is too
 * high. Clamped stops at the last spot, while Wrapped starts again from the first; both give null
 * for an empty list or a negative number.
 */
#include "characters/position_mgr.h"

#include "engine/platform/log.h"

// In a list of five, number 7 logs the error and gives the spot at index 4.
engine::Object* PositionMgr::Clamped(const List& list, int no) {
  if (list.empty()) return nullptr;
  if (no > static_cast<int>(list.size()) - 1) {
    engine::Log("index error");
    return list.back().get();
  }
  return no < 0 ? nullptr : list[static_cast<size_t>(no)].get();
}

// In a list of five, index 7 gives the spot at 7 % 5 = 2, so several people can share one.
engine::Object* PositionMgr::Wrapped(const List& list, int index) {
  if (list.empty() || index < 0) return nullptr;
  return list[static_cast<size_t>(index) % list.size()].get();
}

engine::Object* PositionMgr::AppearObj(int index) const { return Wrapped(AppearObjList, index); }

engine::Object* PositionMgr::MorningPosObj(int ClassNo, int index) const {
  const List* row = MorningList(ClassNo);
  return row ? Wrapped(*row, index) : nullptr;
}

// The array's order is the club numbering and differs from the order of the members in the class.
// It must keep kClubs entries, since the range check trusts that count.
PositionMgr::List* PositionMgr::ClubList(int club) {
  // Club numbers as the roster uses them.
  List* const lists[] = {&SwimClubPositionList,     &SoccerClubPositionList,  &VolleyClubPositionList,
                         &ComputerClubPositionList, &BasketClubPositionList,  &TennisClubPositionList,
                         &MusicClubPositionList,    &LibraryClubPositionList, &SienceClubPositionList,
                         &KendoClubPositionList,    &ArtClubPositionList,     &GardenClubPositionList};
  return club >= 0 && club < kClubs ? lists[club] : nullptr;
}

// Reuses the const lookup; casting const away is sound because this overload runs on a non-const
// object.
PositionMgr::List* PositionMgr::MorningList(int class_no) {
  return const_cast<List*>(static_cast<const PositionMgr*>(this)->MorningList(class_no));
}

const PositionMgr::List* PositionMgr::MorningList(int class_no) const {
  const List* const rows[kClasses] = {&MorningPosClass1List, &MorningPosClass2List, &MorningPosClass3List,
                                      &MorningPosClass4List, &MorningPosClass5List, &MorningPosClass6List};
  return class_no >= 0 && class_no < kClasses ? rows[class_no] : nullptr;
}
