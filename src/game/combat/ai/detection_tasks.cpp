// The conditions by which an enemy finds somebody.

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/combat/ai/enemy_tasks.hpp"
#include "game/combat/ai/entity_sight_utility.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {
namespace {

// Tries each kind of candidate that its mode allows, in the order of the bits, until one gives
// somebody, who goes into "m_ReturnedEntity".
class Detection : public bt::Condition {
 protected:
  // By default all four modes are on, 1 + 2 + 4 + 8 = 15, and a source that was left empty just
  // gives nobody.
  explicit Detection(const bt::Fields& fields)
      : Condition(fields),
        m_DetectionMode(fields.Bind<int>("m_DetectionMode", kSingle | kList | kTagged | kOverlap)),
        m_TargetEntity(fields.Bind<Ref<EntityBase>>("m_TargetEntity")),
        m_TargetEntities(fields.Bind<SharedEntityList::Value>("m_TargetEntities")),
        m_TargetTag(fields.Bind<std::string>("m_TargetTag")),
        m_TargetLayerMask(fields.Bind<int>("m_TargetLayerMask")),
        m_MaxCollisionCount(fields["m_MaxCollisionCount"].Or(200)),
        m_IgnoreLayerMask(fields["m_IgnoreLayerMask"].Or<int>(MaskOf(layers::kIgnoreRaycast))),
        m_Offset(fields.Bind<Vec3>("m_Offset")),
        m_TargetOffset(fields.Bind<Vec3>("m_TargetOffset")),
        m_ReturnedEntity(fields.Bind<Ref<EntityBase>>("m_ReturnedEntity")) {}

  using Candidates = std::span<const Ref<EntityBase>>;

  // Each of these answers with the entity it accepts, or null. This one gets an existing
  // candidate, but a list may hold null references.
  virtual EntityBase* DetectOne(EntityBase& candidate) = 0;
  virtual EntityBase* DetectAmong(Candidates candidates) = 0;
  virtual EntityBase* DetectOnLayers(LayerMask mask, int max_colliders) = 0;

  // A mode of 6, for example, tries the list and then the tagged entities. The result is stored
  // even when it is null, so a failed test clears the entity found before.
  bool Test() override {
    const auto allows = [this](int mode) { return (*m_DetectionMode & mode) != 0; };
    EntityBase* found = nullptr;
    if (allows(kSingle) && *m_TargetEntity) found = DetectOne(**m_TargetEntity);
    if (found == nullptr && allows(kList)) found = DetectAmong(*m_TargetEntities);
    if (found == nullptr && allows(kTagged)) found = DetectAmong(Tagged());
    if (found == nullptr && allows(kOverlap)) {
      found = DetectOnLayers(static_cast<LayerMask>(*m_TargetLayerMask), m_MaxCollisionCount);
    }
    *m_ReturnedEntity = found;
    return found != nullptr;
  }

  SightLine line() const {
    return {*m_Offset, *m_TargetOffset, static_cast<LayerMask>(m_IgnoreLayerMask)};
  }

 private:
  // The mode arrives as a number from the tree's fields and is tested bit by bit, so the values
  // must stay distinct powers of two.
  enum Mode { kSingle = 1, kList = 2, kTagged = 4, kOverlap = 8 };

  // It walks the whole scene, so the game's own trees name their target instead.
  std::vector<Ref<EntityBase>> Tagged() const {
    std::vector<Ref<EntityBase>> tagged;
    if ((*m_TargetTag).empty()) return tagged;
    for (EntityBase* entity : object().world().FindAll<EntityBase>()) {
      const Object& other = entity->object();
      if (other.active() && other.tag == *m_TargetTag) tagged.emplace_back(entity);
    }
    return tagged;
  }

  bt::Shared<int> m_DetectionMode;
  SharedEntityBase m_TargetEntity;
  SharedEntityList m_TargetEntities;
  bt::Shared<std::string> m_TargetTag;
  bt::Shared<int> m_TargetLayerMask;
  int m_MaxCollisionCount;
  int m_IgnoreLayerMask;
  bt::Shared<Vec3> m_Offset;
  bt::Shared<Vec3> m_TargetOffset;
  SharedEntityBase m_ReturnedEntity;
};

// Finds whoever is in view and nearest to straight ahead.
class CanSeeEntity final : public Detection {
 public:
  explicit CanSeeEntity(const bt::Fields& fields)
      : Detection(fields),
        m_FieldOfViewAngle(fields.Bind("m_FieldOfViewAngle", 90.0F)),
        m_ViewDistance(fields.Bind("m_ViewDistance", 500.0F)),
        m_DisableAgentColliderLayer(fields.Bind<bool>("m_DisableAgentColliderLayer")) {}

  // The next run of the tree gathers the colliders afresh.
  void OnTreeComplete() override { own_colliders_.clear(); }

