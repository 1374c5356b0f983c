/*
 * Gathers parts from mesh builders into one skinned mesh, and makes two shapes, a cap and a
 * tapered lock, for such builders. The Add calls build a part and hand it to Append, which copies
 * its vertices into mesh_ and weights them by their distance to bone segments running from At to
 * Tip. Parts pile up in mesh_ until Build takes it away. Shell and Lock know no bones: what they
 * put into a builder must still go through Add or AddRigid to be skinned.
 */
#include "content/wardrobe/figure_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace wardrobe {
namespace {

// The 1e-8 keeps a bone of no length from dividing by zero: with a equal to b, t is 0 and the
// result is the distance to that point.
float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-8f), 0.0f, 1.0f);
  return engine::Length(p - (a + ab * t));
}

// Nearness falls off steeply, so a vertex belongs to one bone except within a
// few centimetres of a joint, where two share it.
constexpr float kBlendReach = 0.012f;
constexpr float kFalloff = 6;

}  // namespace

Vec4 Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

Vec3 FigureMesh::Tip(Bone b) const {
  const float h = height();
  switch (b) {
    case Bone::Hips:
      return At(Bone::Spine);
    case Bone::Spine:
      return At(Bone::Chest);
    case Bone::Chest:
      return At(Bone::Neck);
    case Bone::Neck:
      return At(Bone::Head);
    case Bone::Head:
      return At(Bone::Head) + Vec3{0, 0.19f * h, 0};
    case Bone::ShoulderL:
      return At(Bone::UpperArmL);
    case Bone::UpperArmL:
      return At(Bone::LowerArmL);
    case Bone::LowerArmL:
      return At(Bone::HandL);
    case Bone::HandL:
      return At(Bone::HandL) + Vec3{0, -0.06f * h, 0};
    case Bone::ShoulderR:
      return At(Bone::UpperArmR);
    case Bone::UpperArmR:
      return At(Bone::LowerArmR);
    case Bone::LowerArmR:
      return At(Bone::HandR);
    case Bone::HandR:
      return At(Bone::HandR) + Vec3{0, -0.06f * h, 0};
    case Bone::UpperLegL:
      return At(Bone::LowerLegL);
    case Bone::LowerLegL:
      return At(Bone::FootL);
    case Bone::FootL:
      return At(Bone::ToesL);
    case Bone::ToesL:
      return At(Bone::ToesL) + Vec3{0, 0, 0.04f * h};
    case Bone::UpperLegR:
      return At(Bone::LowerLegR);
    case Bone::LowerLegR:
      return At(Bone::FootR);
    case Bone::FootR:
      return At(Bone::ToesR);
    case Bone::ToesR:
      return At(Bone::ToesR) + Vec3{0, 0, 0.04f * h};
    default:
      return At(b) + Vec3{0, -0.16f * h, 0};  // hair and skirt hang down
  }
}

void FigureMesh::Add(MeshBuilder& parts, std::initializer_list<Bone> bones) {
  const auto built = parts.Build();
  Append(*built, std::span<const Bone>(bones.begin(), bones.size()));
}

void FigureMesh::Add(MeshBuilder& parts, std::initializer_list<Bone> bones,
                     const std::function<bool(Vec3, Bone)>& allowed) {
  const auto built = parts.Build();
  Append(*built, std::span<const Bone>(bones.begin(), bones.size()), allowed);
}

void FigureMesh::AddRigid(MeshBuilder& parts, Bone bone) {
  const auto built = parts.Build();
  Append(*built, std::span<const Bone>(&bone, 1));
}

// `bones` must hold at least one bone, as the first serves as the fallback. Missing normals,
// colours and uvs are filled with defaults so that the vertex arrays stay equally long.
void FigureMesh::Append(const Mesh& part, std::span<const Bone> bones,
                        const std::function<bool(Vec3, Bone)>& allowed) {
  const auto base = static_cast<uint32_t>(mesh_.positions.size());
  for (size_t v = 0; v < part.positions.size(); ++v) {
    const Vec3 p = part.positions[v];
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(v < part.normals.size() ? part.normals[v] : engine::kUp);
    mesh_.colours.push_back(v < part.colours.size() ? part.colours[v] : Vec4{1});
    mesh_.uvs.push_back(v < part.uvs.size() ? part.uvs[v] : Vec2{0});
    // The four nearest bones, weighted by inverse distance.
    std::array<std::pair<float, Bone>, 4> best;
    // Unused slots weigh nothing but still name a real bone. If `allowed` turns every bone down,
    // the total stays 0 and the vertex goes wholly to the first bone in the list.
    best.fill({0.0f, bones.front()});
    for (Bone b : bones) {
      if (allowed && !allowed(p, b)) continue;
      const float w = std::pow(1.0f / (SegmentDistance(p, At(b), Tip(b)) + kBlendReach), kFalloff);
      auto weakest = std::min_element(best.begin(), best.end());
      if (w > weakest->first) *weakest = {w, b};
    }
    // Strongest first, so the first bone is the one a vertex mostly follows.
    std::sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    float total = 0;
    for (const auto& [w, b] : best) total += w;
    glm::u8vec4 indices{0};
    Vec4 weights{0};
    for (int k = 0; k < 4; ++k) {
      indices[k] = static_cast<uint8_t>(engine::Index(best[k].second));
      weights[k] = total > 0 ? best[k].first / total : (k == 0 ? 1.0f : 0.0f);
    }
    mesh_.bone_indices.push_back(indices);
    mesh_.bone_weights.push_back(weights);
  }
  for (uint32_t i : part.indices) mesh_.indices.push_back(base + i);
}

