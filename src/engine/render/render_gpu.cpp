/*
 * Turns materials, meshes and textures into GL objects on first use and keeps them for later
 * draws. A draw goes through UseMaterial, which picks a program with ProgramFor, makes it current
 * and sets the property values, fetching textures through TextureFor; MeshFor then gives the
 * vertex array to bind. Meshes and textures are cached by address, with a weak owner and a version
 * to show when an entry is stale, while programs are cached by shader name and variant and checked
 * against the source's revision. Sweep runs at the end of a frame and drops entries whose owner
 * has died. All of it needs the GL context to be current, construction and destruction included.
 */
#include "engine/render/render_gpu.h"

#include <algorithm>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/log.h"
#include "engine/render/skinning.h"

namespace engine::render {
namespace {

// These values are attribute locations, and nothing here binds names to them, so the vertex stages
// must declare the same numbers. They also match the slots in GpuMesh::buffers: kOutlineNormal is
// 6 and its data goes into buffers[6].
enum Attribute : GLuint { kPosition, kNormal, kColour, kUv, kBoneIndices, kBoneWeights, kOutlineNormal };

// Returns 0 on failure, after logging and deleting the shader object, so the caller has nothing to
// clean up for that stage.
GLuint Compile(GLenum stage, const std::string& text, const std::string& shader) {
  const GLuint id = glCreateShader(stage);
  const char* source = text.c_str();
  glShaderSource(id, 1, &source, nullptr);
  glCompileShader(id);
  GLint ok = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(id, sizeof info, nullptr, info);
    Log("shader {} does not compile: {}", shader, info);
    glDeleteShader(id);
    return 0;
  }
  return id;
}

// Normals averaged over the vertices that share a position, for the outline
// hull: split normals at a box's corners would tear the hull open.
std::vector<Vec3> OutlineNormals(const Mesh& mesh) {
  // Positions are matched exactly, with no tolerance: two corners that differ by a rounding error
  // stay apart and get separate normals.
  struct Key {
    float x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      return std::hash<float>()(k.x) ^ (std::hash<float>()(k.y) * 31) ^ (std::hash<float>()(k.z) * 131);
    }
  };
  std::unordered_map<Key, Vec3, Hash> sums;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    // At a box corner the normals (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), which normalizes
    // to about 0.58 on each axis, so all three copies of the corner move the same way.
    sums[{p.x, p.y, p.z}] += i < mesh.normals.size() ? mesh.normals[i] : Vec3{0};
  }
  std::vector<Vec3> out;
  out.reserve(mesh.positions.size());
  for (const Vec3& p : mesh.positions) out.push_back(Normalized(sums[{p.x, p.y, p.z}]));
  return out;
}

// Gives exactly `count` elements, because an index that reaches a vertex must find a value in
// every enabled attribute. Three given for a count of five keeps the three and adds two fallbacks;
// five given for a count of three keeps the first three.
template <class T>
std::vector<T> Filled(const std::vector<T>& given, size_t count, T fallback) {
  if (given.size() == count) return given;
  std::vector<T> out(count, fallback);
  std::copy_n(given.begin(), std::min(count, given.size()), out.begin());
  return out;
}

// The mesh's vertex array must be bound first, since it records the attribute together with the
// buffer bound at that moment. Elements are read tightly packed, so T must be exactly `components`
// values of `type`. `integer` keeps whole numbers whole; the other call would hand the shader
// floats.
template <class T>
void Upload(GLuint buffer, GLuint attribute, const std::vector<T>& data, GLint components, GLenum type,
            bool integer = false) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(attribute);
  if (integer)
    glVertexAttribIPointer(attribute, components, type, 0, nullptr);
  else
    glVertexAttribPointer(attribute, components, type, GL_FALSE, 0, nullptr);
}

// Resetting the record clears the GL names, so the entry can be filled again and a second call
// deletes nothing: GL ignores the name 0.
void FreeMesh(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vertex_array);
  glDeleteBuffers(8, m.buffers);
  m = GpuMesh{};
}

// Joins several lambdas into one callable, so that std::visit picks the one whose parameter fits
// the value held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

RenderSystem::Gpu::Gpu() {
  const uint8_t pixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // GL's default minifying filter expects mipmaps; with this single level the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &empty_vertex_array);
}

RenderSystem::Gpu::~Gpu() {
  for (auto& [key, m] : meshes) FreeMesh(m);
  for (auto& [key, t] : textures) glDeleteTextures(1, &t.id);
  for (auto& [key, p] : programs)
    if (p.id) glDeleteProgram(p.id);
  glDeleteTextures(1, &white);
  glDeleteVertexArrays(1, &empty_vertex_array);
}

