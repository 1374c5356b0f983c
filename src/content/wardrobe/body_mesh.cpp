/*
 * Builds the clothed body, the head and the toy cat out of tubes, ellipsoids, boxes and tapering
 * strips. Figure sizes are written as fractions of body height and scaled by f.H, so the same
 * numbers serve bodies of different heights. BodyMesh runs Skin, Legs, Bottoms, Top and Extras
 * over one FigureMesh; each step shapes a part in a MeshBuilder, then hands it over with the bones
 * it should follow. Clothes reuse the skin's ring profiles, widened by a `grow` that rises layer
 * by layer, which keeps cloth outside skin. Detail's trims flag separates the close-up model from
 * the sparse distant one.
 */
#include "content/wardrobe/costume.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wardrobe {
namespace {

using engine::render::At;

constexpr Vec4 kWhite{1};
constexpr Vec4 kSole = Vec4{0.29f, 0.2f, 0.27f, 1};

// Rings of the torso at rest: height, half width, half depth (fractions of the
// height). Shoulders are wider on boys, hips a little on girls.
struct Ring {
  // Both sizes are radii from the limb's axis. The builders below add `grow` to each before
  // scaling, so a garment widens by the same amount all round.
  float y, across, deep;
};

// Keeps the torso rings between `from` and `to`, lowest first. Only the lower end is cut to the
// exact height; the upper end stops at the last ring inside the range. Top's usual `grow` is
// 0.007, Bottoms uses 0.004 and the belt 0.011, so they nest in that order.
std::vector<CrossSection> Torso(const FigureMesh& f, const Build& b, float grow, float from, float to) {
  const float s = b.male ? 1.1f : 1.0f, hip = b.male ? 0.95f : 1.04f;
  const Ring rings[] = {
      {0.44f, 0.074f * hip, 0.056f}, {0.49f, 0.072f * hip, 0.055f}, {0.56f, 0.06f * (s + hip) / 2, 0.045f},
      {0.65f, 0.068f * s, 0.047f},   {0.72f, 0.074f * s, 0.045f},   {0.75f, 0.04f * s, 0.034f}};
  std::vector<CrossSection> out;
  for (const Ring& r : rings)
    if (r.y >= from - 1e-4f && r.y <= to + 1e-4f)
      out.push_back({f.H(Vec3{0, r.y, 0.002f}), Vec2{f.H(r.across + grow), f.H(r.deep + grow)}});
  // For example, a top starting at 0.47 first meets the ring at 0.49, so a copy of that ring's
  // size is put in at 0.47. If no ring falls in the range, the result is a single round ring of
  // radius 0.07.
  if (out.empty() || out.front().centre.y > f.H(from) + 1e-4f) {
    // Cut between rings: start at the given height with the lower ring's size.
    const CrossSection first =
        out.empty() ? CrossSection{f.H(Vec3{0, from, 0}), Vec2{f.H(0.07f)}} : out.front();
    out.insert(out.begin(), {f.H(Vec3{0, from, 0.002f}), first.radii});
  }
  return out;
}

// Arm rings from the shoulder to `until` (0 the shoulder, 1 the wrist).
std::vector<CrossSection> Arm(const FigureMesh& f, float side, float grow, float until) {
  const Ring rings[] = {{0.74f, 0.026f, 0.027f},
                        {0.66f, 0.021f, 0.021f},
                        {0.575f, 0.018f, 0.018f},
                        {0.5f, 0.017f, 0.016f},
                        {0.44f, 0.014f, 0.013f}};
  std::vector<CrossSection> out;
  // The arm spans 0.74 to 0.44, so `until` 0.28 (a short sleeve) stops at 0.656 and 0.93 (a long
  // one) at 0.461.
  const float stop = 0.74f - (0.74f - 0.44f) * until;
  for (const Ring& r : rings) {
    // A ring below the stop is lifted to it but keeps its own size: the short sleeve ends at 0.656
    // with the radii of the ring at 0.575.
    const float y = std::max(r.y, stop);
    out.push_back({f.H(Vec3{side * 0.1f, y, 0}), Vec2{f.H(r.across + grow), f.H(r.deep + grow)}});
    // Exact comparison is sound here, because std::max hands back `stop` itself once a ring lies
    // at or below it.
    if (y == stop) break;
  }
  return out;
}

// Leg rings from `from` down to `to` (heights).
std::vector<CrossSection> Leg(const FigureMesh& f, float side, float grow, float from, float to) {
  // Runs from the top down, the opposite of Torso. The lowest ring is at 0.04, so a smaller `to`,
  // such as the 0.03 used by legwear, still ends the tube at 0.04.
  const Ring rings[] = {{0.48f, 0.036f, 0.038f}, {0.36f, 0.03f, 0.031f},  {0.25f, 0.023f, 0.024f},
                        {0.17f, 0.025f, 0.026f}, {0.08f, 0.017f, 0.018f}, {0.04f, 0.016f, 0.017f}};
  std::vector<CrossSection> out;
  for (const Ring& r : rings) {
    if (r.y > from + 1e-4f) continue;
    const float y = std::max(r.y, to);
    // Adds the missing top edge when `from` falls between rings. Ankle socks from 0.1 get a ring
    // there with the width of the one at 0.08; without it they would start at 0.08. This edge is
    // round, using the ring's width for its depth too.
    if (out.empty() && r.y < from - 1e-4f)
      out.push_back({f.H(Vec3{side * 0.055f, from, 0}), Vec2{f.H(r.across + grow)}});
    out.push_back({f.H(Vec3{side * 0.055f, y, 0}), Vec2{f.H(r.across + grow), f.H(r.deep + grow)}});
    if (y == to) break;
  }
  return out;
}

// Bone sets of the arm, leg and torso, by side.
struct Side {
  // The sign that mirrors a part: -1 is left, 1 is right. Multiplying each sideways offset by it
  // lets one set of numbers make both limbs.
  float x;
  Bone shoulder, upper_arm, lower_arm, hand, upper_leg, lower_leg, foot, toes;
};
constexpr Side kSides[] = {{-1, Bone::ShoulderL, Bone::UpperArmL, Bone::LowerArmL, Bone::HandL,
                            Bone::UpperLegL, Bone::LowerLegL, Bone::FootL, Bone::ToesL},
                           {1, Bone::ShoulderR, Bone::UpperArmR, Bone::LowerArmR, Bone::HandR,
                            Bone::UpperLegR, Bone::LowerLegR, Bone::FootR, Bone::ToesR}};

void AddTorso(FigureMesh& f, MeshBuilder& m) { f.Add(m, {Bone::Hips, Bone::Spine, Bone::Chest, Bone::Neck}); }
void AddArm(FigureMesh& f, MeshBuilder& m, const Side& s) {
  // The chest is among the bones so that the top of the arm can move with the torso at the
  // shoulder join.
  f.Add(m, {s.shoulder, s.upper_arm, s.lower_arm, s.hand, Bone::Chest});
}
void AddLeg(FigureMesh& f, MeshBuilder& m, const Side& s) {
  // The hips join in for the same reason at the top of the leg. Toes are left out, since leg tubes
  // end at the ankle and Shoe binds the foot.
  f.Add(m, {Bone::Hips, s.upper_leg, s.lower_leg, s.foot});
}

// From afar only what shows is built: no skin under long sleeves or trousers.
void Skin(FigureMesh& f, const Build& b, const Detail& d, const Costume& c) {
  // With trims on, both are true whatever the costume. From afar a short sleeve still gets the
  // whole arm and a skirt the whole leg, as part of the limb shows.
  const bool arms = d.trims || c.sleeve != Sleeve::Long, legs = d.trims || c.bottom != Bottom::Trousers;
  MeshBuilder m;
  // The distant model can drop this tube because Bottoms covers 0.44 to 0.56 and Top runs from 0.5
  // or lower up to 0.75.
  if (d.trims) {
    m.Colour(b.skin).Tube(Torso(f, b, 0, 0.44f, 0.75f), d.sides);
    AddTorso(f, m);
  }
  // The neck starts at 0.73, inside the torso that ends at 0.75, so the two overlap instead of
  // meeting at an open edge. It is bound to chest, neck and head to bridge them when the head
  // turns.
  m.Colour(b.skin).Tube(std::vector<CrossSection>{{f.H(Vec3{0, 0.73f, 0}), Vec2{f.H(0.027f)}},
                                                  {f.H(Vec3{0, 0.8f, 0.004f}), Vec2{f.H(0.024f)}}},
                        d.sides);
  f.Add(m, {Bone::Chest, Bone::Neck, Bone::Head});
  for (const Side& s : kSides) {
    if (arms) {
      m.Colour(b.skin).Tube(Arm(f, s.x, 0, 1), d.sides);
      AddArm(f, m, s);
    }
    // A mitten hand with a thumb, turned a little inward.
    m.Colour(b.skin).Sphere(
        1, d.rings / 2 + 2, d.sides,
        At(f.H(Vec3{s.x * 0.1f, 0.405f, 0.004f}), {0, 0, 0}, f.H(Vec3{0.015f, 0.034f, 0.022f})));
    if (d.trims)
      m.Sphere(1, 3, 6,
               At(f.H(Vec3{s.x * 0.093f, 0.418f, 0.02f}), {0, 0, 0}, f.H(Vec3{0.007f, 0.014f, 0.008f})));
    // Hand and thumb follow the hand bone alone, so they keep their shape when the arm bends.
    f.AddRigid(m, s.hand);
    if (legs) {
      m.Colour(b.skin).Tube(Leg(f, s.x, 0, 0.48f, 0.04f), d.sides);
      AddLeg(f, m, s);
    }
  }
}

void Shoe(FigureMesh& f, MeshBuilder& m, const Costume& c, const Side& s, const Detail& d, const Build& b) {
  // Bare feet use the same ellipsoid in the skin colour, so a barefoot costume's shoe colour is
  // not used. Loafers, sneakers and sandals share one shape and differ only in colour.
  const Vec4 colour = c.shoes == Shoes::Barefoot ? b.skin : c.colours.shoes;
  const float tall = c.shoes == Shoes::Boots ? 0.075f : 0.03f;
  m.Colour(colour).Sphere(
      1, d.rings / 2 + 2, d.sides,
      At(f.H(Vec3{s.x * 0.056f, 0.024f, 0.02f}), {0, 0, 0}, f.H(Vec3{0.026f, tall, 0.06f})));
  if (c.shoes == Shoes::Boots)
    m.Tube(std::vector<CrossSection>{{f.H(Vec3{s.x * 0.055f, 0.02f, 0}), Vec2{f.H(0.024f)}},
                                     {f.H(Vec3{s.x * 0.055f, 0.14f, 0}), Vec2{f.H(0.024f)}}},
           d.sides);
  // The sole is 0.008 thick and centred at 0.004, which puts its underside at ground level.
  if (d.trims && c.shoes != Shoes::Barefoot)
    m.Colour(kSole).Box(f.H(Vec3{0.05f, 0.008f, 0.12f}), At(f.H(Vec3{s.x * 0.056f, 0.004f, 0.02f})));
  // The lower leg is included for the boot's shaft, which rises to 0.14, well above the foot.
  f.Add(m, {s.foot, s.toes, s.lower_leg});
}

void Legs(FigureMesh& f, const Costume& c, const Detail& d, const Build& b) {
  for (const Side& s : kSides) {
    MeshBuilder m;
    // The thin 0.002 and 0.003 layers lie between the skin and the 0.006 or 0.009 of the shorts
    // and trousers, so legwear stays hidden where a bottom covers it.
    switch (c.legwear) {
      case Legwear::Bare:
        break;
      case Legwear::Socks:
        m.Colour(c.colours.legs).Tube(Leg(f, s.x, 0.003f, 0.1f, 0.03f), d.sides);
        break;
      case Legwear::KneeSocks:
        m.Colour(c.colours.legs).Tube(Leg(f, s.x, 0.003f, 0.3f, 0.03f), d.sides);
        break;
      case Legwear::Tights:
        m.Colour(c.colours.legs).Tube(Leg(f, s.x, 0.002f, 0.48f, 0.03f), d.sides);
        break;
    }
    // Bare legs leave the builder empty, so nothing is added. Legwear has to be handed over before
    // Shoe, which goes on with the same builder and binds its contents to the foot bones.
    if (m.triangle_count() > 0) AddLeg(f, m, s);
    Shoe(f, m, c, s, d, b);
  }
}

void Bottoms(FigureMesh& f, const Costume& c, const Detail& d, const Build& b) {
  const Vec4 colour = c.colours.bottom;
  MeshBuilder m;
  // Shorts are the base of every bottom: skirts are closed underneath, to just
  // above the hem, so a seated lap shows cloth.
  const float shorts_hem =
      c.bottom == Bottom::Skirt ? c.hem + 0.05f : (c.bottom == Bottom::Shorts ? c.hem : 0.04f);
  const float grow = c.bottom == Bottom::Trousers ? 0.009f : 0.006f;
  // The seat reaches 0.56 while tops begin at 0.5 or lower, so the waist stays covered where the
  // two overlap.
  m.Colour(colour).Tube(Torso(f, b, 0.004f, 0.44f, 0.56f), d.sides);
  f.Add(m, {Bone::Hips, Bone::Spine});
  for (const Side& s : kSides) {
    // From afar a skirt goes without the shorts underneath; the seat above and the skirt below are
    // still built.
    if (!d.trims && c.bottom == Bottom::Skirt) break;
    // The hem worked out above decides the leg's length: a skirt hem of 0.27 gives shorts to 0.32,
    // shorts use their hem as it is, and trousers run to 0.04 whatever the costume's hem says.
    m.Colour(colour).Tube(Leg(f, s.x, grow, 0.47f, shorts_hem), d.sides);
    if (d.trims && c.bottom == Bottom::Trousers)
      m.Colour(colour * Vec4{0.85f, 0.85f, 0.9f, 1}).Tube(Leg(f, s.x, grow + 0.002f, 0.055f, 0.04f), d.sides);
    AddLeg(f, m, s);
  }
  if (c.bottom != Bottom::Skirt) return;
  // A knee-length pleated skirt, flared from the waist.
  const int sides = d.trims ? d.sides * 2 : d.sides;
  // Three rings: the waist at 0.57, the hips at 0.47 and the costume's hem. The hem ring has the
  // same size for a short or long skirt, so a longer one flares more gently.
  m.Colour(colour).Tube(std::vector<CrossSection>{{f.H(Vec3{0, 0.57f, 0.002f}), f.H(Vec2{0.066f, 0.051f})},
                                                  {f.H(Vec3{0, 0.47f, 0.004f}), f.H(Vec2{0.095f, 0.077f})},
                                                  {f.H(Vec3{0, c.hem, 0.01f}), f.H(Vec2{0.125f, 0.108f})}},
                        sides);
  // Built apart from the figure so that single vertices can be moved and coloured, then merged
  // back below.
  auto skirt = m.Build();
  if (d.trims)
    for (size_t v = 0; v < skirt->positions.size(); ++v) {
      // Pleats: every other panel stands out a little, more towards the hem.
      Vec3& p = skirt->positions[v];
      // How far down the pleats have opened: 0 at the waist (0.57), 1 at 0.27. The clamp keeps it
      // at 1 for longer skirts, such as one with its hem at 0.09.
      const float down = std::clamp((f.H(0.57f) - p.y) / f.H(0.3f), 0.0f, 1.0f);
      const float angle = std::atan2(p.x, p.z);
      // The sine changes sign 16 times round the body, giving eight raised and eight sunken panels
      // of 22.5 degrees each. At full depth a raised panel is scaled by 1.06 and a sunken one by
      // 0.988; at the waist both stay at 1.
      const float fold = 1 + 0.06f * down * (std::sin(angle * 8) > 0 ? 1.0f : -0.2f);
      p.x *= fold;
      // Depth is scaled about 0.004, the centre of the hip ring, rather than about zero, as the
      // skirt sits slightly forward.
      p.z = (p.z - f.H(0.004f)) * fold + f.H(0.004f);
      // Sunken panels are tinted darker and a little bluer, so the pleats show even where the fold
      // itself is small.
      skirt->colours[v] = colour * (std::sin(angle * 8) > 0 ? Vec4{1} : Vec4{0.86f, 0.86f, 0.92f, 1});
    }
  m.Merge(*skirt);
  // The thighs carry the hem along when the legs come up, as in a seat.
  // Only the hem: the waist stays with the hips.
  const float lap = f.H(0.4f);
  // The last argument decides whether a bone may move a vertex. A point at 0.47 of the height is
  // above the 0.4 limit, so both thighs are refused; a hem at 0.27 accepts all seven bones.
  f.Add(
      m,
      {Bone::Hips, Bone::SkirtFront, Bone::SkirtBack, Bone::SkirtL, Bone::SkirtR, Bone::UpperLegL,
       Bone::UpperLegR},
      [lap](Vec3 p, Bone bone) { return p.y < lap || (bone != Bone::UpperLegL && bone != Bone::UpperLegR); });
}

void Top(FigureMesh& f, const Costume& c, const Detail& d, const Build& b) {
  const Palette& p = c.colours;
  MeshBuilder m;
  // Capped at 0.5 so that the top always overlaps the bottoms' upper edge at 0.56, even if a
  // costume asks for a shorter one.
  const float from = std::min(c.top_end, 0.5f);
  m.Colour(p.top).Tube(Torso(f, b, 0.007f, from, 0.75f), d.sides);
  // 0.44 is the lowest torso ring. A lab coat ending at 0.3 gets the extra flared tube from 0.5 to
  // 0.3; a gi ending at exactly 0.44 does not.
  if (c.top_end < 0.44f) {
    // A coat goes on below the waist, flaring over the legs.
    m.Tube(std::vector<CrossSection>{{f.H(Vec3{0, 0.5f, 0.002f}), f.H(Vec2{0.084f, 0.066f})},
                                     {f.H(Vec3{0, c.top_end, 0.004f}), f.H(Vec2{0.11f, 0.09f})}},
           d.sides);
  }
  // A coat's lower part is bound here too, so it follows the hips and not the thighs.
  AddTorso(f, m);
  if (c.sleeve != Sleeve::Sleeveless) {
    const float until = c.sleeve == Sleeve::Short ? 0.28f : 0.93f;
    for (const Side& s : kSides) {
      m.Colour(p.top).Tube(Arm(f, s.x, 0.007f, until), d.sides);
      if (d.trims) {
        // A cuff in the trim colour at the sleeve's end.
        const CrossSection end_ring = Arm(f, s.x, 0.01f, until).back();
        // The cuff is a straight band: the sleeve's last ring and a copy 0.022 higher. Its grow of
        // 0.01 against the sleeve's 0.007 makes it stand out.
        CrossSection start_ring = end_ring;
        start_ring.centre.y += f.H(0.022f);
        m.Colour(p.trim).Tube(std::vector<CrossSection>{start_ring, end_ring}, d.sides);
      }
      AddArm(f, m, s);
    }
  }
  AddTorso(f, m);
  // Collars and fronts: the details that make a uniform read as one, up close.
  if (!d.trims) return;
  // Roughly how far forward the cloth of the chest lies. Pieces add a few thousandths to stay in
  // front: for a boy, buttons at 0.053 + 0.006 = 0.059 clear the top, which reaches 0.002 + 0.047
  // + 0.007 = 0.056 at the ring at 0.65.
  const float chest = b.male ? 0.053f : 0.051f;
  switch (c.collar) {
    case Collar::Sailor:
      m.Colour(p.trim).Tube(
          std::vector<CrossSection>{{f.H(Vec3{0, 0.755f, -0.004f}), f.H(Vec2{0.045f, 0.036f})},
                                    {f.H(Vec3{0, 0.735f, -0.012f}), f.H(Vec2{0.085f, 0.062f})},
                                    {f.H(Vec3{0, 0.7f, -0.02f}), f.H(Vec2{0.086f, 0.058f})}},
          d.sides);
      // The collar comes round in front as a V down to the scarf.
      for (const Side& s : kSides)
        Lock(m.Colour(p.trim), f.H(Vec3{s.x * 0.05f, 0.748f, 0.028f}),
             f.H(Vec3{s.x * 0.036f, 0.705f, chest + 0.01f}), f.H(Vec3{s.x * 0.004f, 0.655f, chest + 0.008f}),
             f.H(Vec2{0.022f, 0.004f}), d);
      if (d.trims)
        m.Colour(kWhite).Tube(
            std::vector<CrossSection>{{f.H(Vec3{0, 0.712f, -0.018f}), f.H(Vec2{0.087f, 0.06f})},
                                      {f.H(Vec3{0, 0.706f, -0.019f}), f.H(Vec2{0.087f, 0.06f})}},
            d.sides);
      break;
    case Collar::Lapel:
      for (const Side& s : kSides)
        Lock(m.Colour(p.trim), f.H(Vec3{s.x * 0.035f, 0.745f, 0.04f}),
             f.H(Vec3{s.x * 0.03f, 0.68f, chest + 0.006f}), f.H(Vec3{s.x * 0.006f, 0.6f, chest + 0.004f}),
             f.H(Vec2{0.014f, 0.004f}), d);
      // A patch of white shirt in the opening between the lapels.
      m.Colour(kWhite).Sphere(1, 4, 8,
                              At(f.H(Vec3{0, 0.72f, 0.04f}), {0, 0, 0}, f.H(Vec3{0.026f, 0.03f, 0.012f})));
      break;
    case Collar::Stand:
      // Stand collars and hoods use a slightly darkened top colour, not the trim, so they read as
      // the same cloth in shade.
      m.Colour(p.top * Vec4{0.9f, 0.9f, 0.95f, 1})
          .Tube(std::vector<CrossSection>{{f.H(Vec3{0, 0.74f, 0}), f.H(Vec2{0.034f, 0.032f})},
                                          {f.H(Vec3{0, 0.775f, 0.003f}), f.H(Vec2{0.031f, 0.03f})}},
                d.sides);
      break;
    case Collar::Round:
      m.Colour(p.trim).Tube(
          std::vector<CrossSection>{{f.H(Vec3{0, 0.745f, 0}), f.H(Vec2{0.037f, 0.034f})},
                                    {f.H(Vec3{0, 0.755f, 0.002f}), f.H(Vec2{0.033f, 0.031f})}},
          d.sides);
      break;
    case Collar::Hood:
      m.Colour(p.top * Vec4{0.92f, 0.92f, 0.96f, 1})
          .Sphere(1, d.rings / 2 + 2, d.sides,
                  At(f.H(Vec3{0, 0.76f, -0.045f}), {20, 0, 0}, f.H(Vec3{0.06f, 0.03f, 0.035f})));
      break;
    case Collar::Wrap:
      // The end point's side is negated, so each strip crosses the middle: the left one starts at
      // -0.03 and ends at +0.03, and the two overlap as a wrapped front does.
      for (const Side& s : kSides)
        Lock(m.Colour(p.trim), f.H(Vec3{s.x * 0.03f, 0.75f, 0.03f}),
             f.H(Vec3{s.x * 0.012f, 0.68f, chest + 0.007f}), f.H(Vec3{-s.x * 0.03f, 0.57f, chest + 0.004f}),
             f.H(Vec2{0.012f, 0.004f}), d);
      break;
    case Collar::Open:
      break;
  }
  switch (c.front) {
    case Front::Scarf:
      m.Colour(p.accent).Sphere(
          1, 4, 8, At(f.H(Vec3{0, 0.66f, chest + 0.014f}), {0, 0, 0}, f.H(Vec3{0.014f, 0.011f, 0.009f})));
      // The scarf's tails name no colour of their own; they follow straight after the knot, which
      // sets the accent colour.
      for (const Side& s : kSides)
        Lock(m, f.H(Vec3{s.x * 0.004f, 0.66f, chest + 0.016f}),
             f.H(Vec3{s.x * 0.016f, 0.63f, chest + 0.014f}), f.H(Vec3{s.x * 0.024f, 0.595f, chest + 0.01f}),
             f.H(Vec2{0.012f, 0.004f}), d);
      break;
    case Front::Tie:
      Lock(m.Colour(p.accent), f.H(Vec3{0, 0.735f, chest - 0.005f}), f.H(Vec3{0, 0.67f, chest + 0.01f}),
           f.H(Vec3{0, 0.6f, chest + 0.006f}), f.H(Vec2{0.013f, 0.004f}), d);
      break;
    case Front::Buttons:
    case Front::Badge:
      // Badge shares this case, so a badge costume gets the three buttons as well.
      if (d.trims)
        for (float y : {0.66f, 0.6f, 0.54f})
          m.Colour(p.accent).Sphere(1, 3, 6,
                                    At(f.H(Vec3{0, y, chest + 0.006f}), {0, 0, 0}, Vec3{f.H(0.006f)}));
      if (c.front == Front::Badge)
        m.Colour(p.accent).Box(f.H(Vec3{0.022f, 0.026f, 0.006f}),
                               At(f.H(Vec3{-0.04f, 0.67f, chest + 0.004f})));
      break;
    case Front::Zip:
      m.Colour(p.trim).Box(f.H(Vec3{0.006f, 0.26f, 0.006f}), At(f.H(Vec3{0, 0.62f, chest + 0.006f})));
      break;
    case Front::Belt:
      // Only the ring at 0.56 lies in this range, so Torso adds a copy at 0.54: a straight band
      // 0.02 high, outside the top because 0.011 exceeds 0.007.
      m.Colour(p.accent).Tube(Torso(f, b, 0.011f, 0.54f, 0.56f), d.sides);
      break;
    case Front::Apron:
      // A bib and skirt of cloth that follows the body's front, with straps to the shoulders.
      m.Colour(p.accent).RoundedBox(f.H(Vec3{0.085f, 0.1f, 0.008f}), f.H(0.003f), 1,
                                    At(f.H(Vec3{0, 0.62f, chest + 0.008f})));
      m.Colour(p.accent).Tube(
          std::vector<CrossSection>{{f.H(Vec3{0, 0.57f, 0.004f}), f.H(Vec2{0.07f, 0.056f})},
                                    {f.H(Vec3{0, 0.4f, 0.012f}), f.H(Vec2{0.088f, 0.07f})}},
          d.sides);
      for (const Side& s : kSides)
        Lock(m, f.H(Vec3{s.x * 0.04f, 0.665f, chest + 0.006f}), f.H(Vec3{s.x * 0.05f, 0.745f, 0.02f}),
             f.H(Vec3{s.x * 0.05f, 0.72f, -0.045f}), f.H(Vec2{0.008f, 0.003f}), d);
      break;
    case Front::Plain:
      break;
  }
  // Binds the collar and front pieces together, so it has to follow both switches.
  AddTorso(f, m);
}

void Extras(FigureMesh& f, const Costume& c, const Detail& d) {
  MeshBuilder m;
  switch (c.extra) {
    case Extra::AnimalEars:
      // The animal suit's hood ears and tail.
      for (const Side& s : kSides)
        m.Colour(c.colours.top)
            .Cylinder(f.H(0.03f), 0, f.H(0.06f), d.sides,
                      At(f.H(Vec3{s.x * 0.06f, 0.99f, -0.01f}), {0, 0, s.x * -20}));
      // The ears are handed to the head before the tail is begun, since each rigid part follows
      // one bone: the tail goes to the hips.
      f.AddRigid(m, Bone::Head);
      Lock(m.Colour(c.colours.trim), f.H(Vec3{0, 0.46f, -0.06f}), f.H(Vec3{0, 0.4f, -0.13f}),
           f.H(Vec3{0, 0.47f, -0.18f}), f.H(Vec2{0.02f, 0.02f}), d);
      f.AddRigid(m, Bone::Hips);
      break;
    case Extra::Cap:
      // A peaked cap.
      m.Colour(c.colours.trim)
          .Cylinder(f.H(0.1f), f.H(0.106f), f.H(0.05f), d.sides * 2,
                    At(f.At(Bone::Head) + f.H(Vec3{0, 0.175f, -0.005f})));
      // The peak is a thin disc moved forward and shortened from front to back, so it shows only
      // at the brow.
      m.Colour(c.colours.accent)
          .Cylinder(f.H(0.07f), f.H(0.07f), f.H(0.006f), d.sides,
                    At(f.At(Bone::Head) + f.H(Vec3{0, 0.152f, 0.06f}), {}, {1, 1, 0.8f}));
      f.AddRigid(m, Bone::Head);
      break;
    case Extra::Cape:
      m.Colour(c.colours.accent)
          .Tube(std::vector<CrossSection>{{f.H(Vec3{0, 0.74f, -0.03f}), f.H(Vec2{0.07f, 0.03f})},
                                          {f.H(Vec3{0, 0.4f, -0.09f}), f.H(Vec2{0.11f, 0.02f})}},
                d.sides);
      f.Add(m, {Bone::Chest, Bone::Spine, Bone::Hips});
      break;
    case Extra::None:
      break;
  }
}

}  // namespace

