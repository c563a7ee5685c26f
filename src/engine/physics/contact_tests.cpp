#include "engine/physics/contact_tests.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace isles {
namespace {

// Whether the triangle's shadow on `axis` misses the box's, which reaches `reach` either side.
bool Separates(const Vec3& axis, float reach, const Triangle& triangle) {
  const float a = glm::dot(axis, triangle.a);
  const float b = glm::dot(axis, triangle.b);
  const float c = glm::dot(axis, triangle.c);
  return std::min({a, b, c}) > reach || std::max({a, b, c}) < -reach;
}

float Reach(const Vec3& half_edges, const Vec3& axis) {
  return glm::dot(half_edges, glm::abs(axis));
}

float SquaredDistanceBetweenSegments(const Vec3& p1, const Vec3& q1, const Vec3& p2,
                                     const Vec3& q2) {
  constexpr float kTiny = 1e-12F;
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0F;
  float t = 0.0F;
  if (a <= kTiny && e <= kTiny) return LengthSquared(r);
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0F, 1.0F);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0F, 1.0F);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = a * e - b * b;
      if (denominator > kTiny) s = std::clamp((b * f - c * e) / denominator, 0.0F, 1.0F);
      t = (b * s + f) / e;
      if (t < 0.0F) {
        t = 0.0F;
        s = std::clamp(-c / a, 0.0F, 1.0F);
      } else if (t > 1.0F) {
        t = 1.0F;
        s = std::clamp((b - c) / a, 0.0F, 1.0F);
      }
    }
  }
  return LengthSquared((p1 + d1 * s) - (p2 + d2 * t));
}

// Whether a point in the triangle's plane lies inside it, `normal` being its edges' cross product.
bool InsideTriangle(const Vec3& point, const Triangle& t, const Vec3& normal) {
  const std::array<Vec3, 3> corners{t.a, t.b, t.c};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3& start = corners[i];
    const Vec3& end = corners[(i + 1) % corners.size()];
    if (glm::dot(glm::cross(end - start, point - start), normal) < 0.0F) return false;
  }
  return true;
}

// Whether the segment passes through the triangle, its ends on either side of the plane or in it.
bool Pierces(const Vec3& p, const Vec3& q, const Triangle& t) {
  const Vec3 normal = glm::cross(t.b - t.a, t.c - t.a);
  const float from = glm::dot(normal, p - t.a);
  const float to = glm::dot(normal, q - t.a);
  if ((from > 0.0F && to > 0.0F) || (from < 0.0F && to < 0.0F) || from == to) return false;
  return InsideTriangle(p + (q - p) * (from / (from - to)), t, normal);
}

// The square of the point's height over the triangle, where it stands above the inside of it.
// Elsewhere the triangle is nearest at an edge, which is measured on its own.
std::optional<float> SquaredHeightAbove(const Vec3& point, const Triangle& t) {
  const Vec3 normal = glm::cross(t.b - t.a, t.c - t.a);
  const float area_squared = LengthSquared(normal);
  if (area_squared <= 0.0F) return std::nullopt;
  const float height = glm::dot(normal, point - t.a);
  if (!InsideTriangle(point - normal * (height / area_squared), t, normal)) return std::nullopt;
  return height * height / area_squared;
}

// The two ends of a capsule's segment, in the axes that it is placed in.
std::array<Vec3, 2> Ends(const Solid& capsule) {
  const Vec3 along = capsule.rotation * (kUp * capsule.half_length);
  return {capsule.position - along, capsule.position + along};
}

// Into the solid's own axes, where a box lies along them about the origin.
Vec3 IntoSolid(const Solid& solid, const Vec3& point) {
  return glm::conjugate(solid.rotation) * (point - solid.position);
}

bool Inside(const Vec3& half_edges, const Vec3& point) {
  return glm::all(glm::lessThanEqual(glm::abs(point), half_edges));
}

