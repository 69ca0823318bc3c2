#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/bonus_wheel.h"
#include "shell/ui/event_permeate.h"
#include "shell/ui/image_with_holes_raycast_filter.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/new_guide.h"

namespace shell {
namespace {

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

void DescribeTutorialMasks(reflect::Registry& types) {
  types.Component<NewGuide>("NewGuide")
      .Doc(
          "The spotlight of a tutorial overlay. Positions in units of the 720 x 1465 reference canvas from the "
          "screen's centre.")
      .Field("effectiveaAea", &NewGuide::effectiveaAea)
      .Doc("The radius within which the pointer counts as inside.")
      .Method("SetCenter", &NewGuide::SetCenter, "pos")
      .Method("SetDiameter", &NewGuide::SetDiameter, "diameter")
      .Doc("Moves the spotlight's size smoothly to this one.")
      .Method("SetStart", &NewGuide::SetStart, "flag")
      .Doc("Runs or stops the size's animation.")
      .Method("DetectionRange", &NewGuide::DetectionRange)
      .Doc("Whether the pointer is inside the spotlight.");

  types.Component<EventPermeate>("EventPermeate")
      .Doc("Passes presses, releases and clicks inside the NewGuide spotlight of its overlay to everything beneath.");

  types.Enum<ImageWithHolesMaskMode>("ImageWithHolesMaskMode", {{"Round", ImageWithHolesMaskMode::Round},
                                                                {"Rectangle", ImageWithHolesMaskMode::Rectangle},
                                                                {"RoundRect", ImageWithHolesMaskMode::RoundRect},
                                                                {"None", ImageWithHolesMaskMode::None}});

  using Filter = ImageWithHolesRaycastFilter;
  types.Component<Filter>("ImageWithHolesRaycastFilter")
      .Doc("Lets the pointer through the holes that an overlay's material cuts, in the overlay's local units.")
      .Constant("HoleEpsilon", Filter::HoleEpsilon)
      .Field("_image", &Filter::_image)
      .Field("_rect", &Filter::_rect)
      .Field("_syncFromMaterial", &Filter::_syncFromMaterial)
      .Doc("Read the mode and the holes from the image's material before every test.")
      .Field("_holeAlphaThreshold", &Filter::_holeAlphaThreshold)
      .Doc("A point is in a hole where the two holes' mask values multiplied are at most this.")
      .Field("_center", &Filter::_center)
      .Field("_rectangleSize", &Filter::_rectangleSize)
      .Field("_transitionRange", &Filter::_transitionRange)
      .Doc("The soft edge's width, or the corners' radius.")
      .Field("_maskMode", &Filter::_maskMode)
      .Method("IsRaycastLocationValid", &Filter::IsRaycastLocationValid, "screenPoint")
      .Doc("Whether the overlay catches the pointer at this point of the screen.")
      .Method("SetMaskMode", &Filter::SetMaskMode, "mode")
      .Doc("Also stops reading from the material.")
      .Method("SetHoleParams", &Filter::SetHoleParams, "center, rectangleSize, transitionRange")
      .Doc("Also stops reading from the material.")
      .Method("RefreshFromMaterial", &Filter::RefreshFromMaterial)
      .StaticMethod("ResolveMaskMode", &Filter::ResolveMaskMode, "material")
      .StaticMethod("DrawCircleFactor", &Filter::DrawCircleFactor, "point, center, radius, edge")
      .Doc("0 inside the circle, 1 outside, rising across its soft edge.")
      .StaticMethod("DrawRectFactor", &Filter::DrawRectFactor, "point, rect, edge")
      .Doc("rect = (centre x, centre y, half width, half height); 0 inside, 1 outside, rising across its soft edge.")
      .StaticMethod("DrawRoundRectFactor", &Filter::DrawRoundRectFactor, "point, rect, radius")
      .Doc(
          "rect = (centre x, centre y, width, height), widened by twice the radius on each side with rounded "
          "corners; 0 inside, 1 outside.")
      .StaticMethod("InsideAxisAlignedRect", &Filter::InsideAxisAlignedRect, "p, min, max");
}

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
  DescribeBonusWheel(types);
  DescribeTutorialMasks(types);
}

}  // namespace shell