// The steps add to one figure and Build comes last, once every part has its bones. Height comes
// from the build alone; a costume's own `height` and `male` are not read here, so the caller must
// carry them over.
std::shared_ptr<Mesh> BodyMesh(const Costume& c, const Build& b, const Detail& d) {
  FigureMesh f(b.height);
  Skin(f, b, d, c);
  Legs(f, c, d, b);
  Bottoms(f, c, d, b);
  Top(f, c, d, b);
  Extras(f, c, d);
  return f.Build();
}

// Makes a ellipsoid head, then replaces its texture positions. The ears are appended afterwards,
// and the whole is tied to the head bone alone so the face never bends.
std::shared_ptr<Mesh> HeadMesh(const Build& b, const Detail& d) {
  FigureMesh f(b.height);
  const Vec3 centre = f.HeadCentre();
  const Vec3 radii = f.HeadRadii();
  MeshBuilder m;
  m.Colour(kWhite).Sphere(1, d.trims ? d.rings : 4, d.trims ? d.sides * 2 : 6, At(centre, {}, radii));
  auto head = m.Build();
  // The face picture is laid on from the front, wider than high; the back of
  // the head takes the picture's plain skin at its edge.
  for (size_t v = 0; v < head->positions.size(); ++v) {
    // Puts the vertex in unit-sphere terms, each axis from -1 to 1, so the mapping below does not
    // depend on head size.
    const Vec3 q = (head->positions[v] - centre) / radii;
    // From afar a face is a few pixels: plain skin reads better than a smeared picture.
    const bool pictured = d.trims && q.z > -0.1f;
    // The sides of the head, q.x of -1 and 1, land at about 0.155 and 0.845 across the picture,
    // and the centre at 0.49 down it. Vertices that get no picture share one point near its left
    // edge.
    head->uvs[v] = pictured ? Vec2{0.5f + q.x / 2.9f, 0.5f - (q.y + 0.02f) / 2.0f} : Vec2{0.01f, 0.5f};
  }
  m.Merge(*head);
  // Ears take the picture's plain skin too; from afar the hair covers them.
  if (d.trims)
    for (float side : {-1.0f, 1.0f})
      m.Sphere(1, 3, 6,
               At(centre + f.H(Vec3{side * 0.09f, -0.012f, -0.004f}), {}, f.H(Vec3{0.014f, 0.024f, 0.016f})));
  auto whole = m.Build();
  // The head's vertices were merged first, so those from its old count onwards belong to the ears.
  // Without ears the loop does nothing.
  for (size_t v = head->positions.size(); v < whole->uvs.size(); ++v) whole->uvs[v] = Vec2{0.01f, 0.5f};
  m.Merge(*whole);
  f.AddRigid(m, Bone::Head);
  return f.Build();
}

}  // namespace wardrobe

