#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

namespace isles {

class Texture;

// A soft round shadow on the ground under its object, smaller and fainter the higher that is. It
// looks for the ground only when it is in view.
class BlobShadow final : public BatchRenderer {
 public:
  BlobShadow(float radius, LayerMask ground);

  void Emit(const View& view, BatchSink& sink) const override;

 private:
  void OnCreate() override;

  float radius_;
  LayerMask ground_;
  const Texture* texture_ = nullptr;
};

}  // namespace isles
