// The five kinds of door as pieces: leaves that are seen but never felt, markers
// for where they open to, and the trigger volume that lets people through.

#include "content/props.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "core/doors/door_clips.h"
#include "core/doors/door_movers.h"
#include "core/doors/door_triggers.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace content::town {

using engine::Vec3;
using engine::render::At;

namespace {

constexpr float kLeafHeight = 2.55f;  // up into the lintel, so no gap shows above
constexpr float kLeafThickness = 0.06f;
constexpr float kTriggerDepth = 3.6f;  // reaches well out on both sides of the doorway
constexpr float kSwingDegrees = 90;

Vec3 Side(float yaw) { return engine::FromEuler(0, yaw, 0) * Vec3{1, 0, 0}; }

// A leaf of `width`, drawn from its object's origin: centred, or from its hinge edge along +X.
engine::Object& Leaf(Site& site, const std::string& name, Vec3 at, float yaw, float width, bool from_hinge) {
  engine::render::MeshBuilder b;
  const float x = from_hinge ? width * 0.5f : 0;
  b.Colour(colour::kDoor).Box({width, kLeafHeight, kLeafThickness}, At({x, kLeafHeight * 0.5f, 0}));
  b.Colour(colour::kWindow).Box({width * 0.5f, 0.7f, kLeafThickness + 0.02f}, At({x, 1.75f, 0}));
  b.Colour(colour::kYellow)
      .Box({0.06f, 0.06f, 0.16f}, At({from_hinge ? width * 0.85f : width * 0.35f, 1.05f, 0}));
  // Drawn as far off as the walls they stand in, so no doorway shows a hole from across the yard.
  engine::Object& leaf =
      MakeShape(site.game(), name, b.Build(), at, {0, yaw, 0}, engine::Layers::kInnerWalls);
  leaf.GetComponent<engine::render::MeshRenderer>()->cast_shadows = false;  // a thin leaf in a doorway
  return leaf;
}

engine::Object& Marker(Site& site, const std::string& name, Vec3 at, float yaw) {
  engine::Object& o = site.game().Create(name);
  o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
  return o;
}

template <class T>
T& Trigger(Site& site, const std::string& name, Vec3 at, float yaw, float width) {
  engine::Object& o = site.game().Create(name);
  o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.is_trigger = true;
  box.center = {0, 1.2f, 0};
  box.size = {width + 0.6f, 2.4f, kTriggerDepth};
  return o.AddComponent<T>();
}

DoorMove& Slider(Site& site, const std::string& name, Vec3 closed, Vec3 open, float yaw, float width) {
  engine::Object& leaf = Leaf(site, name, closed, yaw, width, false);
  auto& move = leaf.AddComponent<DoorMove>();
  move.EndPosObj = &Marker(site, name + "_Open", open, yaw);
  return move;
}

DoorRot& Swinger(Site& site, const std::string& name, Vec3 hinge, float yaw, float width) {
  engine::Object& leaf = Leaf(site, name, hinge, yaw, width, true);
  auto& rot = leaf.AddComponent<DoorRot>();
  rot.EndRotObj = &Marker(site, name + "_Open", hinge, yaw - kSwingDegrees);
  rot.EndRotReverseObj = &Marker(site, name + "_OpenBack", hinge, yaw + kSwingDegrees);
  return rot;
}

// Which axis a swinging door's side choice reads: the one the doorway faces
// along, the way round that swings the leaves away from whoever comes through.
template <class T>
void FaceAxis(T& door, float yaw) {
  const Vec3 facing = engine::FromEuler(0, yaw, 0) * Vec3{0, 0, 1};
  door.bZ = std::abs(facing.z) > 0.5f;
  door.bX = !door.bZ;
  door.bHigh = door.bZ ? facing.z < 0 : facing.x < 0;
}

int door_count = 0;
std::string NextName(const char* kind) { return std::string(kind) + std::to_string(++door_count); }

}  // namespace