// The twelve triangles of a box's faces, in the axes that it is placed in.
std::array<Triangle, 12> Faces(const Solid& box) {
  std::array<Vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 side((i & 1U) != 0 ? 1.0F : -1.0F, (i & 2U) != 0 ? 1.0F : -1.0F,
                    (i & 4U) != 0 ? 1.0F : -1.0F);
    corners[i] = box.position + box.rotation * (side * box.half_edges);
  }
  // Each face by its corners in turn round it.
  constexpr std::array<std::array<std::size_t, 4>, 6> kFaces{
      {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};
  std::array<Triangle, 12> faces;
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const auto& [a, b, c, d] = kFaces[i];
    faces[2 * i] = {corners[a], corners[b], corners[c]};
    faces[2 * i + 1] = {corners[a], corners[c], corners[d]};
  }
  return faces;
}

bool BoxTouchesBox(const Solid& first, const Solid& second) {
  // Unless the first lies whole inside the second, a face of the second crosses or lies in it.
  if (Inside(second.half_edges, IntoSolid(second, first.position))) return true;
  return std::ranges::any_of(Faces(second), [&](const Triangle& face) {
    return BoxTouches(first.half_edges, {IntoSolid(first, face.a), IntoSolid(first, face.b),
                                         IntoSolid(first, face.c)});
  });
}

bool CapsuleTouchesBox(const Solid& capsule, const Solid& box) {
  // Unless the segment lies whole inside the box, it is as near the box as the nearest face.
  const auto [p, q] = Ends(capsule);
  if (Inside(box.half_edges, IntoSolid(box, p))) return true;
  const float reach = capsule.radius * capsule.radius;
  return std::ranges::any_of(
      Faces(box), [&](const Triangle& face) { return SquaredDistance(p, q, face) <= reach; });
}

}  // namespace

bool BoxTouches(const Vec3& half_edges, const Triangle& triangle) {
  const std::array<Vec3, 3> edges{triangle.b - triangle.a, triangle.c - triangle.b,
                                  triangle.a - triangle.c};
  // The box's faces, the triangle's plane, and each pair of an edge of the box and of the triangle.
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 face(0.0F);
    face[axis] = 1.0F;
    if (Separates(face, half_edges[axis], triangle)) return false;
  }
  const Vec3 normal = glm::cross(edges[0], edges[1]);
  if (std::abs(glm::dot(normal, triangle.a)) > Reach(half_edges, normal)) return false;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 box_edge(0.0F);
    box_edge[axis] = 1.0F;
    for (const Vec3& edge : edges) {
      const Vec3 across = glm::cross(box_edge, edge);
      if (Separates(across, Reach(half_edges, across), triangle)) return false;
    }
  }
  return true;
}

float SquaredDistance(const Vec3& p, const Vec3& q, const Triangle& triangle) {
  if (Pierces(p, q, triangle)) return 0.0F;
  // Unless the segment passes through, one of its ends is nearest to the inside of the triangle,
  // or the segment is nearest to one of its edges.
  float nearest = std::numeric_limits<float>::max();
  for (const Vec3& end : {p, q}) {
    if (const std::optional<float> height = SquaredHeightAbove(end, triangle)) {
      nearest = std::min(nearest, *height);
    }
  }
  const std::array<Vec3, 3> corners{triangle.a, triangle.b, triangle.c};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    nearest = std::min(nearest, SquaredDistanceBetweenSegments(p, q, corners[i],
                                                               corners[(i + 1) % corners.size()]));
  }
  return nearest;
}

bool Touches(const Solid& solid, const Triangle& triangle) {
  if (!solid.is_box) {
    const auto [p, q] = Ends(solid);
    return SquaredDistance(p, q, triangle) <= solid.radius * solid.radius;
  }
  return BoxTouches(solid.half_edges, {IntoSolid(solid, triangle.a), IntoSolid(solid, triangle.b),
                                       IntoSolid(solid, triangle.c)});
}

bool Touches(const Solid& first, const Solid& second) {
  if (first.is_box && second.is_box) return BoxTouchesBox(first, second);
  if (first.is_box) return CapsuleTouchesBox(second, first);
  if (second.is_box) return CapsuleTouchesBox(first, second);
  const auto [p1, q1] = Ends(first);
  const auto [p2, q2] = Ends(second);
  const float reach = first.radius + second.radius;
  return SquaredDistanceBetweenSegments(p1, q1, p2, q2) <= reach * reach;
}

}  // namespace isles
