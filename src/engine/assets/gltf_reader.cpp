/*
 * Reads a binary glTF file into a `Model`, mirroring its geometry, nodes and clips across the x
 * axis on the way. `ReadGltf` works in the order in which the parts refer to one another:
 * materials point at textures, and nodes at meshes, materials and skins. Numbers in buffers come
 * through `ReadAccessor`, which checks their bounds, and references between parts go through `At`.
 * Whatever does not fit throws a `Fault`, which `ReadGltf` turns into a `LoadError` that names the
 * model or its file.
 */
#include "engine/assets/gltf_reader.hpp"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/assets/model.hpp"
#include "engine/core/error.hpp"

namespace isles {
namespace {

// Flipping one axis changes the handedness of the space. The flip is its own inverse, so the same
// factor leads there and back.
constexpr Vec3 kMirror{-1.0F, 1.0F, 1.0F};
// For rotations as (x, y, z, w). Mirroring x keeps a turn about x and reverses turns about y and
// z: a quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
constexpr Vec4 kMirrorRotation{1.0F, -1.0F, -1.0F, 1.0F};

// Thrown inside this file, where the file's name is not at hand.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Looks up an index that came from the file. The parser uses -1 for a reference that was left out,
// so a required one that is absent fails here too.
template <typename List>
auto& At(List& list, int index, const char* what) {
  if (index < 0 || index >= std::ssize(list)) {
    throw Fault(fmt::format("{} {} does not exist", what, index));
  }
  return list[static_cast<std::size_t>(index)];
}

// Far beyond any place, time or index. Collision and navigation cannot work with much more.
bool TooLarge(double number) { return !(std::abs(number) <= 1e6); }

template <typename Stored>
float ReadNumber(const unsigned char* bytes, bool normalized) {
  Stored stored;
  // Copied because the bytes of an element need not be aligned for its type.
  std::memcpy(&stored, bytes, sizeof stored);
  const auto value = static_cast<float>(stored);
  // `TooLarge` is written as a negated comparison, so that it is true for NaN as well.
  if (TooLarge(value)) throw Fault("a number is too large, or not a number");
  // Normalised integers stand for fractions of their largest value: an unsigned byte of 51 becomes
  // 51 / 255 = 0.2.
  return normalized ? value / static_cast<float>(std::numeric_limits<Stored>::max()) : value;
}

// The readers share one function type, so the choice is made once for an accessor and not again
// for each number.
auto NumberReader(int component_type) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>;
    default:
      throw Fault("an accessor has an unknown component type");
  }
}

std::span<const unsigned char> BytesOf(const tinygltf::Model& gltf, int view_index) {
  const tinygltf::BufferView& view = At(gltf.bufferViews, view_index, "buffer view");
  const std::span data(At(gltf.buffers, view.buffer, "buffer").data);
  // The offset is tested first so that the subtraction cannot wrap. In a buffer of 100 bytes, a
  // view at 90 with length 20 fails, as only 10 are left.
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
    throw Fault("a buffer view runs past its buffer");
  }
  return data.subspan(view.byteOffset, view.byteLength);
}

// An accessor's elements as T, which is made of floats. Those it does not give stay as in `fill`.
template <typename T>
std::vector<T> ReadAccessor(const tinygltf::Model& gltf, int index, const T& fill = T{}) {
  const tinygltf::Accessor& accessor = At(gltf.accessors, index, "accessor");
  if (accessor.sparse.isSparse) throw Fault("sparse accessors are not supported");
  const auto bytes = BytesOf(gltf, accessor.bufferView);
  const auto read = NumberReader(accessor.componentType);
  const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
  // A stride of 0 means that elements are packed. Three floats then give max(0, 4 * 3) = 12 bytes,
  // while interleaved data keeps its own larger stride.
  const std::size_t stride =
      std::max(gltf.bufferViews[accessor.bufferView].byteStride, size * width);
  // Fewer components than T holds are fine: a colour of three numbers read as a `Vec4` keeps the
  // fourth of `fill`. More would write past the element.
  if (width * sizeof(float) > sizeof(T)) throw Fault("an accessor has the wrong type");
  // The last element needs its own bytes but not a whole stride: 3 elements of 12 bytes at stride
  // 32 take 2 * 32 + 12 = 76. An empty accessor is refused too, so callers such as `SpaceKeys` can
  // rely on a first value.
  if (accessor.count == 0 || std::max(accessor.count, accessor.byteOffset) > bytes.size() ||
      accessor.byteOffset + (accessor.count - 1) * stride + size * width > bytes.size()) {
    throw Fault("an accessor runs past its buffer view");
  }
  std::vector<T> values(accessor.count, fill);
  const unsigned char* element = &bytes[accessor.byteOffset];
  for (std::size_t i = 0; i < values.size(); ++i) {
    auto* numbers = reinterpret_cast<float*>(&values[i]);
    for (std::size_t n = 0; n < width; ++n) {
      numbers[n] = read(element + i * stride + n * size, accessor.normalized);
    }
  }
  return values;
}

