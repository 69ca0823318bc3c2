// A UI picture: a sprite stretched over the rectangle, or a plain colour without one. A filled image shows only a
// share of itself, cut horizontally, vertically or like a clock's hand; bars and timers are drawn so.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where the fill starts: for `Horizontal` 0 is the left edge and 1 the right one; for `Vertical` 0 the bottom and 1
// the top; for `Radial360` 0 bottom, 1 right, 2 top, 3 left.
class Image final : public Graphic, public LayoutInput {
 public:
  // Makes the rectangle the sprite's size in pixels.
  void SetNativeSize();

  std::shared_ptr<const Texture> mainTexture() const override;

  float preferredWidth() const override;
  float preferredHeight() const override;

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;

 protected:
  void PopulateMesh(UIMesh& mesh) override;
  bool MeshInputsChanged() override;

 private:
  struct Look {
    std::shared_ptr<Sprite> sprite;
    ImageType type;
    bool preserveAspect;
    FillMethod fillMethod;
    float fillAmount;
    bool fillClockwise;
    int fillOrigin;
    bool operator==(const Look&) const = default;
  };

  Look CurrentLook() const { return {sprite, type, preserveAspect, fillMethod, fillAmount, fillClockwise, fillOrigin}; }
  Rect DrawnRect() const;
  Rect SpriteUv() const;
  void AddRadial(UIMesh& mesh, const Rect& area, const Rect& uv, float amount) const;

  Look _built{};
};

}  // namespace engine
