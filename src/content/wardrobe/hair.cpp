/*
 * Builds the meshes for hair styles and for numbered accessories, with the tables that list them.
 * Both builders size a FigureMesh from the body's height, take the head's ellipsoid from it and
 * place their parts as fractions of that head or of the height. Hair uses two mesh builders,
 * because the cap stays fixed to the head while the locks may be shared with the hair bones. An
 * accessory uses one builder and follows a single bone. The detail level sets how finely parts are
 * cut and which small ones are dropped.
 */
#include "content/wardrobe/hair.h"

#include <cmath>

namespace wardrobe {
namespace {

using engine::render::At;

// Shade the underside of locks a little: hair reads as a mass, not a helmet.
constexpr Vec4 kLock{1}, kUnder{0.86f, 0.84f, 0.9f, 1};

// The two lines are angles from the crown in degrees, and the fringe is a number of locks. The
// lengths are fractions of body height, but the one for the back is the height above the floor at
// which the hair ends, so smaller means longer: 0.5 for very long, 0.74 for shoulder length. Zero
// there means no curtain at all.
const HairStyle kFemale[] = {
    {"long straight", 55, 118, 7, 0.06f, 0.2f, 0.62f},
    {"bob", 55, 112, 7, 0.055f, 0.11f, 0.0f},
    {"ponytail", 50, 110, 6, 0.05f, 0.1f, 0.0f, Tails::Pony},
    {"twin tails", 52, 110, 6, 0.055f, 0.09f, 0.0f, Tails::Twin},
    {"bun", 48, 108, 5, 0.045f, 0.08f, 0.0f, Tails::Bun},
    {"short crop", 45, 105, 5, 0.035f, 0.05f, 0.0f},
    {"long with tuft", 55, 118, 7, 0.06f, 0.2f, 0.6f, Tails::None, true},
    {"braid", 52, 110, 6, 0.05f, 0.1f, 0.0f, Tails::Braid},
    {"side ponytail", 52, 110, 5, 0.05f, 0.1f, 0.0f, Tails::SidePony},
    {"twin buns", 50, 108, 6, 0.05f, 0.08f, 0.0f, Tails::TwinBuns},
    {"shoulder length", 56, 116, 7, 0.06f, 0.15f, 0.74f},
    {"parted bob", 40, 112, 3, 0.07f, 0.12f, 0.0f},
    {"long low fringe", 64, 118, 9, 0.075f, 0.21f, 0.6f},
    {"pixie", 46, 104, 6, 0.04f, 0.04f, 0.0f, Tails::None, true},
    {"high ponytail", 46, 106, 5, 0.04f, 0.08f, 0.0f, Tails::Pony, true},
    {"low twin tails", 56, 114, 7, 0.06f, 0.14f, 0.0f, Tails::Twin},
    {"wavy long", 52, 120, 6, 0.055f, 0.22f, 0.56f},
    {"hime cut", 62, 118, 9, 0.07f, 0.13f, 0.6f},
    {"short bob", 54, 108, 7, 0.05f, 0.07f, 0.0f},
    {"bun with fringe", 60, 108, 8, 0.065f, 0.09f, 0.0f, Tails::Bun},
    {"braid with tuft", 50, 110, 5, 0.05f, 0.1f, 0.0f, Tails::Braid, true},
    {"side swept", 42, 114, 4, 0.07f, 0.16f, 0.72f},
    {"long twin tails", 54, 110, 7, 0.055f, 0.1f, 0.0f, Tails::Twin, true},
    {"medium layered", 54, 116, 7, 0.055f, 0.17f, 0.68f, Tails::None, true},
    {"short ponytail", 52, 108, 6, 0.05f, 0.07f, 0.0f, Tails::Pony},
    {"very long", 56, 120, 7, 0.06f, 0.24f, 0.5f},
    {"twin buns and locks", 52, 110, 6, 0.05f, 0.17f, 0.0f, Tails::TwinBuns},
    {"boyish", 44, 102, 5, 0.04f, 0.03f, 0.0f, Tails::Spikes},
    {"side pony with fringe", 62, 112, 8, 0.07f, 0.12f, 0.0f, Tails::SidePony},
    {"open forehead long", 30, 118, 0, 0.0f, 0.2f, 0.62f},
    {"bob with tuft", 55, 112, 7, 0.055f, 0.11f, 0.0f, Tails::None, true},
    {"crown braid", 40, 108, 3, 0.04f, 0.08f, 0.0f, Tails::Bun, true},
};

const HairStyle kMale[] = {
    {"spiky", 48, 102, 6, 0.045f, 0.04f, 0.0f, Tails::Spikes, true},
    {"neat short", 44, 100, 5, 0.03f, 0.03f, 0.0f},
    {"shaggy", 56, 110, 8, 0.06f, 0.08f, 0.0f},
    {"buzz", 50, 104, 0, 0.0f, 0.0f, 0.0f},
    {"swept fringe", 50, 104, 4, 0.065f, 0.05f, 0.0f, Tails::None, true},
    {"tied back", 46, 106, 5, 0.04f, 0.06f, 0.0f, Tails::Pony},
    {"curly top", 40, 102, 7, 0.035f, 0.03f, 0.0f, Tails::Bun},
};

// Hex is an ordinary function, so these are filled in at start-up; a static initialiser in another
// source file can't count on finding them ready.
const Vec4 kColours[] = {Hex(0x8a4a2a), Hex(0x3a2a2e), Hex(0x34467a), Hex(0xe8c070), Hex(0xc8625a),
                         Hex(0x5a3a2c), Hex(0xf2a0c0), Hex(0x8fc774), Hex(0x7fc0f5), Hex(0xe8e4f0),
                         Hex(0x8a6fc0), Hex(0xf39a4a), Hex(0x4a7a5a), Hex(0xb03040), Hex(0x7a7a88)};

// Uses the same angles as Shell, so a style's front_line can be passed to On directly. Theta 90 is
// the +X side, 180 the back, and negative values the -X side. Lift scales the radii: 1 lies on the
// head itself, 1.1 about on the hair's cap, more stands clear of it.
struct Head {
  Vec3 centre, radii;
  // A point on the hair's cap, `theta` around from the front and `phi` down from the crown, degrees.
  Vec3 On(float theta, float phi, float lift = 1.1f) const {
    const float t = glm::radians(theta), p = glm::radians(phi);
    return centre + Vec3{std::sin(p) * std::sin(t), std::cos(p), std::sin(p) * std::cos(t)} * radii * lift;
  }
};

Head HeadOf(const FigureMesh& f) { return {f.HeadCentre(), f.HeadRadii()}; }

}  // namespace

// The explicit spans carry each table's size, which the bare arrays would lose here by decaying to
// pointers. The tables differ in length, so an index chosen for one must be checked against the
// other. Both live as long as the program.
std::span<const HairStyle> HairStyles(bool male) {
  return male ? std::span<const HairStyle>(kMale) : std::span<const HairStyle>(kFemale);
}
// HairMesh doesn't use these: it paints only kLock and kUnder, near white, so its mesh holds
// shading and no hair colour.
std::span<const Vec4> HairColours() { return kColours; }

// The cap is added before the locks and rigidly even when `swinging` is set, so that it can't
// slide off the skull. Fringe, sides, back, tails and tuft all collect in `locks` and are skinned
// together at the end. Each part sets its colour first, since the parts before it leave theirs in
// the builder.
std::shared_ptr<Mesh> HairMesh(const HairStyle& s, const Build& build, const Detail& d, bool swinging) {
  FigureMesh f(build.height);
  const Head head = HeadOf(f);
  MeshBuilder cap, locks;
  cap.Colour(kLock);
  Shell(cap, head.centre + f.H(Vec3{0, 0.006f, -0.004f}), head.radii * Vec3{1.1f, 1.1f, 1.12f}, s.front_line,
        s.back_line, d);
  f.AddRigid(cap, Bone::Head);
  const float w = f.H(0.02f);
  // Fringe: pointed locks across the forehead, longest in the middle.
  // From afar the cap and the mass behind make the style; the locks are too small to see.
  const int fringe = d.trims ? s.fringe : 0;
  for (int i = 0; i < fringe; ++i) {
    // Seven locks run from -1 to 1 in steps of a third, which puts them from -62 to 62 degrees. A
    // single lock sits in the middle, where the formula would divide by zero.
    const float across = fringe > 1 ? -1 + 2.0f * i / (fringe - 1) : 0;
    const float theta = across * 62;
    const Vec3 root = head.On(theta, s.front_line - 22, 1.12f);
    const float length = f.H(s.fringe_length) * (1 - 0.25f * across * across);
    // With a front line of 55, the root is at 33 degrees, hidden back on the cap, the bend at 51
    // and the tip at 61, then lowered by half the length. The outermost locks get 0.75 of the
    // middle one's length.
    const Vec3 tip = head.On(theta * 1.05f, s.front_line + 6, 1.12f) + Vec3{0, -length * 0.5f, 0.004f};
    Lock(locks.Colour(i % 2 ? kUnder : kLock), root, head.On(theta, s.front_line - 4, 1.16f), tip,
         Vec2{w, w * 0.35f}, d);
  }
  // Sides, before the ears: from afar too, or long hair reads as a bald head
  // with a tail.
  if (s.side_length > 0)
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 root = head.On(side * 78, 55, 1.1f);
      // Unlike the fringe, the whole side length counts as drop here, starting from just below the
      // widest part of the head.
      const Vec3 tip = head.On(side * 82, 100, 1.1f) + Vec3{0, -f.H(s.side_length), f.H(0.01f)};
      Lock(locks.Colour(kLock), root, head.On(side * 80, 90, 1.14f), tip, Vec2{w * 1.2f, w * 0.5f}, d);
    }
  // Down the back: a curtain of locks.
  if (s.back_length > 0) {
    // From afar three broad locks make the same mass as seven.
    const int count = d.trims ? 7 : 3;
    const float breadth = d.trims ? 1.5f : 2.8f;
    for (int i = 0; i < count; ++i) {
      // Spreads the locks from 120 to 240 degrees, centred on the back: seven stand 20 degrees
      // apart, three stand 60. The count must stay above 1 for the division.
      const float theta = 120 + 120.0f * i / (count - 1);
      const Vec3 root = head.On(theta, 70, 1.08f);
      Vec3 tip = head.On(theta, 110, 1.16f);
      // Overwrites the height instead of lowering it, because back_length is measured from the
      // feet at y 0. The next line moves the tip away from the back.
      tip.y = f.H(s.back_length);
      tip.z -= f.H(0.02f);
      Lock(locks.Colour(i % 2 ? kUnder : kLock), root, head.On(theta, 120, 1.2f), tip,
           Vec2{w * breadth, w * 0.5f}, d);
    }
  }
  // Tails and buns.
  const Vec3 back = head.On(180, 60, 1.1f);
  // `out` must already be scaled by f.H, while `drop` is a plain fraction of the height and is
  // scaled inside. The tip goes 1.3 times as far out as the bend before it drops, so the tail
  // arches away from the head and then hangs.
  auto tail = [&](Vec3 root, Vec3 out, float drop) {
    Lock(locks.Colour(kLock), root, root + out, root + out * 1.3f + Vec3{0, -f.H(drop), 0}, Vec2{w * 1.3f, w},
         d);
    // The band that ties it.
    locks.Colour(kUnder).Sphere(1, 3, 6, At(root, {}, Vec3{w * 0.8f}));
  };
  switch (s.tails) {
    case Tails::Pony:
      tail(head.On(180, 45, 1.05f), f.H(Vec3{0, 0.0f, -0.06f}), 0.2f);
      break;
    case Tails::Twin:
      for (float side : {-1.0f, 1.0f})
        tail(head.On(side * 115, 50, 1.05f), f.H(Vec3{side * 0.05f, 0, -0.03f}), 0.22f);
      break;
    case Tails::SidePony:
      tail(head.On(110, 55, 1.05f), f.H(Vec3{0.05f, 0, -0.02f}), 0.18f);
      break;
    case Tails::Bun:
      locks.Colour(kLock).Sphere(1, d.rings / 2 + 2, d.sides,
                                 At(head.On(175, 35, 1.15f), {}, Vec3{f.H(0.045f)}));
      break;
    case Tails::TwinBuns:
      for (float side : {-1.0f, 1.0f})
        locks.Colour(kLock).Sphere(1, d.rings / 2 + 2, d.sides,
                                   At(head.On(side * 60, 38, 1.12f), {}, Vec3{f.H(0.036f)}));
      break;
    // The beads are 0.04 of the height apart and 0.06 tall, so each overlaps the next by 0.02 and
    // the row reads as one plait.
    case Tails::Braid:
      for (int k = 0; k < (d.trims ? 6 : 3); ++k)
        locks.Colour(k % 2 ? kUnder : kLock)
            .Sphere(
                1, 3, 6,
                At(back + f.H(Vec3{0, -0.035f - 0.04f * k, -0.025f}), {}, f.H(Vec3{0.024f, 0.03f, 0.022f})));
      break;
    case Tails::Spikes:
      for (int k = 0; k < (d.trims ? 7 : 0); ++k) {
        // Seven spikes go from -150 to 150 degrees, with the fourth straight ahead. The far detail
        // makes none, as with the fringe.
        const float theta = -150 + 50.0f * k;
        const Vec3 root = head.On(theta, 40, 1.08f);
        Lock(locks.Colour(kLock), root, head.On(theta, 55, 1.2f), head.On(theta * 1.02f, 62, 1.38f),
             Vec2{w, w * 0.6f}, d);
      }
      break;
    case Tails::None:
      break;
  }
  if (s.tuft)
    Lock(locks.Colour(kLock), head.On(10, 5, 1.05f), head.On(10, 0, 1.25f), head.On(-40, 12, 1.35f),
         Vec2{w * 0.6f, w * 0.3f}, d);
  // When swinging, nearness decides how much of each vertex follows the head and how much the hair
  // bones, whose segments hang down from their rest positions. Buns, spikes and the tuft are in
  // the same builder and so are shared out too. Otherwise every lock moves stiffly with the head.
  if (swinging)
    f.Add(locks, {Bone::Head, Bone::HairBack, Bone::HairL, Bone::HairR});
  else
    f.AddRigid(locks, Bone::Head);
  return f.Build();
}