// Appends one attribute of a primitive whose vertices are `first` to `end` of the mesh, each
// value stored as `store` makes it. Vertices of other primitives that lack it get `fill`.
template <typename T, typename Stored, typename Store = std::identity>
void AppendAttribute(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive,
                     const char* name, std::pair<std::size_t, std::size_t> vertices, const T& fill,
                     std::vector<Stored>& values, Store store = {}) {
  const auto [first, end] = vertices;
  const auto found = primitive.attributes.find(name);
  if (found == primitive.attributes.end()) {
    // While no primitive has had the attribute the list stays empty, which marks the mesh as
    // lacking it. Otherwise it is kept as long as the positions.
    if (!values.empty()) values.resize(end, store(fill));
    return;
  }
  const std::vector<T> added = ReadAccessor(gltf, found->second, fill);
  if (added.size() != end - first) throw Fault(fmt::format("{} has the wrong length", name));
  // Makes up for earlier primitives without the attribute. If the first has 4 vertices and no
  // normals and the second has 6 with normals, this adds 4 fills before the 6 are appended. When
  // nothing is owed, the size is already `first`.
  values.resize(first, store(fill));
  std::ranges::transform(added, std::back_inserter(values), store);
}

void AppendTriangles(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive,
                     std::size_t first, Mesh& mesh) {
  const std::size_t count = mesh.positions.size() - first;
  std::vector<float> corners(count);
  // Without indices the vertices form triangles in the order in which they are stored.
  std::iota(corners.begin(), corners.end(), 0.0F);
  // Reading indices as floats loses nothing: `ReadNumber` refuses those above 1e6, and a float
  // holds whole numbers exactly up to 16777216.
  if (primitive.indices >= 0) corners = ReadAccessor<float>(gltf, primitive.indices);
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3 != 0) {
    throw Fault("a mesh is not a list of triangles");
  }
  // Each primitive becomes one part: where its indices start and how many there are. It has to be
  // recorded before the loop adds them.
  mesh.parts.push_back({static_cast<std::uint32_t>(mesh.indices.size()),
                        static_cast<std::uint32_t>(corners.size())});
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    // The mirror turns each triangle over; this turns it back.
    for (const float corner : {corners[i], corners[i + 2], corners[i + 1]}) {
      if (corner < 0.0F || corner >= static_cast<float>(count)) {
        throw Fault("a triangle names a vertex that does not exist");
      }
      // The file counts vertices from the start of the primitive, the mesh from its own. With
      // `first` at 4, the triangle 0, 1, 2 is stored as 4, 6, 5.
      mesh.indices.push_back(static_cast<std::uint32_t>(first + static_cast<std::size_t>(corner)));
    }
  }
}

// Puts the heaviest joints first, so that most meshes can be skinned with two.
void SortInfluences(const std::vector<Vec4>& joints, Mesh& mesh) {
  if (joints.size() != mesh.weights.size()) throw Fault("joints and weights do not match");
  mesh.joints.resize(joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // A copy, since the loop below overwrites the weights that it reads from.
    const Vec4 weights = mesh.weights[i];
    std::array order = {0, 1, 2, 3};
    // Weights (0.1, 0.6, 0.3, 0) give the order 1, 2, 0, 3 and are stored as (0.6, 0.3, 0.1, 0);
    // the joints are moved in the same order, so the pairs stay together.
    std::ranges::sort(order, [&](int a, int b) { return weights[a] > weights[b]; });
    for (int slot = 0; slot < 4; ++slot) {
      mesh.weights[i][slot] = weights[order[slot]];
      mesh.joints[i][slot] =
          static_cast<std::uint8_t>(std::clamp(joints[i][order[slot]], 0.0F, 255.0F));
    }
  }
}

