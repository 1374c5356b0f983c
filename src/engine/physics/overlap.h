#pragma once
// Whether two shapes overlap, touching included: all a trigger pair asks. A
// convex shape is a core (a point, a segment or a box) grown by its margin;
// two shapes overlap when their cores lie no further apart than their margins
// together. Used by the world's .cpp files and their tests only.

#include <btBulletCollisionCommon.h>

namespace engine {

// Shapes further apart than this are near, not touching.
inline constexpr btScalar kTouchDistance = 0;

// Shapes whose overlap is answered without contact points: convex ones and
// compounds of them. A triangle mesh goes the library's way.
bool Plain(const btCollisionShape& shape);

// Any two plain shapes: spheres, capsules and boxes in closed form, compounds
// by their pieces.
bool Overlap(const btCollisionShape& a, const btTransform& at, const btCollisionShape& b,
             const btTransform& bt);

// The same question for two convex shapes answered by the general distance
// search: what a pair without a closed form falls back on.
bool OverlapBySearch(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                     const btTransform& bt);

}  // namespace engine