// The returned program may have id 0, which callers must check. The reference stays good while
// other programs are added, as std::map does not move its entries.
GpuProgram& RenderSystem::Gpu::ProgramFor(const ShaderSource& source, unsigned variant) {
  static constexpr std::pair<unsigned, std::string_view> kDefines[] = {
      {kSunShadows, "SUN_SHADOWS"}, {kWhiteTexture, "WHITE_TEXTURE"}, {kUnskinned, "UNSKINNED"}};
  const std::string vertex_body =
      source.vertex.empty()
          ? std::string(source.kind == ShaderKind::Screen ? ScreenVertexStage() : SurfaceVertexStage())
          : source.vertex;
  // A shader that never tests a name has one program whatever its value. The text is read once.
  auto [tests, unread] = variants_tested.try_emplace(source.name);
  // `unread` is true when the name was just inserted. A changed revision also forces a new scan,
  // since the new text may test other names.
  if (unread || tests->second.first != source.revision) {
    unsigned tested = 0;
    for (const auto& [bit, name] : kDefines)
      if (vertex_body.find(name) != std::string::npos || source.fragment.find(name) != std::string::npos)
        tested |= bit;
    tests->second = {source.revision, tested};
  }
  // Bits the text never mentions are dropped before the lookup. Asked for 5 (kSunShadows and
  // kUnskinned), a shader that names only UNSKINNED has tested = 4 and uses variant 4, sharing it
  // with a request for 4.
  variant &= tests->second.second;
  auto [it, fresh] = programs.try_emplace({source.name, variant});
  GpuProgram& program = it->second;
  // `fresh` is needed beside the revision: a new entry starts at revision 0, which alone could
  // pass for a match.
  if (!fresh && program.revision == source.revision) return program;
  if (program.id) glDeleteProgram(program.id);
  // Clears the old uniform locations and the property list, which is appended to below. Storing
  // the revision before compiling means a broken shader is tried and logged once per revision and
  // variant, not at every draw.
  program = GpuProgram{};
  program.revision = source.revision;

  // The version directive has to open the text, so the defines come after it and the shader
  // sources must not carry their own.
  std::string header = "#version 300 es\nprecision highp float;\n";
  for (const auto& [bit, name] : kDefines)
    if (variant & bit) header += "#define " + std::string(name) + "\n";
  const GLuint vertex = Compile(GL_VERTEX_SHADER, header + vertex_body, source.name);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header + source.fragment, source.name);
  if (vertex && fragment) {
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    glLinkProgram(program.id);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char info[1024] = {};
      glGetProgramInfoLog(program.id, sizeof info, nullptr, info);
      Log("shader {} does not link: {}", source.name, info);
      glDeleteProgram(program.id);
      program.id = 0;
    }
  }
  if (program.id) {
    // An absent uniform gives -1, and GL silently ignores writes to -1, so the code that sets
    // uniforms needs no checks.
    auto locate = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    auto& at = program.at;
    at.model = locate("u_model"), at.normal_matrix = locate("u_normal_matrix");
    at.view_projection = locate("u_view_projection"), at.camera_position = locate("u_camera_position");
    at.sun_direction = locate("u_sun_direction"), at.sun_colour = locate("u_sun_colour");
    at.ambient = locate("u_ambient"), at.fog_colour = locate("u_fog_colour"),
    at.fog_range = locate("u_fog_range");
    at.opacity = locate("u_opacity"), at.source = locate("u_source"),
    at.source_size = locate("u_source_size");
    at.time = locate("u_time");
    at.shadow_map = locate("u_shadow_map"), at.shadow_matrix = locate("u_shadow_matrix");
    at.shadow_strength = locate("u_shadow_strength");
    at.skinned = locate("u_skinned"), at.bones = locate("u_bones");
    at.bone_count = locate("u_bone_count");
    // Every property adds a pair, texture or not, so that indices line up with source.properties
    // in UseMaterial. A property called "texture" looks up u_texture and u_texture_st.
    for (const ShaderProperty& p : source.properties) {
      const std::string uniform = "u_" + p.name;
      program.properties.emplace_back(locate(uniform.c_str()), locate((uniform + "_st").c_str()));
    }
  }
  // A shader still attached to a program is only marked here and goes when the program does. This
  // also frees the one stage that compiled when the other failed.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return program;
}

