// Components that drive a property of their UI image's material each frame from a value that the editor sets or a clip
// animates. The dissolve and the general one first give the image a copy of its material, so that only this image
// changes; the distortion writes to the material the image has, which every image sharing it follows.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace shell {

// A dissolve: the material's "_Color" follows `color`.
class EffectRongJie final : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  engine::Color color;
  std::shared_ptr<engine::Material> mat;

 private:
  void OnFirstFrame() override;
  void Update() override;
};

// Sets the one property named `key`: the colour when `setColor`, else the float when `setFloat`, else the int when
// `setInt`.
class ShaderAnimation final : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  std::shared_ptr<engine::Material> mat;
  engine::Color color;
  float floatValue = 0.5F;
  int intValue = 1;
  std::string key = "Input key here";
  bool setColor = false;
  bool setFloat = false;
  bool setInt = false;

 private:
  void OnFirstFrame() override;
  void Update() override;
};

// "_DistortionAmplitude" follows `value`.
class TVDistortion final : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  float value = 0.5F;

 private:
  void OnFirstFrame() override;
  void Update() override;
};

}  // namespace shell
