/*
 * Makes the visual side of fights: particle templates and pools, flying damage numbers, blade
 * trails and shadows. Templates are functions that build an effect under a given parent, so a pool
 * or a skill can make copies when it needs them. The damage numbers, in contrast, are all made at
 * once and hidden, ready for their controller. Sizes are given in font sizes or blade lengths, so
 * one set of proportions fits every bar and weapon.
 */
#include "content/effects/effects.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/particles/trail.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/ui/text.hpp"
#include "game/camera/render_tools.hpp"
#include "game/combat/feedback/damage_display.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/combat/feedback/sword_trail_active.hpp"
#include "game/globals/layers.hpp"
#include "game/hub/game_manager.hpp"

namespace isles {
namespace {

constexpr int kLabelsPerBar = 6;
// One unit of a number's arc, in font sizes.
constexpr float kArcUnit = 0.36F;
constexpr ui::TextStyle kNumberStyle{
    .outline_color = Rgb(0x3A1608), .outline = 0.1F, .drop = 0.06F};

// T needs a selfParticle member, which is pointed at the particle system on the same object. The
// name is moved into the closure, so the template does not depend on the caller's string.
template <typename T>
Prefab<T> TemplateOf(std::string name) {
  return [name = std::move(name)](Object& parent) -> T& {
    ParticleSystem& system = AddEffect(parent, name);
    T& effect = system.object().Add<T>();
    effect.selfParticle = &system;
    return effect;
  };
}

// Drawn over other effects, so that a hit shows inside a whirlwind.
HitParticleObject& AddHitSparks(Object& parent) {
  HitParticleObject& sparks = TemplateOf<HitParticleObject>("hit")(parent);
  sparks.object().Add<SortingOrderModifier>();
  return sparks;
}

// To the left and the right in turn, so that the numbers of a combo do not cover each other.
std::vector<Vec3> NumberThrows(int count) {
  // The fixed seed gives every bar the same throws in every run.
  Random scatter(1);
  std::vector<Vec3> throws;
  for (int i = 0; i < count; ++i) {
    // Even throws go to +x at 73 to 83 degrees, odd ones to -x at 97 to 107, where 90 is straight
    // up. The braces evaluate their values from left to right, so the order of the random draws is
    // fixed too.
    const float side = i % 2 == 0 ? 1.0F : -1.0F;
    throws.push_back({side * scatter.Range(0.2F, 0.9F), scatter.Range(10.0F, 11.5F),
                      90.0F - side * scatter.Range(7.0F, 17.0F)});
  }
  return throws;
}

DamageDisplayController& AddNumber(Object& numbers, float font_size, Victim victim) {
  Object& label = ui::AddRect(numbers, "number", ui::Centered({}, {})).object();
  auto& display = label.Add<DamageDisplayController>();
  display.text = &ui::AddText(label, "text", "", font_size, kNumberStyle, ui::Centered({}, {}));
  // Undoes the scale that AddDamageNumbers gives the parent. At font size 76 the parent is scaled
  // by 27.36 and the text by 1/27.36, so positions count in arc units while the glyphs keep their
  // font size.
  display.text->transform().SetLocalScale(Vec3(1.0F / (kArcUnit * font_size)));
  display.startColor = victim == Victim::kEnemy ? Rgb(0xFFFFFF) : Rgb(0xFFD0C0);
  display.endColor = victim == Victim::kEnemy ? Rgb(0xFFC21F) : Rgb(0xFF4436);
  // Hidden from the start, so an unused label shows nothing.
  label.SetActive(false);
  return display;
}

}  // namespace

Prefab<UncommonParticleObject> EffectTemplate(std::string name) {
  return TemplateOf<UncommonParticleObject>(std::move(name));
}

void BuildParticlePools(DontDestroyGameManager& hub) {
  hub.hit_particle_pool = &hub.object().AddChild("hit particles").Add<HitParticlePool>();
  hub.hit_particle_pool->particleTemplate = AddHitSparks;
  hub.uncommonParticlePool = &hub.object().AddChild("other particles").Add<UncommonParticlePool>();
  hub.uncommonParticlePool->particleTemplate = {EffectTemplate("respawn"), EffectTemplate("smoke")};
}

ParentDamageDisplayController& AddDamageNumbers(Object& bar, Vec2 origin, float font_size,
                                                Victim victim) {
  Object& numbers = ui::AddRect(bar, "damage numbers", ui::Centered(origin, {})).object();
  numbers.transform().SetLocalScale(Vec3(kArcUnit * font_size));
  auto& set = numbers.Add<ParentDamageDisplayController>();
  // The number of throws comes from the controller and need not equal the number of labels.
  set.number_holder = NumberThrows(set.max_number_random);
  for (int i = 0; i < kLabelsPerBar; ++i) {
    set.damageDisplayer.push_back(&AddNumber(numbers, font_size, victim));
  }
  return set;
}

SwordTrailActive& AddSwordTrail(Object& blade, Object& wielder, float length, const Color& tint) {
  Object& holder = blade.AddChild("trail");
  // `from` and `to` are fractions of the blade's length. On a blade of 1 m the long ribbon runs
  // from the hilt to 1.45 m, the short one from 0.7 to 1.3 m, and the distortion from the tip to
  // 1.6 m.
  const auto ribbon = [&](float from, float to, const Color& color, float lifetime) {
    auto& trail = holder.Add<Trail>();
    trail.base = kForward * length * from;
    trail.tip = kForward * length * to;
    trail.color = color;
    trail.lifetime = lifetime;
    trail.wielder = &wielder;
    return &trail;
  };
  auto& trails = holder.Add<SwordTrailActive>();
  trails.ProTrailDistort = ribbon(1.0F, 1.6F, Rgb(0xFFFFFF, 0.35F), 0.12F);
  trails.ProTrailLong = ribbon(0.0F, 1.45F, tint, 0.22F);
  trails.ProTrailShort = ribbon(0.7F, 1.3F, kWhite, 0.14F);
  return trails;
}

// The mask limits the shadow to the ground layers, so it does not fall on other characters.
void AddShadow(Object& feet, float radius) { feet.Add<BlobShadow>(radius, layers::kGroundMask); }

}  // namespace isles