const GpuMesh& RenderSystem::Gpu::MeshFor(const MeshHandle& mesh) {
  GpuMesh& m = meshes[mesh.get()];
  // The address alone is not enough: a new mesh can be allocated where a dead one was. The dead
  // owner then locks to null, differs from `mesh`, and the entry is rebuilt.
  if (m.vertex_array && m.owner.lock() == mesh && m.version == mesh->version()) return m;
  if (m.vertex_array) FreeMesh(m);
  m.owner = mesh;
  m.version = mesh->version();
  glGenVertexArrays(1, &m.vertex_array);
  glBindVertexArray(m.vertex_array);
  glGenBuffers(8, m.buffers);
  const Mesh& data = *mesh;
  Upload(m.buffers[0], kPosition, data.positions, 3, GL_FLOAT);
  // What a mesh leaves out is filled in: normals up, colour white, no texture position.
  const size_t count = data.positions.size();
  Upload(m.buffers[1], kNormal, Filled(data.normals, count, kUp), 3, GL_FLOAT);
  Upload(m.buffers[2], kColour, Filled(data.colours, count, Vec4{1}), 4, GL_FLOAT);
  Upload(m.buffers[3], kUv, Filled(data.uvs, count, Vec2{0}), 2, GL_FLOAT);
  // Otherwise attributes 4 and 5 stay disabled and their buffers empty, and a shader that reads
  // them gets GL's constant attribute value.
  if (data.skinned() && data.bone_weights.size() == data.positions.size()) {
    // Strongest first, so that a draw limited to fewer bones keeps the ones that matter.
    std::vector<glm::u8vec4> bones = data.bone_indices;
    // Sorted as copies, so the mesh keeps its own order.
    std::vector<Vec4> weights = data.bone_weights;
    for (size_t v = 0; v < bones.size(); ++v) StrongestFirst(bones[v], weights[v]);
    Upload(m.buffers[4], kBoneIndices, bones, 4, GL_UNSIGNED_BYTE, true);
    Upload(m.buffers[5], kBoneWeights, weights, 4, GL_FLOAT);
  }
  Upload(m.buffers[6], kOutlineNormal, OutlineNormals(data), 3, GL_FLOAT);
  // The index buffer binding belongs to the bound vertex array, so this must come before the array
  // is unbound below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[7]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  m.index_count = static_cast<int>(data.indices.size());
  glBindVertexArray(0);
  return m;
}

unsigned RenderSystem::Gpu::TextureFor(const std::shared_ptr<Texture>& texture) {
  if (!texture) return white;
  GpuTexture& t = textures[texture.get()];
  if (t.id && t.owner.lock() == texture && t.version == texture->version()) return t.id;
  // A changed texture keeps its GL name and is uploaded again in place. The upload leaves it bound
  // on whichever unit is active.
  if (!t.id) glGenTextures(1, &t.id);
  t.owner = texture;
  t.version = texture->version();
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels().data());
  const bool linear = texture->filter() == TextureFilter::Linear;
  // Must follow the upload, and be repeated with each one, because the minifying filter below
  // reads the smaller levels.
  if (linear) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = texture->wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t.id;
}

// On null the previously used program is still current, so the caller must skip its draw.
GpuProgram* RenderSystem::Gpu::UseMaterial(const Material& material, int first_unit, unsigned variant) {
  if (const ShaderProperty* texture = material.source().Find("texture")) {
    const auto* slot = std::get_if<TextureSlot>(&material.Value(*texture));
    if (slot && !slot->texture) variant |= kWhiteTexture;
  }
  GpuProgram& program = ProgramFor(material.source(), variant);
  if (!program.id) return nullptr;
  glUseProgram(program.id);
  // Counts up once per texture slot. Surface draws start at 0 and have units 0 to 6 before
  // reaching kShadowUnit; screen passes start at 1, leaving 0 for the source picture.
  int unit = first_unit;
  const auto& properties = material.source().properties;
  for (size_t i = 0; i < properties.size() && i < program.properties.size(); ++i) {
    // Plain copies, since older compilers let no lambda capture a structured binding.
    const auto location = program.properties[i].first;
    const auto st_location = program.properties[i].second;
    std::visit(
        Overloaded{[&](float f) { glUniform1f(location, f); }, [&](int n) { glUniform1i(location, n); },
                   [&](const Vec4& c) { glUniform4fv(location, 1, glm::value_ptr(c)); },
                   [&](const TextureSlot& t) {
                     // The unit is made active before TextureFor runs, since an upload there binds
                     // the texture and would otherwise replace the one on the previous unit.
                     glActiveTexture(GL_TEXTURE0 + unit);
                     glBindTexture(GL_TEXTURE_2D, TextureFor(t.texture));
                     glUniform1i(location, unit++);
                     // Offset in xy and scale in zw: offset (0.5, 0) with scale (2, 2) arrives as
                     // (0.5, 0, 2, 2).
                     const Vec4 st{t.offset, t.scale};
                     glUniform4fv(st_location, 1, glm::value_ptr(st));
                   }},
        material.Value(properties[i]));
  }
  return &program;
}

// Programs are not swept; they stay until replaced or until the Gpu is destroyed.
void RenderSystem::Gpu::Sweep() {
  for (auto it = meshes.begin(); it != meshes.end();)
    if (it->second.owner.expired()) {
      FreeMesh(it->second);
      // erase returns the following entry, so the iterator is advanced by hand only when nothing
      // was removed.
      it = meshes.erase(it);
    } else {
      ++it;
    }
  for (auto it = textures.begin(); it != textures.end();)
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    } else {
      ++it;
    }
}

}  // namespace engine::render