namespace {

// A name's position is the number AccessoryMesh switches on, so the two must be kept in step.
// Numbers 0, 8 and 21 stand for wearing nothing and have no case there. Too many names fail to
// compile, but too few would leave null pointers at the end.
const char* const kAccessoryNames[kAccessoryCount] = {
    "none",         "speed goggles",   "lab goggles",   "karate headband",     "round glasses", "sunglasses",
    "star glasses", "reading glasses", "no hat",        "rabbit ears",         "baseball cap",  "beanie",
    "hair bow",     "straw hat",       "headphones",    "flower crown",        "halo",          "beret",
    "paper crown",  "cat ears",        "propeller cap", "nothing on the back", "wings",         "jet pack"};

const Vec4 kFrame = Hex(0x4a3444), kLens = Hex(0xbfe2ff), kGold = Hex(0xffd257), kRed = Hex(0xe5505a),
           kWhite = Hex(0xfbfbf8), kPink = Hex(0xffc6dc), kStraw = Hex(0xe8c878), kNavy = Hex(0x34467a),
           kGreen = Hex(0x8fc774), kGrey = Hex(0x9aa0b0);

// A pair of lenses in front of the eyes, joined by a bridge.
void Glasses(MeshBuilder& m, const Head& h, float size, Vec4 rim, Vec4 lens, float y, const Detail& d) {
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 at = h.centre + h.radii * Vec3{side * 0.38f, y, 1.02f};
    m.Colour(rim).Cylinder(size, size, size * 0.25f, d.sides, At(at, {90, 0, 0}));
    // The rim is a full disc, not a ring. The lens has 0.8 of its radius but is thicker and set
    // slightly forward, so its face stands in front of the rim instead of being buried in it.
    m.Colour(lens).Cylinder(size * 0.8f, size * 0.8f, size * 0.3f, d.sides,
                            At(at + Vec3{0, 0, 0.002f}, {90, 0, 0}));
    // Arms back to the ears.
    m.Colour(rim).Box(Vec3{size * 0.15f, size * 0.15f, h.radii.z},
                      At(h.centre + h.radii * Vec3{side * 0.95f, y, 0.45f}));
  }
  m.Colour(rim).Box(Vec3{h.radii.x * 0.25f, size * 0.12f, size * 0.12f},
                    At(h.centre + h.radii * Vec3{0, y + 0.05f, 1.02f}));
}

