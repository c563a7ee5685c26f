/*
 * Builds a world from the options and plays it forward in fixed steps. Order matters in the
 * constructor: the models are placed first, the camera is then fitted to them, and only after that
 * do effects, sea, sky and floor join. A clip is looked up once and applied to every actor in the
 * animation phase of each frame, where the actors also travel. Islands are kept apart as scenery,
 * which is neither moved nor posed.
 */
#include "stage.hpp"

#include <fmt/format.h>

#include "content/effects/effects.hpp"
#include "engine/animation/rig.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/input/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sea_and_sky.hpp"

namespace isles::preview {
namespace {

constexpr float kFrameSeconds = 1.0F / 60.0F;
constexpr float kFloorRadius = 60.0F;
constexpr Color kFloorColor{0.30F, 0.58F, 0.10F, 1.0F};
constexpr float kShadowRadius = 0.65F;
constexpr Color kTrailTint = Rgb(0x7FDCFF);

Vec3 ToVec3(std::span<const float> xyz) { return {xyz[0], xyz[1], xyz[2]}; }

// A file, or else a name in the asset folder.
const Model& LoadModel(World& world, const std::string& name) {
  // A file on disk wins over an asset of the same name. Its path is made absolute, so it no longer
  // depends on the working directory.
  const bool is_file = std::filesystem::exists(name);
  return world.Get<Assets>().Get<Model>(is_file ? std::filesystem::absolute(name).string() : name);
}

bool StartsWithAny(const std::string& name, const std::vector<std::string>& prefixes) {
  return std::ranges::any_of(prefixes,
                             [&](const auto& prefix) { return name.starts_with(prefix); });
}

Bounds VisibleBounds(const Object& root) {
  std::vector<Vec3> corners;
  root.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.object().active()) return;
    const Bounds bounds = renderer.mesh->bounds.Transformed(renderer.transform().matrix());
    corners.insert(corners.end(), {bounds.min, bounds.max});
  });
  // With nothing to see, a box one unit high at the root still gives the camera something to
  // frame.
  if (corners.empty()) corners = {root.transform().position(), root.transform().position() + kUp};
  return BoundsOf(corners);
}

void Apply(const AnimationChannel& channel, float seconds, Transform& bone) {
  const Vec4 value = SampleChannel(channel, seconds);
  switch (channel.property) {
    case AnimationChannel::Property::kPosition:
      return bone.SetLocalPosition(value);
    case AnimationChannel::Property::kRotation:
      // Samples hold x, y, z, w, but the quaternion's constructor takes w first.
      return bone.SetLocalRotation(Quat(value.w, Vec3(value)));
    case AnimationChannel::Property::kScale:
      return bone.SetLocalScale(value);
  }
}

}  // namespace

Stage::Stage(const Options& options, glm::ivec2 frame_size) : options_(options) {
  world_.Get<Screen>() = {.width = frame_size.x, .height = frame_size.y};
  world_.Build([this] {
    AddModels();
    actors_.transform().SetPosition(ToVec3(options_.at));
    actors_.transform().SetRotation(FromYaw(options_.turn));
    const bool only_scenery = actors_.children().empty() && !scenery_.children().empty();
    // Islands are framed only when they are alone; otherwise they are a backdrop. The bounds are
    // taken after the actors are placed and before any effect or clip is applied, so neither
    // changes the framing.
    AddCamera(VisibleBounds(only_scenery ? scenery_ : actors_));
    for (const std::string& effect : options_.effects) AddEffect(actors_, effect);
    if (options_.sea) world_.AddRoot("sea").Add<Sea>().AddShores(scenery_);
    if (!options_.no_sky) world_.AddRoot("sky").Add<Sky>();
    AddFloor();
  });
  FindClip();
  // Needed for a picture at time 0, for which RunUntil runs no frame.
  Pose();
  world_.Schedule(Phase::kAnimation, [this](float seconds) {
    actors_.transform().Translate(ToVec3(options_.travel) * seconds);
    Pose();
  });
}

float Stage::natural_seconds() const { return clip_ != nullptr ? clip_->duration : 1.0F; }

void Stage::RunUntil(float seconds) {
  while (world_.clock().time() + kFrameSeconds / 2 < seconds) world_.RunFrame(kFrameSeconds);
}

