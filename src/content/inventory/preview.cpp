/*
 * Builds the figure shown on the inventory's stage and the managers that dress a figure. A studio
 * far above the world holds a second player model and a camera, which draws into a texture; the
 * picture on the stage shows that texture as a sprite. `AddAppearance` serves this figure and the
 * player's own, so both offer the same pieces.
 */
#include <initializer_list>

#include "content/inventory/inventory_parts.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/texture.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/world.hpp"
#include "game/globals/layers.hpp"
#include "game/hud/hud_details.hpp"
#include "game/inventory/wardrobe.hpp"

namespace isles::inventory_parts {
namespace {

// Farther from the islands than any other camera sees.
constexpr Vec3 kStudioPosition{0.0F, 3000.0F, 0.0F};
constexpr glm::ivec2 kFilmSize{512, 640};

// The wardrobe scales the picture's holder by about 2000 and shifts it to the left. Hung this far
// to the right of its holder, the picture stays in the middle of the stage in both placements.
constexpr float kPictureOffset = 37.0F / (2200.0F - 1800.0F);
// Has the same shape as the film, 0.248 / 0.31 = 512 / 640 = 0.8, so the figure is not distorted.
// The numbers are small because of the holder's scale: at 2000 the picture measures 496 x 620.
constexpr Vec2 kPictureSize{0.248F, 0.31F};
constexpr Vec2 kHolderPosition{-1800.0F * kPictureOffset, 66.0F};

// Keeps the picture that the camera beside it draws.
class Film final : public Component {
 public:
  // The sprite points to the texture beside it, and the picture on the stage uses this very
  // sprite, so the component has to stay in place for as long as the picture is drawn.
  RenderTexture texture{kFilmSize};
  ui::Sprite sprite{.texture = &texture, .size = kFilmSize};
};

// Looks up each piece by name below `holder` and keeps the order of the list. An empty list gives
// a manager without pieces.
template <typename Manager>
Manager* AddManager(Object& holder, std::initializer_list<std::string_view> pieces) {
  auto& manager = holder.Add<Manager>();
  for (const std::string_view piece : pieces) manager.pieces.push_back(&holder.Descendant(piece));
  return &manager;
}

const ui::Sprite& AddCamera(Object& studio) {
  Object& object = studio.AddChild("camera");
  object.transform().SetLocalPosition({0.0F, 1.5F, -5.6F});
  // `LookAt` takes a point in the world, hence the studio's position is added. The point is about
  // 5.6 away, well inside the far clip of 10.
  object.transform().LookAt(studio.transform().position() + kUp * 1.06F);
  auto& film = object.Add<Film>();
  auto& camera = object.Add<Camera>();
  camera.target_texture = &film.texture;
  camera.field_of_view = 24.0F;
  camera.far_clip = 10.0F;
  camera.culling_mask = MaskOf(layers::kPreview);
  // Clear, and of the outlines' colour where the figure's edge blends into it.
  camera.background = Color(Vec3(widgets::kInkColor), 0.0F);
  return film.sprite;
}

// Also handed to `PaperDoll` as its `model_template`, so it has to make a complete figure from
// nothing but a parent.
BasePlayerTPose& AddFigure(Object& parent) {
  Object& model = InstantiateModel("models/cast/player.glb", parent);
  model.transform().SetLocalEuler({0.0F, 180.0F, 0.0F});
  // Has to follow the loading of the model, so that its children get the layer too; the camera's
  // mask leaves out whatever is on another layer.
  model.SetLayerWithChildren(layers::kPreview);
  auto& figure = model.Add<BasePlayerTPose>();
  figure.selfAnimator = &model.Add<Animator>();
  figure.selfAnimator->real_time = true;
  figure.idle_controller =
      &parent.world().Get<Assets>().Get<AnimatorController>("animation/idle.json");
  figure.SetDefaultController();
  return figure;
}

}  // namespace

// `figure` needs descendants with these names, including "item_hat" and "item_coat", which carry
// managers of their own. List the same pieces for both figures by changing them here.
Appearance AddAppearance(Object& figure) {
  const Appearance appearance{
      AddManager<PlayerBodyManager>(figure, {"body_default", "body_torvek", "body_malrik",
                                             "body_quessa", "body_dravin", "body_solmar"}),
      AddManager<PlayerHairManager>(figure, {"hair_default", "hair_torvek", "hair_malrik",
                                             "hair_quessa", "hair_dravin", "hair_solmar"}),
      AddManager<PlayerHatManager>(figure, {"hat_brimlow", "hat_booshi", "hat_twoface"}),
      AddManager<PlayerCoatManager>(figure, {}),
      AddManager<PlayerItemHatManager>(figure.Descendant("item_hat"), {"item_hat_bandanna"}),
      AddManager<PlayerItemCoatManager>(figure.Descendant("item_coat"), {"item_coat_black_cape"}),
  };
  // The links are made once the managers exist; the hat and coat managers each reach their item
  // counterpart through them.
  appearance.playerHatManager->playerItemHatManager = appearance.playerItemHatManager;
  appearance.playerCoatManager->playerItemCoatManager = appearance.playerItemCoatManager;
  return appearance;
}

// The studio is a root object, not a child of the stage, so hiding the window does not by itself
// stop it; the doll's `DisableTabEffect` is given the studio for that.
Preview AddPreview(Object& stage) {
  Object& studio = stage.world().AddRoot("PreviewStudio");
  studio.transform().SetPosition(kStudioPosition);
  BasePlayerTPose& figure = AddFigure(studio);

  Object& zone = widgets::AddGroup(stage, "paper_doll");
  zone.Add<ui::HitArea>();
  auto& turner = zone.Add<PaperDoll>();
  turner.player_model = &figure;
  turner.model_template = AddFigure;
  Object& holder = widgets::AddGroup(zone, "holder", ui::Centered(kHolderPosition, {0, 0}));
  Object& doll = widgets::AddGroup(holder, "doll", {});
  turner.self_doll = &doll;
  // The figure is animated and filmed only while its picture is on show.
  doll.Add<DisableTabEffect>().tab_effect = &studio;

  // The shadow lies 0.44 of the picture's height below its centre, 0.1364, and is added before the
  // picture so that the figure stands over it.
  const Vec2 feet(kPictureOffset, -0.44F * kPictureSize.y);
  ui::Image& shadow = ui::AddImage(doll, "shadow", "circle", ui::Centered(feet, {0.15F, 0.032F}));
  shadow.color = Rgb(0x000000, 0.28F);
  widgets::AddGroup(doll, "picture", ui::Centered({kPictureOffset, 0}, kPictureSize))
      .Add<ui::Image>(&AddCamera(studio));
  return {&doll, AddAppearance(figure.object())};
}

}  // namespace isles::inventory_parts