namespace wardrobe {

// Sizes here are used as written, not scaled by a body height, and the result carries no bones.
std::shared_ptr<Mesh> CatMesh(const Detail& d) {
  // A round toy cat, 0.3 tall, facing +Z: ginger with a cream chest and socks.
  const Vec4 fur = Hex(0xf39a4a), cream = Hex(0xf6efe0), ink = Hex(0x4a3444), pink = Hex(0xffb4b4);
  MeshBuilder m;
  const int rings = d.trims ? 8 : 4, sides = d.trims ? 14 : 6;
  m.Colour(fur).Sphere(1, rings, sides, At({0, 0.17f, 0}, {}, {0.1f, 0.09f, 0.16f}));
  m.Colour(fur).Sphere(1, rings, sides, At({0, 0.27f, 0.14f}, {}, {0.085f, 0.075f, 0.075f}));
  for (float side : {-1.0f, 1.0f}) {
    m.Colour(fur).Cylinder(0.03f, 0, 0.05f, d.trims ? 6 : 3,
                           At({side * 0.05f, 0.34f, 0.13f}, {0, 0, side * -15}));
    // Legs 0.11 high and centred at 0.055 stand on the ground, and their tops reach into the body,
    // whose underside is at 0.08.
    for (float z : {0.09f, -0.09f})
      m.Colour(d.trims ? cream : fur)
          .Cylinder(0.022f, 0.02f, 0.11f, d.trims ? 6 : 4, At({side * 0.05f, 0.055f, z}));
    if (d.trims) {
      // The inner ear is a smaller cone, flattened and set 0.008 further forward so that it shows
      // in front of the fur.
      m.Colour(pink).Cylinder(0.016f, 0, 0.03f, 4,
                              At({side * 0.05f, 0.335f, 0.138f}, {0, 0, side * -15}, {1, 1, 0.4f}));
      m.Colour(ink).Sphere(1, 3, 6, At({side * 0.032f, 0.28f, 0.21f}, {}, {0.011f, 0.016f, 0.006f}));
    }
  }
  if (d.trims) {
    m.Colour(cream).Sphere(1, 4, 8, At({0, 0.24f, 0.19f}, {}, {0.04f, 0.03f, 0.02f}));
    m.Colour(pink).Sphere(1, 3, 6, At({0, 0.258f, 0.213f}, {}, Vec3{0.008f}));
  }
  Lock(m.Colour(fur), {0, 0.2f, -0.14f}, {0, 0.26f, -0.26f}, {0, 0.38f, -0.22f}, {0.02f, 0.02f}, d);
  return m.Build();
}

}  // namespace wardrobe
