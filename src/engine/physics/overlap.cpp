#include "engine/physics/overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

// Two segments closer to parallel than this (by the sine squared of their
// angle) are measured as parallel.
constexpr btScalar kParallel = 1e-8f;
// Two boxes' edges closer to parallel than this (by the sine of their angle)
// make an axis too ill-conditioned to prove an overlap by.
constexpr btScalar kSkewEdges = 1e-3f;
// How clearly an axis must show two box cores apart or together, in metres, for
// the answer to stand without the general search.
constexpr btScalar kBoxSlack = 1e-4f;

// A convex shape's core in its own frame: a point, a segment of half length
// `half` along an axis, or a box of half extents `half`.
struct Core {
  enum class Kind { Point, Segment, Box, Other } kind = Kind::Other;
  btVector3 half{0, 0, 0};
  btScalar margin = 0;
};

Core CoreOf(const btConvexShape& shape) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return {Core::Kind::Point, btVector3(0, 0, 0), shape.getMargin()};
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 half(0, 0, 0);
      half[capsule.getUpAxis()] = capsule.getHalfHeight();
      return {Core::Kind::Segment, half, capsule.getMargin()};
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      return {Core::Kind::Box, box.getHalfExtentsWithoutMargin(), box.getMargin()};
    }
    default:
      return {};
  }
}

btScalar PointSegment2(const btVector3& p, const btVector3& s0, const btVector3& s1) {
  const btVector3 d = s1 - s0;
  const btScalar length2 = d.length2();
  const btScalar t = length2 > 0 ? std::clamp((p - s0).dot(d) / length2, btScalar(0), btScalar(1)) : 0;
  return (s0 + d * t - p).length2();
}

// The nearest points of two segments, each clamped to its ends.
btScalar SegmentSegment2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
  const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  if (a <= 0) return PointSegment2(p0, q0, q1);
  if (e <= 0) return PointSegment2(q0, p0, p1);
  const btScalar b = d1.dot(d2), c = d1.dot(r);
  const btScalar denom = a * e - b * b;
  btScalar s = denom > kParallel * a * e ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
  btScalar t = (b * s + f) / e;
  if (t < 0) {
    t = 0;
    s = std::clamp(-c / a, btScalar(0), btScalar(1));
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
  }
  return (p0 + d1 * s - (q0 + d2 * t)).length2();
}

btScalar PointBox2(const btVector3& p, const btVector3& half) {
  btScalar sum = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar out = std::abs(p[i]) - half[i];
    if (out > 0) sum += out * out;
  }
  return sum;
}

// A segment from p0 by d against a box at the origin. Between the points where
// the segment crosses the box's face planes, the squared distance is one
// quadratic; its least value over each such stretch is the answer's candidate.
btScalar SegmentBox2(const btVector3& p0, const btVector3& d, const btVector3& half) {
  btScalar cuts[8] = {0, 1};
  int n = 2;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (const btScalar side : {-half[i], half[i]}) {
      const btScalar t = (side - p0[i]) / d[i];
      if (!(t > 0 && t < 1)) continue;
      int at = n++;  // kept in order as they come
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  btScalar best = std::numeric_limits<btScalar>::max();
  for (int k = 0; k + 1 < n; ++k) {
    const btScalar t0 = cuts[k], t1 = cuts[k + 1];
    const btVector3 mid = p0 + d * ((t0 + t1) / 2);
    btScalar curve = 0, slope = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(mid[i]) <= half[i]) continue;
      const btScalar face = std::copysign(half[i], mid[i]);
      curve += d[i] * d[i];
      slope += d[i] * (p0[i] - face);
    }
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, t0, t1) : t0;
    best = std::min(best, PointBox2(p0 + d * t, half));
  }
  return best;
}

enum class Verdict { Apart, Together, Unsure };

// Two box cores tested on the fifteen axes that can part them. An axis showing
// a gap wider than `reach` parts them; every axis showing an overlap means
// their cores meet. Close calls, and edges too near parallel to trust, are left
// unsure.
Verdict BoxBox(const btVector3& ha, const btTransform& at, const btVector3& hb, const btTransform& bt,
               btScalar reach) {
  const btMatrix3x3 c = at.getBasis().transposeTimes(bt.getBasis());  // b's axes in a's frame
  const btVector3 t = at.invXform(bt.getOrigin());
  btMatrix3x3 abs_c;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) abs_c[i][j] = std::abs(c[i][j]);
  bool together = true;
  // `gap` is measured along an axis of length `length`.
  auto axis = [&](btScalar gap, btScalar length) {
    if (gap > (reach + kBoxSlack) * length) return true;
    if (gap > -kBoxSlack * length) together = false;
    return false;
  };
  for (int i = 0; i < 3; ++i) {
    const btScalar rb = hb[0] * abs_c[i][0] + hb[1] * abs_c[i][1] + hb[2] * abs_c[i][2];
    if (axis(std::abs(t[i]) - ha[i] - rb, 1)) return Verdict::Apart;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = ha[0] * abs_c[0][j] + ha[1] * abs_c[1][j] + ha[2] * abs_c[2][j];
    const btScalar along = t[0] * c[0][j] + t[1] * c[1][j] + t[2] * c[2][j];
    if (axis(std::abs(along) - ra - hb[j], 1)) return Verdict::Apart;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar length = std::sqrt(std::max(btScalar(0), 1 - abs_c[i][j] * abs_c[i][j]));
      // Edges exactly parallel add no axis; the faces' axes decide for them.
      if (length == 0) continue;
      if (length < kSkewEdges) {
        together = false;
        continue;
      }
      const btScalar ra = ha[i1] * abs_c[i2][j] + ha[i2] * abs_c[i1][j];
      const btScalar rb = hb[j1] * abs_c[i][j2] + hb[j2] * abs_c[i][j1];
      const btScalar gap = std::abs(t[i2] * c[i1][j] - t[i1] * c[i2][j]) - ra - rb;
      if (axis(gap, length)) return Verdict::Apart;
    }
  }
  return together ? Verdict::Together : Verdict::Unsure;
}