Mesh ReadMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source) {
  Mesh mesh;
  mesh.name = source.name;
  std::vector<Vec4> joints;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    const auto positions = primitive.attributes.find("POSITION");
    if (positions == primitive.attributes.end()) throw Fault("a mesh has no positions");
    // Positions are read first because they set the range of vertices that the other attributes of
    // this primitive must match.
    const std::size_t first = mesh.positions.size();
    for (const Vec3& position : ReadAccessor<Vec3>(gltf, positions->second)) {
      mesh.positions.push_back(position * kMirror);
    }
    const std::pair vertices(first, mesh.positions.size());
    AppendAttribute(gltf, primitive, "NORMAL", vertices, kUp, mesh.normals);
    AppendAttribute(gltf, primitive, "COLOR_0", vertices, kWhite, mesh.colors, PackColor);
    AppendAttribute(gltf, primitive, "TEXCOORD_0", vertices, Vec2(0.0F), mesh.uvs);
    AppendAttribute(gltf, primitive, "JOINTS_0", vertices, Vec4(0.0F), joints);
    AppendAttribute(gltf, primitive, "WEIGHTS_0", vertices, Vec4(1, 0, 0, 0), mesh.weights);
    AppendTriangles(gltf, primitive, first, mesh);
  }
  // Normals and texture coordinates are converted once, after the loop. Inside it, those of
  // earlier primitives would be flipped again by each later one.
  for (Vec3& normal : mesh.normals) normal *= kMirror;
  // The vertical coordinate is counted from the opposite edge, so 0.25 becomes 0.75.
  for (Vec2& uv : mesh.uvs) uv.y = 1.0F - uv.y;
  SortInfluences(joints, mesh);
  mesh.Finish();
  return mesh;
}

// Numbers that the file may leave out.
template <typename T>
T ReadNumbers(const std::vector<double>& numbers, T value) {
  if (numbers.empty()) return value;
  // The length must match exactly, as the copy below writes straight into the floats of `value`:
  // three numbers for a `Vec3`, sixteen for a `Mat4`.
  if (numbers.size() * sizeof(float) != sizeof(T)) throw Fault("a vector has the wrong length");
  if (std::ranges::any_of(numbers, TooLarge)) throw Fault("a number is too large");
  std::ranges::copy(numbers, glm::value_ptr(value));
  return value;
}

MaterialPtr ReadMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source,
                         const Model& model) {
  auto material = std::make_shared<Material>();
  material->name = source.name;
  material->color = ReadNumbers(source.pbrMetallicRoughness.baseColorFactor, kWhite);
  material->double_sided = source.doubleSided;
  // The start of a material's name picks its shading; a name with none of these prefixes keeps the
  // default.
  if (source.name.starts_with("foliage")) material->shading = Shading::kFoliage;
  if (source.name.starts_with("flow")) material->shading = Shading::kFlow;
  if (source.name.starts_with("glow")) material->shading = Shading::kUnlit;
  if (source.name.starts_with("character")) {
    material->shading = Shading::kCharacter;
    material->render_queue = render_queue::kCharacters;
  }
  // Comes after the names so that blending decides the queue: a blended "character" material keeps
  // its shading but is drawn with the transparent ones.
  if (source.alphaMode == "BLEND") {
    material->render_queue = render_queue::kTransparent;
    material->z_write = false;
  }
  if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
    const int image = At(gltf.textures, texture, "texture").source;
    // The material only borrows the texture, which the model owns. The textures are in the order
    // of the file's images, so the image's index finds it.
    material->main_texture = At(model.textures, image, "image").get();
  }
  return material;
}

// Mirrors into the file's space, applies the matrix and mirrors back. A move by (2, 3, 4) becomes
// (-2, 3, 4), and a plain scale is unchanged.
Mat4 Mirrored(const Mat4& matrix) {
  const Mat4 mirror = Compose(Vec3(0.0F), kNoRotation, kMirror);
  return mirror * matrix * mirror;
}

Skin ReadSkin(const tinygltf::Model& gltf, const tinygltf::Skin& source) {
  // The file may leave the matrices out, in which case each joint has the identity.
  Skin skin{source.joints, std::vector(source.joints.size(), Mat4(1.0F))};
  if (source.inverseBindMatrices >= 0) {
    skin.inverse_binds = ReadAccessor<Mat4>(gltf, source.inverseBindMatrices);
  }
  if (skin.joints.empty() || skin.joints.size() > Skin::kMostJoints ||
      skin.joints.size() != skin.inverse_binds.size()) {
    throw Fault(fmt::format("a skin needs 1 to {} joints and a matrix each", Skin::kMostJoints));
  }
  // Called only for its check, so that a joint that is not a node fails here.
  for (const int joint : skin.joints) At(gltf.nodes, joint, "joint");
  for (Mat4& matrix : skin.inverse_binds) matrix = Mirrored(matrix);
  return skin;
}

