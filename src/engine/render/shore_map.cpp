/*
 * Turns the land's triangles into a small picture that tells the water how deep it is and how far
 * the shore lies. `Add` only records a mesh and its placement; the work waits in `Bake` until
 * `texture` or `area` is asked for. There the triangles that reach near the water are put in world
 * space, rasterised into a grid of heights, and given distances from the waterline, which two
 * sweeps spread over the grid. The grid then becomes a texture of two channels, with the mapping
 * from world to texture coordinates that belongs to it.
 */
#include "engine/render/shore_map.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/assets/mesh.hpp"
#include "engine/assets/texture.hpp"

namespace isles {
namespace {

// Triangles wholly above this height, such as a dock's planks, do not shape the water.
constexpr float kWetHeight = 0.5F;
constexpr float kFinestCell = 0.4F;
constexpr float kMostCells = 2040.0F;

using Triangle = std::span<const glm::vec3, 3>;

// Heights and distances from the waterline on a square grid over the sea.
class Grid {
 public:
  // The margin leaves room for the full reach of the foam round the land, and keeps every triangle
  // inside the grid, so `Raise` need not clip. Land 85 m wide gives an extent of 100 m and 251
  // cells of 0.4 m; beyond an extent of 816 m the cells grow instead of the count.
  explicit Grid(const Bounds& bounds) {
    const glm::vec2 margin(ShoreMap::kReach + 2.0F);
    const glm::vec2 extent = glm::vec2(bounds.size().x, bounds.size().z) + 2.0F * margin;
    origin_ = glm::vec2(bounds.min.x, bounds.min.z) - margin;
    cell_ = std::max(kFinestCell, std::max(extent.x, extent.y) / kMostCells);
    size_ = glm::ivec2(extent / cell_) + 1;
    // Cells that no triangle covers stay at full depth, and a floor deeper than that cannot lower
    // them.
    heights_.assign(Index(0, size_.y), -ShoreMap::kDepth);
    distances_.assign(heights_.size(), ShoreMap::kReach);
  }

  // Lifts the cells under the triangle to its height, seen from above. The highest surface wins,
  // so the order of triangles does not matter.
  void Raise(Triangle triangle) {
    const glm::vec2 a = ToCells(triangle[0]);
    const glm::vec2 b = ToCells(triangle[1]);
    const glm::vec2 c = ToCells(triangle[2]);
    const float area = Cross(b - a, c - a);
    // A triangle that is upright or has no area covers no cells, and would divide by zero below.
    if (std::abs(area) < 1e-6F) return;
    const glm::ivec2 low(glm::ceil(glm::min(a, glm::min(b, c))));
    const glm::ivec2 high(glm::max(a, glm::max(b, c)));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const glm::vec2 p(x, y);
        // Weights of the three corners, each 1 at its own corner. Dividing by the signed area
        // makes them positive inside for either winding.
        const float u = Cross(c - b, p - b) / area;
        const float v = Cross(a - c, p - c) / area;
        const float w = 1.0F - u - v;
        // The small tolerance keeps rounding from leaving gaps along an edge that two triangles
        // share.
        if (std::min({u, v, w}) < -1e-4F) continue;
        float& height = heights_[Index(x, y)];
        height = std::max(height, u * triangle[0].y + v * triangle[1].y + w * triangle[2].y);
      }
    }
  }

  // Needs every triangle raised first. The outermost cells are skipped, as they lack neighbours,
  // and keep the full reach.
  void MeasureDistances() {
    for (int y = 1; y + 1 < size_.y; ++y) {
      for (int x = 1; x + 1 < size_.x; ++x) MarkWaterline(x, y);
    }
    Sweep(1);
    Sweep(-1);
  }