 private:
  struct OwnCollider {
    Ref<Object> object;
    Layer layer = kDefaultLayer;
  };

  // Optionally moves the enemy's own colliders to the ignored layer for the length of one test, so
  // that its body does not block its own view. That works as long as `m_IgnoreLayerMask` contains
  // this layer, as it does by default.
  bool Test() override {
    if (!*m_DisableAgentColliderLayer) return Detection::Test();
    if (own_colliders_.empty()) {
      object().ForEachInChildren<Collider>(
          [this](const Collider& collider) { own_colliders_.push_back({&collider.object()}); });
    }
    // Objects destroyed since the last test must go before the loops below dereference them.
    std::erase_if(own_colliders_, [](const OwnCollider& own) { return !own.object; });
    // All layers are noted before any is changed. An object with two colliders is listed twice,
    // and in a single loop its second entry would note the ignored layer and leave the object
    // there afterwards.
    for (OwnCollider& own : own_colliders_) own.layer = own.object->layer();
    for (const OwnCollider& own : own_colliders_) own.object->SetLayer(layers::kIgnoreRaycast);
    const bool found = Detection::Test();
    for (const OwnCollider& own : own_colliders_) own.object->SetLayer(own.layer);
    return found;
  }

  Sight sight() const { return {line(), *m_FieldOfViewAngle, *m_ViewDistance}; }

  EntityBase* DetectOne(EntityBase& candidate) override {
    return EntitySightUtility::WithinSight(object(), sight(), &candidate).entity;
  }

  // Looks at every candidate and keeps the smallest angle: of 30, 10 and 20 degrees, all in view,
  // the second wins. Null references do no harm, as `WithinSight` gives no entity for them.
  EntityBase* DetectAmong(Candidates candidates) override {
    Sighting best;
    for (EntityBase* candidate : candidates) {
      best.KeepBest(EntitySightUtility::WithinSight(object(), sight(), candidate));
    }
    return best.entity;
  }

  EntityBase* DetectOnLayers(LayerMask mask, int max_colliders) override {
    return EntitySightUtility::WithinSight(object(), sight(), mask, max_colliders).entity;
  }

  // The whole cone: 90 means less than 45 degrees to each side.
  bt::Shared<float> m_FieldOfViewAngle;
  bt::Shared<float> m_ViewDistance;
  bt::Shared<bool> m_DisableAgentColliderLayer;
  std::vector<OwnCollider> own_colliders_;
};

// Finds the first who is near enough, in whatever direction.
class WithinEntityDistance final : public Detection {
 public:
  explicit WithinEntityDistance(const bt::Fields& fields)
      : Detection(fields),
        m_Magnitude(fields.Bind("m_Magnitude", 5.0F)),
        m_LineOfSight(fields.Bind("m_LineOfSight", true)) {}

 private:
  // Compares squares to avoid a root, and strictly: with a magnitude of 5, a distance of exactly 5
  // gives 25 and is too far.
  EntityBase* DetectOne(EntityBase& candidate) override {
    const Vec3 offset =
        candidate.transform().position() - (transform().position() + line().positionOffset);
    if (LengthSquared(offset) >= *m_Magnitude * *m_Magnitude) return nullptr;
    if (!*m_LineOfSight) return &candidate;
    const Object* hit = EntitySightUtility::LineOfSight(object(), line(), candidate);
    // A line that hits nothing counts as unseen here, whereas `CanSeeEntity` accepts an active
    // target without a collider.
    return hit != nullptr && EntitySightUtility::IsOfTarget(*hit, candidate) ? &candidate : nullptr;
  }

  EntityBase* DetectAmong(Candidates candidates) override {
    for (EntityBase* candidate : candidates) {
      // `DetectOne` takes a reference, so null must be dropped first, and the enemy could
      // otherwise find itself.
      if (candidate == nullptr || &candidate->object() == &object()) continue;
      if (DetectOne(*candidate) != nullptr) return candidate;
    }
    return nullptr;
  }

  EntityBase* DetectOnLayers(LayerMask mask, int max_colliders) override {
    for (const Collider* collider : object().world().Get<Physics>().OverlapSphere(
             transform().position(), *m_Magnitude, {mask, Triggers::kInclude})) {
      // With a limit of 2, the third collider ends the search, even if the first two belonged to
      // no entity.
      if (max_colliders-- <= 0) break;
      auto* candidate = collider->object().Find<EntityBase>();
      if (candidate != nullptr && DetectOne(*candidate) != nullptr) return candidate;
    }
    return nullptr;
  }

  bt::Shared<float> m_Magnitude;
  bt::Shared<bool> m_LineOfSight;
};

}  // namespace

void AddDetectionTasks(bt::TaskRegistry& registry) {
  registry.AddTask<CanSeeEntity>("CanSeeEntity");
  registry.AddTask<WithinEntityDistance>("WithinEntityDistance");
}

}  // namespace isles
