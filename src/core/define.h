#pragma once
// Named constants shared by the rules: look ranges and the music clips.

#include <string_view>

struct Define {
  // Accessory numbers: the first of each range means none.
  static constexpr int ACC_FACENO_START = 0;  // glasses
  static constexpr int ACC_FACENO_END = 7;
  static constexpr int ACC_HEAD_START = 8;  // hats
  static constexpr int ACC_HEAD_END = 20;
  static constexpr int ACC_BODY_START = 21;  // body accessories
  static constexpr int ACC_BODY_END = 23;
  static constexpr int COSTUME_FEMALE_NUM = 19;
  static constexpr int COSTUME_MALE_NUM = 9;
  static constexpr int HAIR_FEMALE_NUM = 32;
  static constexpr int HAIR_MALE_NUM = 7;

  static constexpr std::string_view BGM_NAME_BREAK = "CR_Afternoon-Tea-Short_Loop";
  static constexpr std::string_view BGM_NAME_FIELD = "CR_Afternoon Tea - FULL_Loop";
  static constexpr std::string_view BGM_NAME_DATE = "CR2_First_Date_FULL_Loop";
  static constexpr std::string_view BGM_NAME_KAERU = "CR2_Missing_You_FULL_Loop";
  static constexpr std::string_view BGM_NAME_CLUB = "CR2_Beautiful_Day_FULL_Loop";
  static constexpr std::string_view BGM_NAME_BATTLE = "MM_NOSFX_full";
  static constexpr std::string_view BGM_NAME_PANIC = "ToTS_Dance with Death_Full";
};