  std::unique_ptr<Texture> ToTexture() const {
    const auto byte = [](float unit) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0F, 1.0F) * 255.0F));
    };
    std::vector<std::uint8_t> bytes(heights_.size() * 2);
    for (std::size_t i = 0; i < heights_.size(); ++i) {
      // Distances are stored without a sign; land takes a negative one here. The waterline itself
      // becomes 0.5 / 6 * 255, rounded to 21, and 0.5 m or more inland becomes 0.
      const float seaward = heights_[i] > 0.0F ? -distances_[i] : distances_[i];
      bytes[2 * i] = byte(-heights_[i] / ShoreMap::kDepth);
      bytes[2 * i + 1] =
          byte((seaward + ShoreMap::kInland) / (ShoreMap::kInland + ShoreMap::kReach));
    }
    auto texture = std::make_unique<Texture>(size_, Texture::Format::kTwoChannels);
    texture->Write({0, 0}, size_, bytes);
    return texture;
  }

  glm::vec4 area() const {
    const glm::vec2 scale = 1.0F / (cell_ * glm::vec2(size_));
    // Heights are sampled at whole cells, so the half cell puts `origin_` at the centre of the
    // first texel, not at its corner.
    return {scale, (0.5F * cell_ - origin_) * scale};
  }

 private:
  static float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) +
           static_cast<std::size_t>(x);
  }
  glm::vec2 ToCells(glm::vec3 p) const { return (glm::vec2(p.x, p.z) - origin_) / cell_; }

  // Finds the waterline between two cells from their heights, or the foam would show the grid.
  void MarkWaterline(int x, int y) {
    // Height is taken to change evenly between cells. With cells of 0.4 m, a height of 0.3 here
    // and -0.1 in one neighbour puts the waterline 0.4 * 0.3 / 0.4 = 0.3 m away. Neighbours on the
    // same side of the water count as flat, so a cell with no waterline beside it keeps its
    // distance.
    const float here = heights_[Index(x, y)];
    const auto steepness = [&](std::size_t neighbour) {
      const float there = heights_[neighbour];
      return (here > 0.0F) == (there > 0.0F) ? 0.0F : std::abs(here - there);
    };
    const glm::vec2 slope(std::max(steepness(Index(x - 1, y)), steepness(Index(x + 1, y))),
                          std::max(steepness(Index(x, y - 1)), steepness(Index(x, y + 1))));
    if (slope.x + slope.y > 0.0F) {
      distances_[Index(x, y)] = cell_ * std::abs(here) / glm::length(slope);
    }
  }

  // Carries distances across the grid, up and right for 1, down and left for -1.
  void Sweep(int step) {
    // Paths run along rows, columns and diagonals, so distances come out slightly long: two cells
    // across and one up measure 2.41 cells instead of 2.24.
    const float diagonal = cell_ * std::numbers::sqrt2_v<float>;
    for (int row = 1; row + 1 < size_.y; ++row) {
      const int y = step > 0 ? row : size_.y - 1 - row;
      for (int column = 1; column + 1 < size_.x; ++column) {
        const int x = step > 0 ? column : size_.x - 1 - column;
        // This row and the one behind have already been updated in this sweep, which is how one
        // pass carries a distance right across the grid.
        const float* behind = &distances_[Index(x, y - step)];
        float* here = &distances_[Index(x, y)];
        *here = std::min(std::min(*here, std::min(here[-step], *behind) + cell_),
                         std::min(behind[-1], behind[1]) + diagonal);
      }
    }
  }

  glm::vec2 origin_;
  float cell_;
  glm::ivec2 size_;
  std::vector<float> heights_;
  std::vector<float> distances_;
};

void CollectWetTriangles(const Mesh& mesh, const glm::mat4& placement,
                         std::vector<glm::vec3>& wet) {
  const auto corner = [&](std::size_t i) {
    return glm::vec3(placement * glm::vec4(mesh.positions[mesh.indices[i]], 1.0F));
  };
  // Triangles are kept whole, so one that dips below the limit also brings its higher part.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::array triangle = {corner(i), corner(i + 1), corner(i + 2)};
    if (std::min({triangle[0].y, triangle[1].y, triangle[2].y}) < kWetHeight) {
      wet.insert(wet.end(), triangle.begin(), triangle.end());
    }
  }
}

}  // namespace

// Defined here, where `Texture` is complete, because the header only declares it and the
// `unique_ptr` must be able to delete it.
ShoreMap::ShoreMap() = default;
ShoreMap::~ShoreMap() = default;

void ShoreMap::Add(const Mesh& mesh, const glm::mat4& placement) {
  if (mesh.bounds.Transformed(placement).min.y >= 0.0F) return;
  lands_.push_back({&mesh, placement});
  // The next reader bakes again with all the lands. References that `texture` returned earlier are
  // no longer valid.
  texture_.reset();
}

const Texture& ShoreMap::texture() const {
  if (!texture_) Bake();
  return *texture_;
}

glm::vec4 ShoreMap::area() const {
  if (!texture_) Bake();
  return area_;
}

// Sets the texture and its area together, so a texture that exists also means that `area_` is up
// to date. Vertices are read now, but placements are those given to `Add`.
void ShoreMap::Bake() const {
  std::vector<glm::vec3> wet;
  for (const Land& land : lands_) CollectWetTriangles(*land.mesh, land.placement, wet);
  Grid grid(wet.empty() ? Bounds{} : BoundsOf(wet));
  for (std::size_t i = 0; i < wet.size(); i += 3) grid.Raise(Triangle(&wet[i], 3));
  grid.MeasureDistances();
  texture_ = grid.ToTexture();
  area_ = grid.area();
}

}  // namespace isles
