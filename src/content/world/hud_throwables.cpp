// What the settings' throw button throws, in turn: light things that bounce
// and roll where they land and stay there, so a pile can be made and kicked.
#include <memory>
#include <string>
#include <vector>

#include "content/world/hud.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

enum class Shape { Ball, Crate, Cone };

struct Throwable {
  const char* name;
  Shape shape;
  Vec3 size;  // the ball's and the cone's x is their radius
  Vec4 colour;
  float mass;
};

constexpr Throwable kThrowables[] = {
    {"BeachBall", Shape::Ball, {0.3f, 0, 0}, {0.95f, 0.45f, 0.35f, 1}, 0.3f},
    {"Crate", Shape::Crate, {0.5f, 0.5f, 0.5f}, {0.72f, 0.52f, 0.3f, 1}, 4},
    {"TrafficCone", Shape::Cone, {0.22f, 0.6f, 0}, {1, 0.55f, 0.1f, 1}, 1.5f},
};

engine::Template Make(const Throwable& t) {
  return {t.name, {}, engine::kIdentity, [t](engine::Object& o) {
            o.SetTag(std::string(kThrownTag));
            o.SetLayer(engine::Layers::kDefault);
            engine::render::MeshBuilder mesh;
            mesh.Colour(t.colour);
            switch (t.shape) {
              case Shape::Ball:
                mesh.Sphere(t.size.x);
                o.AddComponent<engine::SphereCollider>().radius = t.size.x;
                break;
              case Shape::Crate:
                mesh.Box(t.size);
                o.AddComponent<engine::BoxCollider>().size = t.size;
                break;
              case Shape::Cone:
                // A cone rolls like the box that holds it; close enough for a toy.
                mesh.Cylinder(t.size.x, 0, t.size.y);
                o.AddComponent<engine::BoxCollider>().size = {t.size.x * 2, t.size.y, t.size.x * 2};
                break;
            }
            auto& look = o.AddComponent<engine::render::MeshRenderer>(
                mesh.Build(), std::make_shared<engine::render::Material>("toon"));
            look.outline = true;
            auto& body = o.AddComponent<engine::RigidBody>();
            body.mass = t.mass;
            body.angular_drag = 0.5f;
          }};
}

}  // namespace

std::vector<engine::Template> Throwables() {
  std::vector<engine::Template> list;
  for (const Throwable& t : kThrowables) list.push_back(Make(t));
  return list;
}

}  // namespace content
