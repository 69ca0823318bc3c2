#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/bonus_wheel.h"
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

void DescribeBonusWheel(reflect::Registry& types) {
  types.Component<BonusWheel>("Pavex.BonusWheel")
      .Doc("A prize wheel that turns about its z axis along one of its curves and lands a prize under the pointer.")
      .Field("animationCurves", &BonusWheel::animationCurves)
      .Doc(
          "The spin profiles: the turned share, 0 to 1, over the share of the time, 0 to 1. Without any, the wheel "
          "turns at an even speed.")
      .Field("duration", &BonusWheel::duration)
      .Doc("Seconds a spin takes.")
      .Field("prizeCount", &BonusWheel::prizeCount)
      .Doc("Takes effect when the wheel starts.")
      .Field("round", &BonusWheel::round)
      .Doc("Full turns before the prize.")
      .Field("resetRotationOnEnable", &BonusWheel::resetRotationOnEnable)
      .Field("Debug", &BonusWheel::Debug)
      .Doc("Always spin with the curve curveIndex.")
      .Field("curveIndex", &BonusWheel::curveIndex)
      .Field("offset", &BonusWheel::offset)
      .Doc("Degrees added to every prize's angle.")
      .Field("onReelStop", &BonusWheel::onReelStop)
      .Doc("Once, when a spin ends.")
      .Field("onUpdate", &BonusWheel::onUpdate)
      .Doc("On every frame of a spin.")
      .Property("timer", &BonusWheel::timer)
      .Doc("Seconds since the spin started.")
      .Property("startAngle", &BonusWheel::startAngle)
      .Doc("The wheel's angle when the spin started, 0 to under 360 degrees.")
      .Property("targetAngle", &BonusWheel::targetAngle)
      .Doc(
          "The turn of the spin in degrees; negative turns the wheel clockwise. After StopToTargetAngle outside a "
          "spin, the angle the wheel was put at.")
      .Property("targetCurve", &BonusWheel::targetCurve)
      .Method("StartSpin", &BonusWheel::StartSpin, "targetIndex, curveIndex")
      .Doc(
          "Spins from where the wheel stands to prize targetIndex (from 1) and answers the turn in degrees. Without a "
          "curveIndex from 0 that the list has, a random curve.")
      .Method("StartSpinFix", &BonusWheel::StartSpinFix, "targetIndex, curveIndex")
      .Doc("Spins to the prize's own angle, whatever angle the wheel starts from; answers the turn.")
      .Method("StopToTargetAngle", &BonusWheel::StopToTargetAngle, "targetIndex, curveIndex")
      .Doc(
          "Puts the wheel at once where a spin from here to the prize would end, raising nothing. During a spin, "
          "ends that spin at the prize and raises onReelStop.");
}

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  DescribeMaterialEffects(types);
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
  DescribeBonusWheel(types);
}

}  // namespace shell