void Stage::AddModels() {
  for (const std::string& name : options_.models) {
    const bool is_island = name.find("islands/") != std::string::npos;
    Object& model =
        InstantiateModel(LoadModel(world_, name), is_island ? scenery_ : actors_,
                         [this](const ModelNode& node, Object& object) {
                           // A shown prefix overrides a hidden one: hiding "hat" and showing
                           // "hat_red" leaves hat_red in place but removes hat_blue.
                           object.SetActive(!StartsWithAny(node.name, options_.hidden) ||
                                            StartsWithAny(node.name, options_.shown));
                         });
    if (!is_island) Dress(model);
  }
  // Centres the row on the actors' root. Three models 2 apart get x = 2, 0 and -2, the first one
  // the highest; with no spacing they all stand on one spot.
  float x = -0.5F * options_.spacing * (static_cast<float>(actors_.children().size()) - 1.0F);
  for (Object* actor : actors_.children()) {
    actor->transform().SetLocalPosition({-x, 0.0F, 0.0F});
    x += options_.spacing;
  }
}

void Stage::Dress(Object& model) {
  if (model.FindInChildren<SkinnedMeshRenderer>() == nullptr) return;
  AddShadow(model, kShadowRadius);
  // The list is flat, socket then model, so the loop takes two at a time. Every skinned model gets
  // every item.
  for (std::size_t i = 0; i + 1 < options_.held.size(); i += 2) {
    const Model& held = LoadModel(world_, options_.held[i + 1]);
    Object& item = InstantiateModel(held, model.Descendant(options_.held[i]));
    if (!held.meshes.empty()) AddSwordTrail(item, model, held.meshes[0].bounds.max.z, kTrailTint);
  }
}

// Level with the actors' feet. It catches their shadows, and is seen unless there is a sea.
void Stage::AddFloor() {
  Object& floor = world_.AddRoot("floor");
  floor.transform().SetPosition(ToVec3(options_.at));
  // The box is 1 thick and centred half a unit down, which puts its top level with the feet.
  floor.Add<BoxCollider>(Vec3(2 * kFloorRadius, 1.0F, 2 * kFloorRadius), kDown * 0.5F);
  if (options_.sea || !scenery_.children().empty()) return;
  floor_.positions = {Vec3(0.0F), kForward * kFloorRadius, kRight * kFloorRadius,
                      -kForward * kFloorRadius, -kRight * kFloorRadius};
  floor_.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
  floor_.Finish();
  const auto lawn = std::make_shared<Material>(Material{.color = kFloorColor});
  floor.Add<MeshRenderer>(floor_, std::vector{lawn});
}

void Stage::AddCamera(const Bounds& subject) {
  Object& object = world_.AddRoot("camera");
  auto& camera = object.Add<Camera>();
  camera.field_of_view = options_.field_of_view;
  camera.blur = options_.blur;
  const Vec3 size = subject.size();
  const float span = std::max(size.y, std::max(size.x, size.z) / camera.aspect());
  // Half the span over the tangent would just fit; 0.75 leaves half as much distance again. A span
  // of 2 at 50 degrees gives 1.5 / 0.466, about 3.2. Dividing the width by the aspect above makes
  // it comparable with the height.
  const float fitting = 0.75F * span / std::tan(0.5F * camera.field_of_view * kDegreesToRadians);
  const Vec3 target = options_.target.empty() ? subject.center() : ToVec3(options_.target);
  const Vec3 back = FromEuler({options_.pitch, options_.yaw, 0.0F}) * -kForward *
                    (options_.distance > 0.0F ? options_.distance : fitting);
  object.transform().SetPosition(options_.eye.empty() ? target + back : ToVec3(options_.eye));
  object.transform().LookAt(target);
}

void Stage::FindClip() {
  if (options_.clip.empty()) return;
  // Without a clip file the first model must hold the clip; with no models either, at() throws.
  const Model& clips =
      LoadModel(world_, options_.clip_file.empty() ? options_.models.at(0) : options_.clip_file);
  clip_ = clips.FindClip(options_.clip);
  if (clip_ == nullptr) throw LoadError(fmt::format("{}: no clip {}", clips.name, options_.clip));
}

void Stage::Pose() {
  if (clip_ == nullptr) return;
  for (const Object* actor : actors_.children()) {
    for (const AnimationChannel& channel : clip_->channels) {
      Object* bone = actor->FindDescendant(channel.node);
      // Bones are matched by name, and channels for bones that an actor lacks are skipped, so one
      // clip can drive different models.
      if (bone != nullptr)
        Apply(channel, static_cast<float>(world_.clock().time()), bone->transform());
    }
  }
}

}  // namespace isles::preview