std::shared_ptr<Mesh> FigureMesh::Build() {
  auto out = std::make_shared<Mesh>(std::move(mesh_));
  out->RecalculateBounds();
  // A fresh mesh replaces the moved-from one, so the next Add starts again from vertex 0 with
  // nothing left over.
  mesh_ = Mesh{};
  return out;
}

void Shell(MeshBuilder& b, Vec3 centre, Vec3 radii, float front_line, float back_line, const Detail& d) {
  const int around = d.sides * 2, down = std::max(3, d.rings * 2 / 3);
  // Flat facets lie inside the curve through their corners; a coarse cap is
  // grown until its facets clear the head beneath, or the skin shows through.
  const float widest = glm::radians(std::max(front_line, back_line));
  // With 8 facets around, 3 down and a widest line of 118 degrees, the divisor is cos 22.5 * cos
  // 19.7, about 0.87, so the radii grow by some 15 percent; at the near detail it is under 2.
  radii /= std::cos(kPi / around) * std::cos(widest / (2 * down));
  Mesh shell;
  for (int j = 0; j <= down; ++j)
    for (int i = 0; i <= around; ++i) {
      const float theta = 2 * kPi * i / around;  // 0 faces front
      // The open edge runs from the fringe in front down to the nape behind.
      const float behind = std::pow((1 - std::cos(theta)) * 0.5f, 0.7f);
      // Lines of 55 and 118 give 55 in front, 118 behind and about 94 at the side, where 0.5^0.7
      // is 0.62: the power below 1 makes the edge drop early on its way back.
      const float edge = glm::radians(front_line + (back_line - front_line) * behind);
      const float phi = edge * j / down;
      const Vec3 unit{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
      shell.positions.push_back(centre + unit * radii);
      shell.normals.push_back(engine::Normalized(unit / radii));
      shell.uvs.emplace_back(static_cast<float>(i) / around, static_cast<float>(j) / down);
    }
  const int row = around + 1;
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < around; ++i) {
      const uint32_t a = j * row + i, c = a + row;
      // Clockwise seen from outside, as the builder winds its solids.
      for (auto [p, q, r] : {std::array<uint32_t, 3>{a, a + 1, c + 1}, {a, c + 1, c}}) {
        const Vec3 n =
            engine::Cross(shell.positions[q] - shell.positions[p], shell.positions[r] - shell.positions[p]);
        // Row 0 is the crown point repeated, so one triangle of each pair there has no area and no
        // direction to test.
        if (glm::dot(n, n) < 1e-14f) continue;
        const bool out = glm::dot(n, shell.positions[p] - centre) > 0;
        shell.indices.insert(shell.indices.end(), {p, out ? q : r, out ? r : q});
      }
    }
  b.Merge(shell);
}

// The bend steers the curve without lying on it: halfway along, the lock is at a quarter root,
// half bend and a quarter tip.
void Lock(MeshBuilder& b, Vec3 root, Vec3 bend, Vec3 tip, Vec2 root_radii, const Detail& d) {
  const int steps = d.trims ? 4 : 2;
  std::vector<CrossSection> sections;
  for (int k = 0; k <= steps; ++k) {
    const float t = static_cast<float>(k) / steps;
    // A quadratic curve through the bend, tapering to a point.
    const Vec3 p = (1 - t) * (1 - t) * root + 2 * (1 - t) * t * bend + t * t * tip;
    // Four steps give factors of 0.7, 0.94, 0.77, 0.47 and 0.06: pinched where the lock leaves the
    // head, and above zero at the tip so the last ring keeps some width.
    const float taper = std::max(0.06f, 1 - t * t * 0.94f) * (k == 0 ? 0.7f : 1.0f);
    sections.push_back({p, root_radii * taper});
  }
  b.Tube(sections, std::max(3, d.sides / 2));
}

}  // namespace wardrobe
