/*
 * Writes the effects' current values into an image's material on each update. OnFirstFrame looks
 * up the image; EffectRongJie and ShaderAnimation also give it its own copy of the material, while
 * TVDistortion writes to the one it already has. Without an image an error is logged and Update
 * does nothing.
 */
#include "shell/ui/material_effects.h"

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace shell {
namespace {

engine::Image* TakeImage(const engine::Component& effect, const char* kind) {
  auto* image = effect.sceneObject().GetComponent<engine::Image>();
  if (!image) engine::Log::Error(std::string(kind) + " on \"" + effect.sceneObject().name + "\" has no image to drive");
  return image;
}

// The image's own copy of its material, which it draws with from now on.
std::shared_ptr<engine::Material> OwnCopy(engine::Image& image) {
  auto copy = engine::Material::CopyOf(*image.material());
  image.SetMaterial(copy);
  return copy;
}

}  // namespace

void EffectRongJie::OnFirstFrame() {
  image = TakeImage(*this, "EffectRongJie");
  if (image) mat = OwnCopy(*image);
}

void EffectRongJie::Update() {
  if (mat) mat->SetColor(engine::Material::kMainColor, color);
}

void ShaderAnimation::OnFirstFrame() {
  image = TakeImage(*this, "ShaderAnimation");
  if (image) mat = OwnCopy(*image);
}

void ShaderAnimation::Update() {
  if (!image) return;
  // Taken from the image and not from mat, so a material set later receives the values.
  engine::Material& material = *image->material();
  // One value is written per update: colour goes before float, and float before int.
  if (setColor) {
    material.SetColor(key, color);
  } else if (setFloat) {
    material.SetFloat(key, floatValue);
  } else if (setInt) {
    material.SetInt(key, intValue);
  }
}

void TVDistortion::OnFirstFrame() { image = TakeImage(*this, "TVDistortion"); }

void TVDistortion::Update() {
  if (image) image->material()->SetFloat("_DistortionAmplitude", value);
}

}  // namespace shell
