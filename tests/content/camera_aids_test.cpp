/*
 * Checks two camera aids: the volume that swaps the materials of props in the way for transparent
 * copies, and the capture that shows a submerged body through the sea. The first group places
 * props along the camera's axis, runs a few frames so that the volume notices them, and compares
 * their materials with `solid`. The second draws pictures and compares colours.
 */
#include "content/effects/camera_aids.hpp"

#include "engine/assets/mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sea_and_sky.hpp"
#include "game/camera/camera_depth_capture.hpp"
#include "game/camera/render_tools.hpp"
#include "game/camera/see_through.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"
#include "game/world/tree.hpp"
#include "support/picture_test.hpp"

namespace isles {
namespace {

// The props outlive the world, whose volume gives them back when it goes.
class SeeThroughTest : public SeeThroughProps, public WorldTest {
 protected:
  SeeThroughTest() {
    layers::ApplyCollisionMatrix(world);
    world.Build([&] { volume = &AddSeeThroughVolume(world.AddRoot("eye"), *this); });
    // Props at 2 and 3 are within this reach, and one at 8 is beyond it.
    volume->ChangeLongSize(5.0F);
  }

  // Has the tag and the collider but neither a mesh nor the TransparentObject mark, so that a test
  // can leave out one condition at a time.
  Object& AddProp(float distance, Layer layer = layers::kOccluder) {
    Object& prop = world.AddRoot("prop");
    prop.SetLayer(layer);
    prop.tag = GlobalVariables::Tag_Object_Transparent;
    prop.transform().SetPosition(kForward * distance);
    prop.Add<BoxCollider>();
    return prop;
  }
  MeshRenderer& AddMesh(Object& object) { return object.Add<MeshRenderer>(mesh, solid); }
  MeshRenderer& AddMarkedProp(float distance, Layer layer = layers::kOccluder) {
    MeshRenderer& renderer = AddMesh(AddProp(distance, layer));
    renderer.object().Add<TransparentObject>();
    return renderer;
  }

