#pragma once
// The watch-video dialog of the edit screens, and the lock markers that cover
// the buttons of locked items.

#include <vector>

#include "core/save/save_data.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CanvasVideo final : public engine::Component {
 public:
  static inline int Index = 0;  // the item the next watched video unlocks
  static inline int Mode = 0;   // 0 hair, 1 glasses, 2 uniform

  std::vector<engine::Ref<engine::Object>> HairList;  // previews by item number

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HideAll();
};

// Hides its marker when the scene starts if its item is unlocked.
class LockMarker : public engine::Component {
 protected:
  LockMarker(const SaveData::Flags& flags, int no) : flags_(flags), no_(no) {}

 private:
  void OnStart() override;
  const SaveData::Flags& flags_;
  int no_;
};

#define WENDALOO_LOCK_MARKER(Name, Field, Flags)                          \
  class Name final : public LockMarker {                                  \
   public:                                                                \
    explicit Name(int no) : LockMarker(SaveData::Flags, no), Field(no) {} \
    int Field; /* NOLINT(bugprone-macro-parentheses): a member's name */  \
  };
WENDALOO_LOCK_MARKER(HairDisp, HairNo, bUnlockFemaleHair)
WENDALOO_LOCK_MARKER(HairDispMale, HairNo, bUnlockMaleHair)
WENDALOO_LOCK_MARKER(MeganeDisp, MeganeNo, bUnlockFemaleMegane)
WENDALOO_LOCK_MARKER(MeganeDispMale, MeganeNo, bUnlockMaleMegane)
WENDALOO_LOCK_MARKER(ClotheDisp, ClothesNo, bUnlockFemaleUniform)
WENDALOO_LOCK_MARKER(ClotheDispMale, ClothesNo, bUnlockMaleUniform)
#undef WENDALOO_LOCK_MARKER