// Two convex shapes by their cores' distance, in closed form where the cores
// allow it.
bool ConvexOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                   const btTransform& bt) {
  using Kind = Core::Kind;
  const Core ca = CoreOf(a), cb = CoreOf(b);
  if (ca.kind == Kind::Other || cb.kind == Kind::Other) return OverlapBySearch(a, at, b, bt);
  // Ordered point, segment, box, so that each pair is written once.
  if (ca.kind > cb.kind) return ConvexOverlap(b, bt, a, at);
  const btScalar reach = ca.margin + cb.margin + kTouchDistance;
  const btScalar reach2 = reach * reach;
  const btVector3 pa = at.getOrigin(), pb = bt.getOrigin();
  const btVector3 wa = at.getBasis() * ca.half, wb = bt.getBasis() * cb.half;  // segments' half lengths
  switch (cb.kind) {
    case Kind::Point:
      return (pa - pb).length2() <= reach2;
    case Kind::Segment:
      if (ca.kind == Kind::Point) return PointSegment2(pa, pb - wb, pb + wb) <= reach2;
      return SegmentSegment2(pa - wa, pa + wa, pb - wb, pb + wb) <= reach2;
    case Kind::Box:
      if (ca.kind == Kind::Point) return PointBox2(bt.invXform(pa), cb.half) <= reach2;
      if (ca.kind == Kind::Segment) {
        const btVector3 p0 = bt.invXform(pa - wa), p1 = bt.invXform(pa + wa);
        return SegmentBox2(p0, p1 - p0, cb.half) <= reach2;
      }
      switch (BoxBox(ca.half, at, cb.half, bt, reach)) {
        case Verdict::Apart:
          return false;
        case Verdict::Together:
          return true;
        case Verdict::Unsure:
          return OverlapBySearch(a, at, b, bt);
      }
      break;
    case Kind::Other:
      break;
  }
  return OverlapBySearch(a, at, b, bt);
}

bool BoxesMeet(const btCollisionShape& a, const btTransform& at, const btCollisionShape& b,
               const btTransform& bt) {
  btVector3 a_min, a_max, b_min, b_max;
  a.getAabb(at, a_min, a_max);
  b.getAabb(bt, b_min, b_max);
  return TestAabbAgainstAabb2(a_min, a_max, b_min, b_max);
}

}  // namespace

bool Plain(const btCollisionShape& shape) {
  if (shape.isConvex()) return true;
  if (!shape.isCompound()) return false;
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!Plain(*compound.getChildShape(i))) return false;
  return true;
}

bool OverlapBySearch(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                     const btTransform& bt) {
  btGjkEpaSolver2::sResults result;
  // Cores that overlap, or a search that found no answer, count as touching.
  if (!btGjkEpaSolver2::Distance(&a, at, &b, bt, bt.getOrigin() - at.getOrigin(), result)) return true;
  return result.distance - a.getMargin() - b.getMargin() <= kTouchDistance;
}

bool Overlap(const btCollisionShape& a, const btTransform& at, const btCollisionShape& b,
             const btTransform& bt) {
  if (!BoxesMeet(a, at, b, bt)) return false;
  if (a.isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(a);
    auto child = [&](int i) {
      return Overlap(*compound.getChildShape(i), at * compound.getChildTransform(i), b, bt);
    };
    if (const btDbvt* tree = compound.getDynamicAabbTree()) {
      // A long box's pieces: the other shape's box, in the compound's own
      // frame, picks out the few pieces worth a test.
      struct Pieces final : btDbvt::ICollide {
        explicit Pieces(decltype(child)& test) : test(test) {}
        bool Descent(const btDbvtNode*) override { return !met; }
        void Process(const btDbvtNode* leaf) override { met = met || test(leaf->dataAsInt); }
        decltype(child)& test;
        bool met = false;
      } pieces(child);
      btVector3 lo, hi;
      b.getAabb(at.inverseTimes(bt), lo, hi);
      tree->collideTV(tree->m_root, btDbvtVolume::FromMM(lo, hi), pieces);
      return pieces.met;
    }
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (child(i)) return true;
    return false;
  }
  if (b.isCompound()) return Overlap(b, bt, a, at);
  return ConvexOverlap(static_cast<const btConvexShape&>(a), at, static_cast<const btConvexShape&>(b), bt);
}

}  // namespace engine
