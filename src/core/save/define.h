#pragma once
// Ranges of the look numbers that the body model takes. Hat, glasses and body
// accessory share one numbering, in which 0, 8 and 21 each mean "none".

struct Define {
  static constexpr int ACC_FACENO_START = 0;
  static constexpr int ACC_FACENO_END = 7;
  static constexpr int ACC_HEAD_START = 8;
  static constexpr int ACC_HEAD_END = 20;
  static constexpr int ACC_BODY_START = 21;
  static constexpr int ACC_BODY_END = 23;
  static constexpr int COSTUME_FEMALE_NUM = 19;
  static constexpr int COSTUME_MALE_NUM = 9;
  static constexpr int HAIR_FEMALE_NUM = 32;
  static constexpr int HAIR_MALE_NUM = 7;
};