nlohmann::json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  // Asked before `IsNumber`, which is true for integers as well, so that whole numbers stay whole
  // in the JSON.
  if (value.IsInt()) return value.Get<int>();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsString()) return value.Get<std::string>();
  auto json = value.IsArray() ? nlohmann::json::array() : nlohmann::json::object();
  // A value holds either items or members, so at most one of these loops finds anything.
  for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) {
    json.push_back(ToJson(item));
  }
  for (const auto& [key, member] : value.Get<tinygltf::Value::Object>()) json[key] = ToJson(member);
  return json;
}

void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
  // A matrix takes the place of separate position, rotation and scale, so it is split into them.
  // The skew and perspective that come out are dropped.
  if (!source.matrix.empty()) {
    Vec3 skew;
    Vec4 perspective;
    glm::decompose(Mirrored(ReadNumbers(source.matrix, Mat4(1.0F))), node.scale, node.rotation,
                   node.position, skew, perspective);
    return;
  }
  const Vec4 rotation = ReadNumbers(source.rotation, Vec4(0, 0, 0, 1)) * kMirrorRotation;
  node.position = ReadNumbers(source.translation, Vec3(0.0F)) * kMirror;
  node.rotation = glm::normalize(Quat(rotation.w, Vec3(rotation)));
  // Scale needs no mirror, since the two flips around it cancel out.
  node.scale = ReadNumbers(source.scale, Vec3(1.0F));
}

void AttachMesh(const tinygltf::Model& gltf, const tinygltf::Node& source, const Model& model,
                ModelNode& node) {
  // The node keeps pointers to its mesh and skin, which is why `ReadGltf` fills both lists before
  // it reads nodes.
  node.mesh = &At(model.meshes, source.mesh, "mesh");
  for (const tinygltf::Primitive& primitive : gltf.meshes[source.mesh].primitives) {
    // A negative index means that the primitive names no material. The last in the list is the
    // plain one that `ReadGltf` adds after those of the file.
    node.materials.push_back(primitive.material < 0
                                 ? model.materials.back()
                                 : At(model.materials, primitive.material, "material"));
  }
  if (source.skin < 0) return;
  node.skin = &At(model.skins, source.skin, "skin");
  // True for a vertex with a joint beyond the skin's list. Slots of no weight are checked like the
  // others.
  const auto unknown = [&](glm::u8vec4 joints) {
    return std::max({joints.x, joints.y, joints.z, joints.w}) >= node.skin->joints.size();
  };
  if (node.mesh->joints.empty() || std::ranges::any_of(node.mesh->joints, unknown)) {
    throw Fault(fmt::format("the mesh of \"{}\" does not fit its skin", node.name));
  }
}

void Adopt(Model& model, int parent, int child) {
  ModelNode& node = At(model.nodes, child, "node");
  // Walks up from the parent to see whether the child is already above it. If node 1 is under node
  // 0, an attempt to put 0 under 1 goes from 1 to 0 and fails. The walk ends because earlier links
  // were checked in the same way.
  int above = parent;
  while (above >= 0 && above != child) above = model.nodes[above].parent;
  if (above == child || node.parent >= 0) throw Fault("the nodes do not form a tree");
  node.parent = parent;
  model.nodes[parent].children.push_back(child);
}

void ReadNodes(const tinygltf::Model& gltf, Model& model) {
  if (gltf.nodes.empty()) throw Fault("it has no nodes");
  // Parsed once and shared by the nodes without extras, so that `extras` can be read on those too.
  const DataNode no_extras = DataNode::Parse("{}", model.name);
  for (const tinygltf::Node& source : gltf.nodes) {
    ModelNode& node = model.nodes.emplace_back();
    node.name = source.name;
    node.extras = source.extras.IsObject()
                      ? DataNode::Parse(ToJson(source.extras).dump(), model.name + ": " + node.name)
                      : no_extras;
    ReadPlacement(source, node);
    if (source.mesh >= 0) AttachMesh(gltf, source, model, node);
  }
  // Links are made in a second pass, because a node may name children that come later in the list.
  for (int i = 0; i < std::ssize(gltf.nodes); ++i) {
    for (const int child : gltf.nodes[i].children) Adopt(model, i, child);
  }
  for (int i = 0; i < std::ssize(model.nodes); ++i) {
    if (model.nodes[i].parent < 0) model.roots.push_back(i);
  }
}

