#pragma once
// A costume is a row of data over shared garment pieces: what kind of top,
// collar, front, sleeves, bottom, legwear and shoes, and the palette. The same
// pieces dress the player, the students and every grown-up in town.

#include <span>

#include "content/wardrobe/figure_mesh.h"

namespace wardrobe {

enum class Sleeve { Sleeveless, Short, Long };
enum class Collar { Open, Sailor, Lapel, Stand, Round, Hood, Wrap };
enum class Front { Plain, Scarf, Tie, Buttons, Zip, Belt, Apron, Badge };
enum class Bottom { Skirt, Trousers, Shorts };
enum class Legwear { Bare, Socks, KneeSocks, Tights };
enum class Shoes { Loafers, Sneakers, Sandals, Boots, Barefoot };
enum class Extra { None, AnimalEars, Cap, Cape };

struct Palette {
  Vec4 top, trim, bottom, legs, shoes, accent;
};

struct Costume {
  const char* name;
  Palette colours;
  Sleeve sleeve = Sleeve::Long;
  Collar collar = Collar::Open;
  Front front = Front::Plain;
  Bottom bottom = Bottom::Skirt;
  float hem = 0.27f;      // height of a skirt's or shorts' hem, as a fraction of the body's height
  float top_end = 0.49f;  // where the top ends, likewise: a coat reaches lower
  Legwear legwear = Legwear::Socks;
  Shoes shoes = Shoes::Loafers;
  Extra extra = Extra::None;
  bool male = false;  // for the grown-ups' lists: whose build wears it
  float height = 0;   // 0: the gender's usual height
};

// Figures: female bodies are 1.6 tall, male 1.7, grown-ups a little more.
struct Build {
  float height = 1.6f;
  bool male = false;
  Vec4 skin = Hex(0xffe6d6);
};

// The skinned body (skin and clothes, no head, hair or face) at one detail level.
std::shared_ptr<Mesh> BodyMesh(const Costume& costume, const Build& build, const Detail& detail);
// The head that carries the face picture: front-facing texture positions.
std::shared_ptr<Mesh> HeadMesh(const Build& build, const Detail& detail);

// The school cat, not skinned: it moves as one piece.
std::shared_ptr<Mesh> CatMesh(const Detail& detail);

// The wardrobe's lists.
std::span<const Costume> PlayerCostumes(bool male);   // 19 female, 9 male
std::span<const Costume> StudentCostumes(bool male);  // 18 female, 12 male
std::span<const Costume> TeacherCostumes();           // 6, one per teacher slot
std::span<const Costume> LeaderCostumes();            // 12 club leaders
std::span<const Costume> ResidentCostumes();          // 10 town residents
std::span<const Costume> OfficerCostumes();           // 2

}  // namespace wardrobe
