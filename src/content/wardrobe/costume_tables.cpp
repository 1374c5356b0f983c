// Every costume in the game, as rows over the shared garment pieces.
#include "content/wardrobe/costume.h"

namespace wardrobe {
namespace {

using enum Sleeve;
using enum Collar;
using enum Front;
using enum Bottom;
using enum Legwear;
using enum Shoes;
using enum Extra;

// The school's palette first, then the town's.
const Vec4 kNavy = Hex(0x34467a), kRed = Hex(0xe5505a), kCream = Hex(0xf6efe0), kWhite = Hex(0xfbfbf8),
           kGrey = Hex(0x7a8194), kCharcoal = Hex(0x3c3f52), kInk = Hex(0x2c3048), kBrown = Hex(0x8a5a3c),
           kDarkBrown = Hex(0x5a3a2c), kBeige = Hex(0xe8dcc8), kYellow = Hex(0xffd257), kPink = Hex(0xffc6dc),
           kGreen = Hex(0x8fc774), kSky = Hex(0x9fd0f7), kCoral = Hex(0xc8625a), kTeal = Hex(0x3fae9a),
           kPurple = Hex(0x8a6fc0), kOrange = Hex(0xf39a4a), kDenim = Hex(0x5a6f9a), kGold = Hex(0xe0b040),
           kOlive = Hex(0x7a8a4a), kMaroon = Hex(0x8a3a4a), kBlack = Hex(0x34303a), kTan = Hex(0xc09a6a);

// Top, trim, bottom, legwear, shoes, accent.
Palette P(Vec4 top, Vec4 trim, Vec4 bottom, Vec4 legs, Vec4 shoes, Vec4 accent) {
  // Fills the fields in the order Palette declares them. All six are the same type, so two swapped
  // colours would compile without complaint.
  return {top, trim, bottom, legs, shoes, accent};
}

// Shared rows: the uniforms and kits students and the player both wear.
// clang-format off
const Costume kSailor{"sailor uniform", P(kWhite, kNavy, kNavy, kNavy, kBrown, kRed),
                      Long, Sailor, Scarf, Skirt, 0.27f, 0.49f, KneeSocks, Loafers};
// Rows are filled by position: name, colours, sleeve, collar, front, bottom, hem, top end,
// legwear, shoes. The two heights are both floats, so swapping them would go unnoticed by the
// compiler, unlike two different enums. Fields left off the end keep their defaults: no extra,
// female, usual height.
const Costume kSummerSailor{"summer sailor uniform", P(kWhite, kSky, kNavy, kWhite, kBrown, kRed),
                            Short, Sailor, Scarf, Skirt, 0.27f, 0.49f, Socks, Loafers};
const Costume kBlazerGirl{"blazer uniform", P(kNavy, kInk, kGrey, kNavy, kDarkBrown, kRed),
                          Long, Lapel, Tie, Skirt, 0.27f, 0.47f, KneeSocks, Loafers};
const Costume kVestGirl{"summer vest uniform", P(kBeige, kBrown, kGrey, kWhite, kDarkBrown, kRed),
                        Short, Lapel, Tie, Skirt, 0.27f, 0.49f, Socks, Loafers};
const Costume kCardigan{"cardigan", P(kBeige, kCream, kBrown, kWhite, kDarkBrown, kBrown),
                        Long, Round, Buttons, Skirt, 0.27f, 0.47f, Socks, Loafers};
// Trousers ignore the hem and run to the ankle. The 0.27 is there only because the fields after it
// are given by position.
const Costume kHoodieGirl{"hoodie", P(kPink, kWhite, kDenim, kWhite, kWhite, kWhite),
                          Long, Hood, Zip, Trousers, 0.27f, 0.47f, Socks, Sneakers};
// Top and skirt share one yellow, which makes two garments read as a single dress.
const Costume kDress{"summer dress", P(kYellow, kWhite, kYellow, kWhite, kCoral, kWhite),
                     Short, Round, Buttons, Skirt, 0.24f, 0.49f, Socks, Sandals};
// For shorts the hem is the leg's real end: 0.35 is just below the ring at 0.36, so they stop
// above the knee socks' 0.3.
const Costume kGymGirl{"gym kit", P(kWhite, kRed, kNavy, kWhite, kWhite, kRed),
                       Short, Round, Plain, Shorts, 0.35f, 0.47f, Socks, Sneakers};
const Costume kTrackGirl{"track suit", P(kTeal, kWhite, kTeal, kWhite, kWhite, kWhite),
                         Long, Stand, Zip, Trousers, 0.27f, 0.47f, Socks, Sneakers};
// A top end under 0.44 makes this a coat: the body mesh adds a flared tube from 0.5 down to 0.33.
const Costume kRaincoat{"raincoat", P(kYellow, kGold, kNavy, kYellow, kYellow, kWhite),
                        Long, Hood, Buttons, Trousers, 0.27f, 0.33f, Bare, Boots};
// The apron piece is drawn in the accent colour. Matching it to the denim trousers turns bib and
// trousers into overalls.
const Costume kOveralls{"overalls", P(kPink, kWhite, kDenim, kWhite, kRed, kDenim),
                        Short, Round, Apron, Trousers, 0.27f, 0.49f, Socks, Sneakers};
// The coat stops at 0.34 and the skirt at 0.27, so a strip of skirt shows below: 0.07 of the
// height, or 0.112 on a body 1.6 tall.
const Costume kWinterCoat{"winter coat", P(kCoral, kCream, kNavy, kCharcoal, kBrown, kGold),
                          Long, Stand, Buttons, Skirt, 0.27f, 0.34f, Tights, Boots};
const Costume kSwimGirl{"swimsuit", P(kNavy, kWhite, kNavy, kNavy, kSky, kWhite),
                        Short, Round, Plain, Shorts, 0.38f, 0.47f, Bare, Sandals};
// The top ends at 0.44, the lowest length that does not yet count as a coat. The shoe colour is
// only a filler, as bare feet take the skin colour; the accent is the belt.
const Costume kGi{"karate gi", P(kWhite, kBeige, kWhite, kWhite, kWhite, kBlack),
                  Long, Wrap, Belt, Trousers, 0.27f, 0.44f, Bare, Barefoot};
// The ears take the top colour and the tail the trim, so the suit has tan ears and a cream tail.
const Costume kBearSuit{"bear suit", P(kTan, kCream, kTan, kTan, kBrown, kCream),
                        Long, Round, Zip, Trousers, 0.27f, 0.47f, Bare, Boots, AnimalEars};
// The accent colours the badge and also the three buttons that come with it.
const Costume kCheer{"cheer outfit", P(kRed, kWhite, kRed, kWhite, kWhite, kYellow),
                     Short, Sailor, Badge, Skirt, 0.27f, 0.49f, Socks, Sneakers};
// The gold trim shows on the cuffs only; a stand collar is shaded from the top colour.
const Costume kBand{"band uniform", P(kMaroon, kGold, kNavy, kNavy, kBlack, kGold),
                    Long, Stand, Buttons, Trousers, 0.27f, 0.45f, Socks, Boots};
const Costume kLabCoat{"lab coat", P(kWhite, kCream, kGrey, kGrey, kDarkBrown, kGrey),
                       Long, Lapel, Buttons, Trousers, 0.27f, 0.3f, Socks, Loafers};
// The longest skirt here. The shorts beneath follow it to 0.05 above the hem, so they reach 0.14.
const Costume kYukata{"festival robe", P(kPurple, kPink, kPurple, kWhite, kBrown, kYellow),
                      Long, Wrap, Belt, Skirt, 0.09f, 0.44f, Socks, Sandals};
const Costume kPajamas{"pajamas", P(kSky, kWhite, kSky, kWhite, kPink, kWhite),
                       Long, Round, Buttons, Trousers, 0.27f, 0.45f, Bare, Sandals};
// At 0.4 the smock is just long enough to flare as a coat does. The apron in front ends at the
// same height.
const Costume kSmock{"art smock", P(kCream, kOlive, kDenim, kWhite, kWhite, kOlive),
                     Long, Round, Apron, Trousers, 0.27f, 0.4f, Socks, Sneakers};

// `None` has to be spelled out from here on, because `male` comes after `extra` in the row.
const Costume kBlazerBoy{"blazer uniform", P(kNavy, kInk, kGrey, kNavy, kDarkBrown, kRed),
                         Long, Lapel, Tie, Trousers, 0.27f, 0.46f, Socks, Loafers, None, true};
const Costume kSummerShirt{"summer shirt", P(kWhite, kSky, kGrey, kGrey, kDarkBrown, kRed),
                           Short, Round, Tie, Trousers, 0.27f, 0.48f, Socks, Loafers, None, true};
const Costume kStandCollar{"stand-collar uniform", P(kInk, kInk, kInk, kInk, kBlack, kGold),
                           Long, Stand, Buttons, Trousers, 0.27f, 0.46f, Socks, Loafers, None, true};
const Costume kStandSummer{"summer stand-collar shirt", P(kWhite, kWhite, kInk, kInk, kBlack, kGrey),
                           Short, Stand, Buttons, Trousers, 0.27f, 0.48f, Socks, Loafers, None, true};
const Costume kHoodieBoy{"hoodie", P(kGreen, kWhite, kDenim, kWhite, kWhite, kWhite),
                         Long, Hood, Zip, Trousers, 0.27f, 0.46f, Socks, Sneakers, None, true};
const Costume kGymBoy{"gym kit", P(kWhite, kNavy, kNavy, kWhite, kWhite, kNavy),
                      Short, Round, Plain, Shorts, 0.35f, 0.47f, Socks, Sneakers, None, true};
const Costume kTrackBoy{"track suit", P(kNavy, kWhite, kNavy, kWhite, kWhite, kWhite),
                        Long, Stand, Zip, Trousers, 0.27f, 0.46f, Socks, Sneakers, None, true};
const Costume kSwimBoy{"swim kit", P(kSky, kNavy, kNavy, kNavy, kNavy, kWhite),
                       Short, Round, Plain, Shorts, 0.38f, 0.47f, Bare, Sandals, None, true};
// The boys' only row in this group long enough for the coat's flare, with its end at 0.36.
const Costume kCoatBoy{"duffel coat", P(kOlive, kBeige, kCharcoal, kCharcoal, kBrown, kBeige),
                       Long, Hood, Buttons, Trousers, 0.27f, 0.36f, Socks, Boots, None, true};

// clang-format on

Costume Male(Costume c) {
  // Works on a copy, so the shared row keeps its own flag and only the copy in the list is marked
  // male. Cut, colours and name stay the same.
  c.male = true;
  return c;
}

// The lists copy the rows above, so those have to be defined first. A costume's place here is its
// index in the span callers receive; adding in the middle moves every later one.
const Costume kPlayerFemale[] = {kSailor,     kSummerSailor, kBlazerGirl, kCardigan, kHoodieGirl,
                                 kDress,      kGymGirl,      kTrackGirl,  kRaincoat, kOveralls,
                                 kWinterCoat, kSwimGirl,     kGi,         kBearSuit, kCheer,
                                 kBand,       kLabCoat,      kYukata,     kPajamas};
// The lab coat and gi are shared with the other list, and pass through Male since their rows leave
// the flag at false.
const Costume kPlayerMale[] = {kBlazerBoy, kSummerShirt,   kStandCollar, kHoodieBoy, kGymBoy,
                               kTrackBoy,  Male(kLabCoat), Male(kGi),    kSwimBoy};
// Many rows appear in the player's list too, but in another order, so an index from one list does
// not name the same costume in the other.
const Costume kStudentFemale[] = {kCardigan, kSailor, kSummerSailor, kBlazerGirl, kVestGirl, kSwimGirl,
                                  kGymGirl,  kSmock,  kTrackGirl,    kHoodieGirl, kDress,    kGi,
                                  kCheer,    kBand,   kRaincoat,     kWinterCoat, kOveralls, kLabCoat};
const Costume kStudentMale[] = {kHoodieBoy,   kBlazerBoy, kSummerShirt,   kStandCollar,
                                kStandSummer, kSwimBoy,   kGymBoy,        Male(kSmock),
                                kTrackBoy,    kCoatBoy,   Male(kLabCoat), Male(kGi)};

// Every row gives a height, the last field, so `None` and the male flag are written out even when
// they match the defaults.
const Costume kTeachers[] = {
    {"grey suit", P(kGrey, kCharcoal, kGrey, kCharcoal, kBlack, kSky), Long, Lapel, Tie, Trousers, 0.27f,
     0.44f, Socks, Loafers, None, true, 1.76f},
    {"skirt suit", P(kBeige, kBrown, kBeige, kBeige, kDarkBrown, kWhite), Long, Lapel, Buttons, Skirt, 0.2f,
     0.44f, Tights, Loafers, None, false, 1.66f},
    {"coach's track suit", P(kRed, kWhite, kNavy, kWhite, kWhite, kWhite), Long, Stand, Zip, Trousers, 0.27f,
     0.46f, Socks, Sneakers, None, true, 1.78f},
    {"science coat", P(kWhite, kCream, kCharcoal, kCharcoal, kBlack, kTeal), Long, Lapel, Buttons, Trousers,
     0.27f, 0.3f, Socks, Loafers, None, true, 1.72f},
    {"long cardigan", P(kGreen, kCream, kOlive, kBeige, kBrown, kCream), Long, Round, Buttons, Skirt, 0.16f,
     0.4f, Tights, Loafers, None, false, 1.64f},
    {"sweater vest", P(kBrown, kCream, kCharcoal, kCharcoal, kBlack, kRed), Long, Lapel, Tie, Trousers, 0.27f,
     0.45f, Socks, Loafers, None, true, 1.74f},
};

// No row gives a height, so all twelve keep 0, which stands for the usual height. Rows that also
// leave off the male flag are female. The sleeveless kit gets no sleeve tubes at all, leaving the
// arm's skin in view.
const Costume kLeaders[] = {
    {"football kit", P(kGreen, kWhite, kWhite, kGreen, kBlack, kWhite), Short, Round, Badge, Shorts, 0.35f,
     0.47f, KneeSocks, Sneakers, None, true},
    {"basketball kit", P(kOrange, kWhite, kOrange, kWhite, kRed, kWhite), Sleeveless, Round, Badge, Shorts,
     0.33f, 0.47f, Socks, Sneakers, None, true},
    {"volleyball kit", P(kPurple, kWhite, kNavy, kWhite, kWhite, kYellow), Short, Round, Badge, Shorts, 0.35f,
     0.47f, KneeSocks, Sneakers},
    {"tennis whites", P(kWhite, kGreen, kWhite, kWhite, kWhite, kGreen), Short, Round, Plain, Skirt, 0.29f,
     0.49f, Socks, Sneakers},
    {"fencing gear", P(kNavy, kWhite, kInk, kNavy, kBlack, kWhite), Long, Wrap, Belt, Trousers, 0.27f, 0.44f,
     Bare, Barefoot, None, true},
    {"painter's smock", P(kSky, kYellow, kDenim, kWhite, kWhite, kCoral), Long, Round, Apron, Trousers, 0.27f,
     0.4f, Socks, Sneakers},
    {"choir robe", P(kNavy, kGold, kNavy, kNavy, kBlack, kGold), Long, Sailor, Scarf, Skirt, 0.14f, 0.44f,
     Socks, Loafers},
    {"science club coat", P(kWhite, kTeal, kGrey, kGrey, kBlack, kTeal), Long, Lapel, Badge, Trousers, 0.27f,
     0.3f, Socks, Loafers, None, true},
    {"swim coach kit", P(kTeal, kWhite, kNavy, kNavy, kWhite, kWhite), Short, Stand, Zip, Shorts, 0.37f,
     0.46f, Bare, Sandals, None, true},
    {"black belt gi", P(kWhite, kCream, kWhite, kWhite, kWhite, kBlack), Long, Wrap, Belt, Trousers, 0.27f,
     0.44f, Bare, Barefoot},
    {"garden overalls", P(kYellow, kWhite, kOlive, kWhite, kGreen, kOlive), Short, Round, Apron, Trousers,
     0.27f, 0.49f, Socks, Boots, None, true},
    {"computer club hoodie", P(kCharcoal, kTeal, kDenim, kWhite, kWhite, kTeal), Long, Hood, Zip, Trousers,
     0.27f, 0.46f, Socks, Sneakers},
};

// Heights are given in each row and run from 1.55 to 1.76. The courier is the one resident with a
// cap, its crown in the charcoal trim and its peak in the red accent.
const Costume kResidents[] = {
    {"grocer's apron", P(kWhite, kGreen, kBrown, kBrown, kBlack, kGreen), Short, Round, Apron, Trousers,
     0.27f, 0.46f, Socks, Loafers, None, true, 1.74f},
    {"barista", P(kCream, kBrown, kBlack, kBlack, kBlack, kBrown), Long, Lapel, Apron, Trousers, 0.27f, 0.46f,
     Socks, Loafers, None, false, 1.65f},
    {"stylist", P(kBlack, kPink, kBlack, kBlack, kBlack, kPink), Long, Round, Zip, Skirt, 0.2f, 0.46f, Tights,
     Boots, None, false, 1.66f},
    {"grandmother", P(kPurple, kCream, kGrey, kBeige, kBrown, kCream), Long, Round, Buttons, Skirt, 0.12f,
     0.44f, Tights, Loafers, None, false, 1.55f},
    {"jogger", P(kOrange, kWhite, kCharcoal, kWhite, kSky, kWhite), Short, Round, Plain, Trousers, 0.27f,
     0.47f, Socks, Sneakers, None, true, 1.75f},
    {"office worker", P(kCharcoal, kBlack, kCharcoal, kBlack, kBlack, kCoral), Long, Lapel, Tie, Trousers,
     0.27f, 0.44f, Socks, Loafers, None, true, 1.76f},
    {"courier", P(kYellow, kCharcoal, kCharcoal, kCharcoal, kBlack, kRed), Short, Stand, Badge, Shorts, 0.31f,
     0.47f, KneeSocks, Sneakers, Cap, true, 1.72f},
    {"house painter", P(kWhite, kSky, kWhite, kWhite, kBrown, kSky), Long, Round, Apron, Trousers, 0.27f,
     0.47f, Socks, Boots, None, true, 1.7f},
    {"grandfather", P(kOlive, kBeige, kBrown, kBrown, kDarkBrown, kGold), Long, Lapel, Buttons, Trousers,
     0.27f, 0.44f, Socks, Loafers, None, true, 1.62f},
    {"florist", P(kPink, kGreen, kDenim, kWhite, kGreen, kGreen), Long, Round, Apron, Skirt, 0.2f, 0.46f,
     Socks, Boots, None, false, 1.63f},
};

// Both rows carry the same name, so tell them apart by position or by the male flag: the first is
// male, the second female.
const Costume kOfficers[] = {
    {"officer's uniform", P(kNavy, kInk, kInk, kInk, kBlack, kGold), Long, Lapel, Badge, Trousers, 0.27f,
     0.44f, Socks, Boots, Cap, true, 1.78f},
    {"officer's uniform", P(kSky, kNavy, kNavy, kNavy, kBlack, kGold), Long, Lapel, Badge, Trousers, 0.27f,
     0.44f, Socks, Boots, Cap, false, 1.68f},
};

}  // namespace

std::span<const Costume> PlayerCostumes(bool male) {
  // Each array is turned into a span by hand because the two differ in length, and so in type; the
  // conditional needs one common type. The span's size follows the array, so a new row needs no
  // count changed here.
  return male ? std::span<const Costume>(kPlayerMale) : std::span<const Costume>(kPlayerFemale);
}
std::span<const Costume> StudentCostumes(bool male) {
  return male ? std::span<const Costume>(kStudentMale) : std::span<const Costume>(kStudentFemale);
}
// This and the getters below return views, not copies. The arrays last for the whole program, so
// callers may keep a span or a pointer into it.
std::span<const Costume> TeacherCostumes() { return kTeachers; }
std::span<const Costume> LeaderCostumes() { return kLeaders; }
std::span<const Costume> ResidentCostumes() { return kResidents; }
std::span<const Costume> OfficerCostumes() { return kOfficers; }

}  // namespace wardrobe