void SlidingDoor(Site& site, Vec3 at, float yaw, float width) {
  const std::string name = NextName("SlideDoor");
  const Vec3 inset = engine::FromEuler(0, yaw, 0) * Vec3{0, 0, 0.12f};
  auto& door = Trigger<DoorScript>(site, name + "_Trigger", at, yaw, width);
  door.doormove = &Slider(site, name, at + inset, at + inset + Side(yaw) * (width * 0.95f), yaw, width);
}

void DoubleSlidingDoor(Site& site, Vec3 at, float yaw, float width) {
  const std::string name = NextName("DoubleDoor");
  const float half = width * 0.5f;
  auto& door = Trigger<DoorScriptDouble>(site, name + "_Trigger", at, yaw, width);
  door.doormoveR =
      &Slider(site, name + "_R", at + Side(yaw) * (half * 0.5f), at + Side(yaw) * (half * 1.45f), yaw, half);
  door.doormoveL =
      &Slider(site, name + "_L", at - Side(yaw) * (half * 0.5f), at - Side(yaw) * (half * 1.45f), yaw, half);
}

void SplitSlidingDoor(Site& site, Vec3 at, float yaw, float width) {
  const std::string name = NextName("SplitDoor");
  const float half = width * 0.5f;
  for (const float side : {1.0f, -1.0f}) {
    const std::string leaf = name + (side > 0 ? "_R" : "_L");
    const Vec3 closed = at + Side(yaw) * (side * half * 0.5f);
    auto& door = Trigger<DoorScript>(site, leaf + "_Trigger", closed, yaw, half);
    door.doormove = &Slider(site, leaf, closed, at + Side(yaw) * (side * half * 1.45f), yaw, half);
  }
}

void SwingDoor(Site& site, Vec3 at, float yaw, float width) {
  const std::string name = NextName("SwingDoor");
  auto& door = Trigger<DoorScriptRotation>(site, name + "_Trigger", at, yaw, width);
  FaceAxis(door, yaw);
  door.doorrot = &Swinger(site, name, at - Side(yaw) * (width * 0.5f), yaw, width);
}

void DoubleSwingDoor(Site& site, Vec3 at, float yaw, float width) {
  const std::string name = NextName("HWDoor");
  const float half = width * 0.5f;
  auto& door = Trigger<HWDoor>(site, name + "_Trigger", at, yaw, width);
  FaceAxis(door, yaw);
  door.doorrotL = &Swinger(site, name + "_L", at - Side(yaw) * half, yaw, half);
  // The right leaf hangs from the other jamb, so it is the left one turned round.
  engine::Object& leaf = Leaf(site, name + "_R", at + Side(yaw) * half, yaw + 180, half, true);
  auto& rot = leaf.AddComponent<DoorRot>();
  rot.EndRotObj = &Marker(site, name + "_R_Open", leaf.transform().position(), yaw + 180 + kSwingDegrees);
  rot.EndRotReverseObj =
      &Marker(site, name + "_R_OpenBack", leaf.transform().position(), yaw + 180 - kSwingDegrees);
  door.doorrotR = &rot;
}

void HouseDoor(Site& site, Vec3 at, float yaw, float width) {
  const std::string name = NextName("HomeDoor");
  auto& door = Trigger<HomeDoor>(site, name + "_Trigger", at, yaw, width);
  engine::Object& leaf = Leaf(site, name, at - Side(yaw) * (width * 0.5f), yaw, width, true);
  leaf.SetParent(&door.object());
  auto& clips = leaf.AddComponent<DoorClips>();
  const engine::Quat shut = leaf.transform().local_rotation();
  const engine::Quat open = shut * engine::FromEuler(0, -kSwingDegrees, 0);
  clips.clips = {{"DoorOpen", shut, open, 0.6f}, {"DoorClose", open, shut, 0.8f}};
}

}  // namespace content::town
