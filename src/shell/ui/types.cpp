#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/material_effects.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/uv_anim_ctrl.h"

namespace shell {
namespace {

void DescribeMaterialEffects(reflect::Registry& types) {
  types.Component<UVAnimCtrl>("UVAnimCtrl")
      .Doc("Moves its renderer's main texture over the cells of a sprite sheet, or scrolls it by a fixed step.")
      .Field("loop", &UVAnimCtrl::loop)
      .Field("scrollSpeed", &UVAnimCtrl::scrollSpeed)
      .Doc("Sheet cells a second.")
      .Field("countX", &UVAnimCtrl::countX)
      .Field("countY", &UVAnimCtrl::countY)
      .Field("offsetX", &UVAnimCtrl::offsetX)
      .Field("offsetY", &UVAnimCtrl::offsetY)
      .Field("singleTextureSize", &UVAnimCtrl::singleTextureSize)
      .Field("_frame", &UVAnimCtrl::_frame)
      .Field("stepx", &UVAnimCtrl::stepx)
      .Field("stepy", &UVAnimCtrl::stepy)
      .Field("isOffset", &UVAnimCtrl::isOffset)
      .Doc("Scroll by `ox` and `oy` a frame rather than step over the sheet.")
      .Field("ox", &UVAnimCtrl::ox)
      .Field("oy", &UVAnimCtrl::oy)
      .Field("_isEnable", &UVAnimCtrl::_isEnable)
      .Property("isEnable", &UVAnimCtrl::isEnable, &UVAnimCtrl::SetIsEnable)
      .Doc("True enables the component again; false makes it disable itself in the next frame.")
      .Method("UpdateFrame", &UVAnimCtrl::UpdateFrame);

  types.Component<EffectRongJie>("Pavex.EffectRongJie")
      .Doc("A dissolve: its image's own copy of the material takes `color` as \"_Color\" each frame.")
      .Field("image", &EffectRongJie::image)
      .Field("color", &EffectRongJie::color)
      .Field("mat", &EffectRongJie::mat);

  types.Component<ShaderAnimation>("Pavex.ShaderAnimation")
      .Doc("Sets the material property `key` each frame from the colour, the float or the int.")
      .Field("image", &ShaderAnimation::image)
      .Field("mat", &ShaderAnimation::mat)
      .Field("color", &ShaderAnimation::color)
      .Field("floatValue", &ShaderAnimation::floatValue)
      .Field("intValue", &ShaderAnimation::intValue)
      .Field("key", &ShaderAnimation::key)
      .Field("setColor", &ShaderAnimation::setColor)
      .Field("setFloat", &ShaderAnimation::setFloat)
      .Field("setInt", &ShaderAnimation::setInt);

  types.Component<TVDistortion>("Pavex.TVDistortion")
      .Doc("Sets \"_DistortionAmplitude\" on its image's material, shared or not, each frame.")
      .Field("image", &TVDistortion::image)
      .Field("value", &TVDistortion::value);
}

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  DescribeMaterialEffects(types);
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
}

}  // namespace shell