  Mesh mesh;
  Texture texture{{1, 1}, Texture::Format::kRgba};
  // Two materials, so that a test can tell a swap of the first from a swap of both.
  const std::vector<MaterialPtr> solid = {
      std::make_shared<Material>(
          Material{.shading = Shading::kFoliage, .main_texture = &texture, .double_sided = true}),
      std::make_shared<Material>()};
  CameraTransparentObject* volume = nullptr;
};

TEST_F(SeeThroughTest, PropsInTheWayGetTransparentCopiesUntilTheyLeave) {
  MeshRenderer& simple = AddMarkedProp(2.0F);
  MeshRenderer& several = AddMarkedProp(3.0F, layers::kMultiMaterialProp);
  MeshRenderer& beyond = AddMarkedProp(8.0F);
  MeshRenderer& unmarked = AddMesh(AddProp(2.0F));
  MeshRenderer& untagged = AddMarkedProp(2.0F);
  untagged.object().tag.clear();
  // A marked prop without a renderer, which the volume has to pass over without failing.
  AddProp(2.0F).Add<TransparentObject>();
  RunFrames(3);

  EXPECT_FALSE(simple.materials[0]->IsOpaque());
  EXPECT_EQ(simple.materials[0]->main_texture, &texture);
  const Material& template_material = materialPool->material_pref;
  EXPECT_EQ(simple.materials[0]->shading, template_material.shading)
      << "the template's, but for its texture";
  EXPECT_EQ(simple.materials[0]->double_sided, template_material.double_sided);
  // On the ordinary layer only the first material is replaced; on the multi-material layer the
  // second one is too.
  EXPECT_EQ(simple.materials[1], solid[1]);
  EXPECT_FALSE(several.materials[1]->IsOpaque());
  for (const MeshRenderer* left : {&beyond, &unmarked, &untagged})
    EXPECT_EQ(left->materials, solid);

  // Held weakly, so that it shows whether the copy is freed once the prop has its own materials
  // back.
  const std::weak_ptr<Material> copy = simple.materials[0];
  simple.transform().Translate(kRight * 5.0F);
  // The longer reach takes in the prop at 8, while the first one has been moved out to the side.
  volume->ChangeLongSize(10.0F);
  RunFrames(3);
  EXPECT_EQ(simple.materials, solid);
  EXPECT_TRUE(copy.expired());
  EXPECT_FALSE(beyond.materials[0]->IsOpaque());
}

// The hard lock frames both fighters, so the player need not be ahead of the camera.
TEST_F(SeeThroughTest, TheVolumeReachesForThePlayerWhereverTheCameraLooks) {
  MeshRenderer& ahead = AddMarkedProp(3.0F);
  MeshRenderer& between = AddMarkedProp(0.0F);
  // On the line from the eye to the player and off the camera's axis, at about 5.7 of the 8.5
  // units between them.
  between.transform().SetPosition({4.0F, 0.0F, 4.0F});
  Object& player = world.AddRoot("player");
  player.transform().SetPosition({6.0F, 0.0F, 6.0F});
  volume->aim = &player.transform();
  RunFrames(3);
  EXPECT_EQ(ahead.materials, solid);
  EXPECT_FALSE(between.materials[0]->IsOpaque());

  // With the player back on the axis, the two props have to change places.
  player.transform().SetPosition({0.0F, 0.0F, 5.0F});
  RunFrames(3);
  EXPECT_FALSE(ahead.materials[0]->IsOpaque());
  EXPECT_EQ(between.materials, solid);
}

TEST_F(SeeThroughTest, APropThatIsHiddenOrDestroyedInsideTheVolumeIsLetGo) {
  MeshRenderer& hidden = AddMarkedProp(2.0F);
  MeshRenderer& destroyed = AddMarkedProp(3.0F);
  RunFrames(3);
  // Neither prop moves out of the volume; one is switched off and the other ceases to exist, so
  // the volume must notice both by itself.
  hidden.object().SetActive(false);
  destroyed.object().Destroy();
  RunFrames(3);
  EXPECT_EQ(hidden.materials, solid);

  hidden.object().SetActive(true);
  RunFrames(3);
  EXPECT_FALSE(hidden.materials[0]->IsOpaque());
  volume->object().SetActive(false);
  // No frame runs in between: switching the volume off has to give the materials back at once.
  EXPECT_EQ(hidden.materials, solid);
}

TEST_F(SeeThroughTest, ATreeTurnsItsIntactMeshAndNotItsPieces) {
  Object& tree = AddProp(2.0F);
  MeshRenderer& piece = AddMesh(tree.AddChild("log"));
  MeshRenderer& intact = AddMesh(tree.AddChild("intact"));
  // Names the mesh to be swapped; otherwise the log, which is the first child, could be taken.
  tree.Add<TreeObject>().originMesh = &intact.object();
  tree.Add<TransparentObject>();
  intact.object().Add<SortingOrderModifier>();
  RunFrames(3);
  EXPECT_FALSE(intact.materials[0]->IsOpaque());
  EXPECT_EQ(piece.materials, solid);
  // The modifier's effect comes with the swap, so the order is read only after the frames have
  // run.
  EXPECT_EQ(intact.sorting_order, 5);
}

using DepthCaptureTest = PictureTest;

TEST_F(DepthCaptureTest, ACapturedSwimmerShowsThroughTheDeepSeaAndKeepsItsLayer) {
  camera.transform().SetLocal({0, 1.5F, -3}, FromEuler({25, 0, 0}), Vec3(1.0F));
  camera.field_of_view = 45.0F;
  const auto& sea = world.AddRoot("sea").Add<Sea>();
  Object& body = InstantiateModel("models/cast/pirate_2.glb", world.AddRoot("swimmer"));
  // Sinks the body below the surface, where the sea hides it unless it is captured.
  body.transform().SetPosition(kDown * 1.3F);
  body.SetLayerWithChildren(layers::kPlayer);
  world.Build([&] { AddDepthCapture(camera, sea); });
  CameraDepthCapture& capture = *CameraDepthCapture::Current();
  const auto shows = [&] {
    Draw();
    // Draws afresh at each call, then asks for clearly more red at the body than at a spot of open
    // sea; the margin of 30 keeps small differences in shade from counting.
    return Seen({0.0F, -0.4F, 0.0F}).r > Seen({1.5F, 0.0F, 0.0F}).r + 30.0F;
  };

  EXPECT_FALSE(shows());
  capture.Add(body);
  EXPECT_TRUE(shows());
  // Being captured must not leave the body on another layer, as collisions and other cameras may
  // go by it.
  EXPECT_EQ(body.FindInChildren<MeshRenderer>()->object().layer(), layers::kPlayer);
  capture.Remove(body);
  EXPECT_FALSE(shows());

  capture.Add(body);
  // Destroyed without a Remove, so the next drawing must cope with a captured body that is gone.
  body.Destroy();
  EXPECT_FALSE(shows());
  // The camera has to go on drawing after the capture itself is destroyed.
  capture.object().Destroy();
  EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace isles