// A band all round the head, at `y` (a fraction of the head's radius).
void Band(MeshBuilder& m, const Head& h, float y, float lift, float width, Vec4 colour, const Detail& d) {
  // The cylinder is round with the head's x radius, and the last scale squeezes its depth by
  // radii.z / radii.x, about 0.97, to follow the oval of the head. The tilt leaves the band
  // sloping between front and back.
  m.Colour(colour).Cylinder(
      h.radii.x * lift, h.radii.x * lift, width, d.sides * 2,
      At(h.centre + Vec3{0, h.radii.y * y, 0}, {-12, 0, 0}, {1, 1, h.radii.z / h.radii.x}));
}

}  // namespace

// Any number outside the table gives an empty string, so callers needn't check the range first.
const char* AccessoryName(int number) {
  return number >= 0 && number < kAccessoryCount ? kAccessoryNames[number] : "";
}

// Numbers without a case add no parts, yet the caller still gets a mesh object and not null. Sizes
// are mostly multiples of `r`, the head's half width, so that they grow with the body.
std::shared_ptr<Mesh> AccessoryMesh(int n, const Build& build, const Detail& d) {
  FigureMesh f(build.height);
  const Head h = HeadOf(f);
  const float r = h.radii.x;
  MeshBuilder m;
  Bone bone = Bone::Head;
  const Vec3 top = h.centre + Vec3{0, h.radii.y * 1.06f, 0};
  switch (n) {
    case 1:  // speed goggles pushed up on the forehead
      Band(m, h, 0.35f, 1.14f, r * 0.12f, kFrame, d);
      for (float side : {-1.0f, 1.0f})
        m.Colour(kRed).Cylinder(r * 0.22f, r * 0.22f, r * 0.2f, d.sides,
                                At(h.centre + h.radii * Vec3{side * 0.33f, 0.42f, 1.05f}, {75, 0, 0}));
      break;
    case 2:
      Glasses(m, h, r * 0.3f, kWhite, kLens, -0.02f, d);
      break;
    case 3:
      Band(m, h, 0.3f, 1.13f, r * 0.14f, kWhite, d);
      m.Colour(kRed).Sphere(1, 3, 6, At(h.centre + h.radii * Vec3{0, 0.33f, 1.12f}, {}, Vec3{r * 0.1f}));
      break;
    case 4:
      Glasses(m, h, r * 0.24f, kFrame, kLens, -0.02f, d);
      break;
    case 5:
      Glasses(m, h, r * 0.26f, kFrame, kFrame * Vec4{0.6f, 0.6f, 0.6f, 1}, -0.02f, d);
      break;
    case 6:
      Glasses(m, h, r * 0.27f, kPink, kGold, -0.02f, d);
      break;
    case 7:
      Glasses(m, h, r * 0.2f, kGold, kLens, -0.14f, d);
      break;
    // The pink inner ear is thinner but set further forward. Its front reaches -0.03 + 0.03 = 0
    // while the white one stops at -0.1 + 0.08 = -0.02, in units of r, so it shows from the front
    // only.
    case 9:
      for (float side : {-1.0f, 1.0f}) {
        m.Colour(kWhite).Sphere(1, d.rings / 2 + 2, d.sides,
                                At(top + Vec3{side * r * 0.35f, r * 0.55f, -r * 0.1f}, {0, 0, side * -12},
                                   Vec3{r * 0.14f, r * 0.6f, r * 0.08f}));
        m.Colour(kPink).Sphere(1, 3, 6,
                               At(top + Vec3{side * r * 0.35f, r * 0.58f, -r * 0.03f}, {0, 0, side * -12},
                                  Vec3{r * 0.08f, r * 0.45f, r * 0.03f}));
      }
      Band(m, h, 0.72f, 1.12f, r * 0.08f, kWhite, d);
      break;
    case 10:  // baseball cap with its peak forward
      m.Colour(kNavy);
      // A scale of 1.16 keeps the hat outside the hair's cap, which HairMesh makes at 1.1 to 1.12
      // of the same radii. Bringing the two closer would let hair poke through.
      Shell(m, h.centre + Vec3{0, r * 0.06f, 0}, h.radii * 1.16f, 62, 72, d);
      m.Colour(kRed).Cylinder(r * 0.75f, r * 0.75f, r * 0.05f, d.sides,
                              At(h.centre + h.radii * Vec3{0, 0.5f, 0.95f}, {-8, 0, 0}, {1, 1, 0.7f}));
      break;
    case 11:  // beanie with a pompom
      m.Colour(kGreen);
      Shell(m, h.centre + Vec3{0, r * 0.08f, 0}, h.radii * 1.18f, 48, 92, d);
      m.Colour(kWhite).Sphere(1, d.rings / 2 + 2, d.sides,
                              At(top + Vec3{0, r * 0.3f, 0}, {}, Vec3{r * 0.22f}));
      break;
    case 12:  // a bow on one side
      for (float side : {-1.0f, 1.0f})
        m.Colour(kRed).Sphere(1, 4, 8,
                              At(h.centre + h.radii * Vec3{0.55f + side * 0.22f, 0.85f, 0.1f},
                                 {0, 0, side * 25}, Vec3{r * 0.24f, r * 0.14f, r * 0.1f}));
      m.Colour(kRed).Sphere(1, 3, 6, At(h.centre + h.radii * Vec3{0.55f, 0.85f, 0.14f}, {}, Vec3{r * 0.09f}));
      break;
    case 13:  // straw hat: a wide brim and a low crown with a ribbon
      m.Colour(kStraw).Cylinder(r * 1.9f, r * 1.9f, r * 0.05f, d.sides * 2,
                                At(h.centre + Vec3{0, h.radii.y * 0.62f, 0}));
      m.Colour(kStraw).Cylinder(r * 1.12f, r * 1.0f, r * 0.5f, d.sides * 2,
                                At(h.centre + Vec3{0, h.radii.y * 0.88f, 0}));
      // The ribbon tapers with the crown and is only about 0.015 r wider than it at the same
      // height, so changing either one's radii or heights can sink it into the straw.
      m.Colour(kRed).Cylinder(r * 1.13f, r * 1.1f, r * 0.12f, d.sides * 2,
                              At(h.centre + Vec3{0, h.radii.y * 0.72f, 0}));
      break;
    case 14:  // headphones
      Lock(m.Colour(kFrame), h.centre + Vec3{-r * 1.1f, 0, 0}, top + Vec3{0, r * 0.45f, 0},
           h.centre + Vec3{r * 1.1f, 0, 0}, Vec2{r * 0.1f, r * 0.1f}, Detail{d.sides, d.rings, false});
      for (float side : {-1.0f, 1.0f})
        m.Colour(kRed).Cylinder(r * 0.32f, r * 0.32f, r * 0.2f, d.sides,
                                At(h.centre + Vec3{side * r * 1.08f, -r * 0.05f, 0}, {0, 0, 90}));
      break;
    case 15:  // flower crown
      // Six flowers from afar stand 60 degrees apart instead of 30; every third is gold at both
      // counts, as 12 and 6 both divide by 3.
      for (int k = 0; k < (d.trims ? 12 : 6); ++k) {
        const float a = 2 * kPi * k / (d.trims ? 12 : 6);
        m.Colour(k % 3 == 0 ? kGold : kPink)
            .Sphere(1, 3, 6,
                    At(h.centre +
                           Vec3{std::sin(a) * r * 1.08f, h.radii.y * 0.6f, std::cos(a) * h.radii.z * 1.08f},
                       {}, Vec3{r * 0.16f}));
      }
      break;
    case 16:  // halo: a golden ring floating over the head
      // The beads lie about 0.28 r apart and are 0.26 r wide, nearly touching, so fewer of them
      // would break the ring into dots. The count is the same at every detail.
      for (int k = 0; k < 14; ++k) {
        const float a = 2 * kPi * k / 14;
        m.Colour(kGold).Sphere(1, 3, 6,
                               At(top + Vec3{std::sin(a) * r * 0.62f, r * 0.42f, std::cos(a) * r * 0.62f}, {},
                                  Vec3{r * 0.13f, r * 0.07f, r * 0.13f}));
      }
      break;
    case 17:  // beret, tilted
      m.Colour(kRed).Sphere(1, d.rings / 2 + 2, d.sides * 2,
                            At(top + Vec3{r * 0.12f, -r * 0.12f, -r * 0.05f}, {0, 0, -14},
                               Vec3{r * 1.15f, r * 0.32f, r * 1.1f}));
      m.Colour(kRed).Cylinder(r * 0.05f, r * 0.02f, r * 0.16f, 5, At(top + Vec3{r * 0.2f, r * 0.22f, 0}));
      break;
    case 18:  // paper crown
      m.Colour(kGold).Cylinder(r * 1.1f, r * 1.12f, r * 0.3f, d.sides * 2,
                               At(h.centre + Vec3{0, h.radii.y * 0.78f, 0}));
      // A top radius of 0 turns each four-sided cylinder into a pointed pyramid; the cat ears are
      // made the same way.
      for (int k = 0; k < 7; ++k) {
        const float a = 2 * kPi * k / 7;
        m.Colour(kGold).Cylinder(
            r * 0.14f, 0, r * 0.3f, 4,
            At(h.centre + Vec3{std::sin(a) * r * 1.1f, h.radii.y * 1.08f, std::cos(a) * r * 1.1f}));
      }
      break;
    case 19:  // cat ears
      for (float side : {-1.0f, 1.0f}) {
        m.Colour(kFrame).Cylinder(
            r * 0.3f, 0, r * 0.45f, 4,
            At(top + Vec3{side * r * 0.55f, -r * 0.1f, -r * 0.05f}, {0, 0, side * -22}, {1, 1, 0.5f}));
        m.Colour(kPink).Cylinder(
            r * 0.17f, 0, r * 0.3f, 4,
            At(top + Vec3{side * r * 0.53f, -r * 0.06f, r * 0.04f}, {0, 0, side * -22}, {1, 1, 0.3f}));
      }
      break;
    case 20:  // propeller cap
      m.Colour(kRed);
      Shell(m, h.centre + Vec3{0, r * 0.06f, 0}, h.radii * 1.16f, 58, 70, d);
      m.Colour(kGold).Cylinder(r * 0.04f, r * 0.04f, r * 0.25f, 5, At(top + Vec3{0, r * 0.22f, 0}));
      m.Colour(kNavy).Box(Vec3{r * 1.4f, r * 0.03f, r * 0.2f}, At(top + Vec3{0, r * 0.36f, 0}, {0, 20, 0}));
      break;
    // Wings and the jet pack are placed from the floor in fractions of body height, not from the
    // head, with negative z behind the back. They switch to the chest bone so that turning the
    // head doesn't swing them round.
    case 22:  // wings on the back
      bone = Bone::Chest;
      for (float side : {-1.0f, 1.0f})
        m.Colour(kWhite).Sphere(1, d.rings / 2 + 2, d.sides,
                                At(f.H(Vec3{side * 0.11f, 0.7f, -0.085f}), {0, side * 25, side * -35},
                                   f.H(Vec3{0.12f, 0.05f, 0.012f})));
      break;
    case 23:  // jet pack
      bone = Bone::Chest;
      m.Colour(kGrey).RoundedBox(f.H(Vec3{0.1f, 0.14f, 0.04f}), f.H(0.01f), 1,
                                 At(f.H(Vec3{0, 0.64f, -0.075f})));
      for (float side : {-1.0f, 1.0f}) {
        m.Colour(kRed).Cylinder(f.H(0.024f), f.H(0.024f), f.H(0.17f), d.sides,
                                At(f.H(Vec3{side * 0.035f, 0.64f, -0.11f})));
        m.Colour(kGold).Cylinder(f.H(0.02f), f.H(0.028f), f.H(0.025f), d.sides,
                                 At(f.H(Vec3{side * 0.035f, 0.54f, -0.11f})));
      }
      break;
    default:
      break;
  }
  // The whole builder goes to one bone, so an accessory with parts on both head and chest would
  // need a second builder and another AddRigid.
  f.AddRigid(m, bone);
  return f.Build();
}

}  // namespace wardrobe
