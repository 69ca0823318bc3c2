// A raycast filter for a tutorial overlay whose material cuts one or two holes in it (circles, rectangles or rounded
// rectangles): the pointer passes through a hole to what lies beneath and is caught everywhere else. It reads the
// holes from the material before every test, unless it is given them. Lengths are in the overlay's local units.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "reflect/object.h"

namespace shell {

enum class ImageWithHolesMaskMode { Round = 0, Rectangle = 1, RoundRect = 2, None = 3 };

class ImageWithHolesRaycastFilter final : public engine::Component, public engine::RaycastFilter {
 public:
  static constexpr const char* kCenter = "_Center";
  static constexpr const char* kRectangleSize = "_RectangleSize";
  static constexpr const char* kTransitionRange = "_TransitionRange";
  static constexpr float HoleEpsilon = 0.0001F;

  // True where the overlay catches the pointer.
  bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

  // Both stop reading from the material.
  void SetMaskMode(ImageWithHolesMaskMode mode);
  void SetHoleParams(engine::Vector4 center, engine::Vector4 rectangleSize, float transitionRange);

  void RefreshFromMaterial() const;
  static ImageWithHolesMaskMode ResolveMaskMode(const engine::Material& material);

  // Mask values: 0 inside a hole, 1 outside, between on its soft edge of width `edge`.
  // A circle of `radius` around `center`; none for a radius of 0 or less.
  static float DrawCircleFactor(engine::Vector2 point, engine::Vector2 center, float radius, float edge);
  // A rectangle of (centre x, centre y, half width, half height), its edge inside it.
  static float DrawRectFactor(engine::Vector2 point, engine::Vector4 rect, float edge);
  // A rectangle of (centre x, centre y, width, height), widened by twice `radius` on each side, with corners rounded
  // by `radius`; no soft edge.
  static float DrawRoundRectFactor(engine::Vector2 point, engine::Vector4 rect, float radius);
  // Bounds included.
  static bool InsideAxisAlignedRect(engine::Vector2 point, engine::Vector2 min, engine::Vector2 max);

  reflect::Handle<engine::Image> _image;
  reflect::Handle<engine::Transform> _rect;
  bool _syncFromMaterial = true;
  float _holeAlphaThreshold = 0.0001F;
  // The holes. A test that follows the material brings them up to date, so they change under a const test.
  mutable engine::Vector4 _center{0, 0, 0, 0};
  mutable engine::Vector4 _rectangleSize{0, 0, 0, 0};
  mutable float _transitionRange = 10;
  mutable ImageWithHolesMaskMode _maskMode = ImageWithHolesMaskMode::Round;

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool InHole(engine::Vector2 local) const;
};

}  // namespace shell