AnimationChannel ReadChannel(const tinygltf::Model& gltf, const tinygltf::AnimationChannel& source,
                             const tinygltf::AnimationSampler& sampler) {
  AnimationChannel channel{.stepped = sampler.interpolation == "STEP",
                           .times = ReadAccessor<float>(gltf, sampler.input),
                           .values = ReadAccessor<Vec4>(gltf, sampler.output),
                           .node = At(gltf.nodes, source.target_node, "node").name};
  // Cubic keys store three values for each time, so 10 times come with 30 values and fail here.
  // Sorted times are what the search in a sample depends on.
  if (channel.values.size() != channel.times.size() || !std::ranges::is_sorted(channel.times)) {
    throw Fault("a clip needs one linear or stepped key for each of its ascending times");
  }
  // Right for positions; rotations and scales replace it below. The fourth number is not used by
  // positions.
  Vec4 mirror(kMirror, 1.0F);
  if (source.target_path == "rotation") {
    channel.property = AnimationChannel::Property::kRotation;
    mirror = kMirrorRotation;
  } else if (source.target_path == "scale") {
    channel.property = AnimationChannel::Property::kScale;
    mirror = Vec4(1.0F);
  } else if (source.target_path != "translation") {
    throw Fault(fmt::format("a clip cannot move \"{}\"", source.target_path));
  }
  for (Vec4& value : channel.values) value *= mirror;
  SpaceKeys(channel);
  return channel;
}

AnimationClip ReadClip(const tinygltf::Model& gltf, const tinygltf::Animation& source) {
  AnimationClip clip{.name = source.name};
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    clip.channels.push_back(
        ReadChannel(gltf, channel, At(source.samplers, channel.sampler, "sampler")));
    // The times are ascending, so the last is the channel's latest, and the clip lasts as long as
    // its longest channel.
    clip.duration = std::max(clip.duration, clip.channels.back().times.back());
  }
  return clip;
}

tinygltf::Model Parse(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  // Textures decode their own pixels, and only if they are drawn.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::Model gltf;
  std::string error;
  std::string warning;
  bool parsed = false;
  // The parser itself may throw on some damage, such as an empty buffer.
  try {
    parsed = parser.LoadBinaryFromMemory(&gltf, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()));
  } catch (const std::exception& fault) {
    error = fault.what();
  }
  // Only the first line of the parser's error is kept, so that the message stays on one line.
  if (!parsed) throw Fault("not a sound glTF binary: " + error.substr(0, error.find('\n')));
  return gltf;
}

// What faults call the file: the name that the model was asked for by, where it has one.
std::string SourceOf(const std::filesystem::path& file, const Model& model) {
  return model.name.empty() ? file.string() : model.name;
}

}  // namespace

// The `try` spans the whole body, so a `Fault` from any step gets the name of its source here. By
// then the model may be partly filled.
void ReadGltf(const std::filesystem::path& file, Model& model) try {
  const tinygltf::Model gltf = Parse(ReadFile(file));
  // One texture for each image, in the file's order, made before the materials that look them up
  // by index. The bytes are copied, as `gltf` ends with this function.
  for (const tinygltf::Image& image : gltf.images) {
    const auto png = BytesOf(gltf, image.bufferView);
    model.textures.push_back(
        std::make_unique<Texture>(std::vector(png.begin(), png.end()), SourceOf(file, model)));
    model.textures.back()->repeats = true;
  }
  for (const auto& material : gltf.materials) {
    model.materials.push_back(ReadMaterial(gltf, material, model));
  }
  model.materials.push_back(std::make_shared<Material>());  // For primitives that name none.
  for (const auto& mesh : gltf.meshes) model.meshes.push_back(ReadMesh(gltf, mesh));
  for (const auto& skin : gltf.skins) model.skins.push_back(ReadSkin(gltf, skin));
  ReadNodes(gltf, model);
  for (const auto& animation : gltf.animations) model.clips.push_back(ReadClip(gltf, animation));
} catch (const Fault& fault) {
  throw LoadError(fmt::format("{}: {}", SourceOf(file, model), fault.what()));
}

}  // namespace isles
