/*
 * Steers the player along a route by pushing the stick towards its next corner, worked out afresh
 * in each call. Meanwhile it compares positions some frames apart, and when the player has hardly
 * moved it jumps and walks at an angle for a while. `HeadFor` has to be called once a frame,
 * because its counters count calls.
 */
#include "app/harness/wayfinder.hpp"

#include "content/hud/hud.hpp"
#include "engine/navigation/navigation.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/player/player_character.hpp"

namespace isles::app {
namespace {

constexpr Vec3 kMeshReach{2.0F, 2.0F, 2.0F};
// Nearer than this, a corner has been turned.
constexpr float kCornerReach = 0.4F;
constexpr int kFramesBetweenLooks = 40;
constexpr float kLeastProgress = 0.6F;
// Shorter than the time between looks, so a detour is over before the next look judges it.
constexpr int kDetourFrames = 30;
// Tried in turn.
constexpr std::array kDetourAngles{70.0F, -70.0F, 0.0F, 130.0F, -130.0F};
// Not one of the ids `Fingers` uses itself, so a jump does not disturb the stick.
constexpr int kJumpFinger = 8;

}  // namespace

Wayfinder::Wayfinder(Harness& game, Fingers& fingers)
    : game_(game), fingers_(fingers), player_(*game.world().FindAll<PlayerCharacter>().at(0)) {}

float Wayfinder::DistanceTo(const Vec3& point) const {
  return glm::length(Flat(point - player_.transform().position()));
}

void Wayfinder::HeadFor(const Vec3& goal) {
  // Comes first, so that a detour it starts already turns this frame's direction.
  WatchProgress();
  Vec3 direction = NextCorner(goal) - player_.transform().position();
  if (detour_frames_ > 0) {
    --detour_frames_;
    direction = FromYaw(kDetourAngles.at(detours_ % kDetourAngles.size())) * direction;
  }
  fingers_.SteerAlong(direction);
}

void Wayfinder::Stop() {
  fingers_.ReleaseStick();
  frames_since_seen_ = detour_frames_ = 0;
}

Vec3 Wayfinder::NextCorner(const Vec3& goal) {
  const auto here =
      game_.world().Get<Navigation>().Locate(player_.transform().position(), kMeshReach);
  if (!here) return goal;
  route_.Enter(*here->mesh, here->point);
  const NavPath path = route_.FindPath(goal);
  // Without a path, or with one that ends where the player already stands, the mesh can bring it
  // no nearer, so it walks straight at the goal.
  if (path.status == PathStatus::kInvalid || DistanceTo(path.end) < kCornerReach) return goal;
  route_.Follow(path);
  const Vec3 corner = route_.LookAhead().corner;
  if (DistanceTo(corner) > kCornerReach) return corner;
  route_.MoveTo(corner);
  return route_.LookAhead().corner;
}

void Wayfinder::WatchProgress() {
  const SkillBaseObjectPart* skill = player_.Entity_SBOP_Playing;
  // A skill can hold the player in place, which must not pass for being stuck, so the count
  // restarts while one plays.
  if (skill != nullptr && !skill->isSkillFullEnd) frames_since_seen_ = 0;
  if (frames_since_seen_++ == 0) last_seen_at_ = player_.transform().position();
  if (frames_since_seen_ < kFramesBetweenLooks) return;
  frames_since_seen_ = 0;
  if (DistanceTo(last_seen_at_) > kLeastProgress) return;
  // Raised before it is used, so the first detour turns by -70 degrees, the second by 0, and 70
  // comes fifth.
  ++detours_;
  detour_frames_ = kDetourFrames;
  const Vec2 jump = MiddleOf(game_.world().Get<Hud>().jump_button.object());
  fingers_.Down(kJumpFinger, jump);
  fingers_.Up(kJumpFinger, jump);
}

}  // namespace isles::app
