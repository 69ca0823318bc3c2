#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/bonus_reel_config.h"
#include "shell/ui/bonus_wheel.h"
#include "shell/ui/material_effects.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/slot_lua_utility.h"
#include "shell/ui/slot_theme.h"
#include "shell/ui/ui_view_holder.h"
#include "shell/ui/uv_anim_ctrl.h"

namespace shell {
namespace {

void DescribeThemeRecords(reflect::Registry& types) {
  using enum EffectLayer;
  types.Enum<StopType>(
      "SlotGameEngine.StopType",
      {{"Normal", StopType::Normal}, {"DownTease", StopType::DownTease}, {"RandomTease", StopType::RandomTease}});
  types.Enum<EffectType>("SlotGameEngine.EffectType", {{"SpineAnimation", EffectType::SpineAnimation},
                                                       {"EngineEffect", EffectType::EngineEffect},
                                                       {"EngineAnimation", EffectType::EngineAnimation}});
  types.Enum<EffectLayer>("SlotGameEngine.EffectLayer", {{"OnBoard_Layer", OnBoard_Layer},
                                                         {"OnSymbol_Layer", OnSymbol_Layer},
                                                         {"Board_Effect_Layer1", Board_Effect_Layer1},
                                                         {"Board_Effect_Layer2", Board_Effect_Layer2},
                                                         {"Board_Top_Effect_Layer1", Board_Top_Effect_Layer1},
                                                         {"Board_Top_Effect_Layer2", Board_Top_Effect_Layer2},
                                                         {"Just_Above_All_Board_Layer", Just_Above_All_Board_Layer},
                                                         {"Above_All_Board_Layer", Above_All_Board_Layer},
                                                         {"UI_Top_Layer", UI_Top_Layer}});

  types.Record<SymbolConfig>("SlotGameEngine.SymbolConfig").Field("sprite", &SymbolConfig::sprite);
  types.Record<EffectConfig>("SlotGameEngine.EffectConfig")
      .Field("name", &EffectConfig::name)
      .Field("index", &EffectConfig::index)
      .Doc("Its place in its list, from 0.")
      .Field("type", &EffectConfig::type)
      .Field("layer", &EffectConfig::layer)
      .Field("prefab", &EffectConfig::prefab)
      .Doc("The effect's template.")
      .Field("clip", &EffectConfig::clip)
      .Field("duration", &EffectConfig::duration)
      .Doc("Seconds.");
  types.Record<PopupUIConfig>("SlotGameEngine.PopupUIConfig")
      .Field("path", &PopupUIConfig::path)
      .Doc("Of the popup's template.")
      .Field("textAnimationTime", &PopupUIConfig::textAnimationTime)
      .Field("kbmLimit", &PopupUIConfig::kbmLimit);
}

void DescribeThemeData(reflect::Registry& types) {
  types.Class<SlotTheme, engine::DataAsset>("SlotGameEngine.SlotTheme")
      .Doc("A theme's boards, popups, effects and symbols by key. A missing key gives nil.")
      .Constructor<>()
      .Field("boards", &SlotTheme::boards)
      .Doc("A board type to its template's path.")
      .Field("popupUI", &SlotTheme::popupUI)
      .Field("themeEffects", &SlotTheme::themeEffects)
      .Field("themeSymbols", &SlotTheme::themeSymbols)
      .Method("GetBoards", &SlotTheme::GetBoards)
      .Doc("The board types, in a new list.")
      .Method("GetBoardPath", &SlotTheme::GetBoardPath, "type")
      .Method("GetPopupUIPath", &SlotTheme::GetPopupUIPath, "type")
      .Doc("The popup's settings.")
      .Method("GetPopupPathLists", &SlotTheme::GetPopupPathLists)
      .Doc("The template path of every popup.")
      .Method("GetEffect", &SlotTheme::GetEffect, "name")
      .Method("GetEffectKeys", &SlotTheme::GetEffectKeys)
      .Method("GetSymbol", &SlotTheme::GetSymbol, "name")
      .Method("GetSymbolKeys", &SlotTheme::GetSymbolKeys)
      .Method("FillEffectName", &SlotTheme::FillEffectName)
      .Doc("Numbers each effect by its place in its list and names it after its template, when it has one.");

  types.Class<UIEffectConfig, engine::DataAsset>("SlotGameEngine.UIEffectConfig")
      .Doc("The effects that every theme shares, by name.")
      .Constructor<>()
      .Field("globalEffects", &UIEffectConfig::globalEffects)
      .Method("GetEffect", &UIEffectConfig::GetEffect, "name")
      .Method("GetEffectKeys", &UIEffectConfig::GetEffectKeys);

  using B = BonusReelConfig;
  types.Component<B>("SlotGameEngine.BonusReelConfig")
      .Doc("A bonus reel's settings, for the scripts' reel logic.")
      .Field("Horizontal", &B::Horizontal)
      .Field("symbolList", &B::symbolList)
      .Doc("Templates by symbol name.")
      .Field("ReelCounts", &B::ReelCounts)
      .Field("ReelSize", &B::ReelSize)
      .Field("Reels", &B::Reels)
      .Field("UpperReelCount", &B::UpperReelCount)
      .Field("BelowReelCount", &B::BelowReelCount)
      .Field("DelayBeforeSpin", &B::DelayBeforeSpin)
      .Field("DisUpBounce", &B::DisUpBounce)
      .Field("TimeUpBonuce", &B::TimeUpBonuce)
      .Field("TimeSpeedUp", &B::TimeSpeedUp)
      .Field("TimeConstantRotate", &B::TimeConstantRotate)
      .Field("MaxSpeed", &B::MaxSpeed)
      .Field("DisDownBonuce", &B::DisDownBonuce)
      .Field("TimeSpeedDown", &B::TimeSpeedDown)
      .Field("FinishRollCount", &B::FinishRollCount)
      .Field("TeaseResetDelay", &B::TeaseResetDelay)
      .Field("FontDigits", &B::FontDigits)
      .Field("ReelStopType", &B::ReelStopType)
      .Method("GetPrefabByName", &B::GetPrefabByName, "name")
      .Doc("Nil for a name that `symbolList` does not hold.");

  types.Static("SlotLuaUtility")
      .StaticMethod("TransformLocalPositionY", &SlotLuaUtility::TransformLocalPositionY, "trans, y")
      .Doc("Adds y to the local y position of the rectangle.");
}

void DescribeViewHolder(reflect::Registry& types) {
  using Info = UIViewHolder::UIViewInfo;
  types.Record<Info>("GameModule.UI.UIViewHolder.UIViewInfo")
      .Field("name", &Info::name)
      .Field("componentType", &Info::componentType)
      .Doc("The full name of a component type, such as \"Engine.Image\".")
      .Field("goTrans", &Info::goTrans)
      .Method("ExportType", &Info::ExportType)
      .Doc("The type of the first component on `goTrans`'s object whose full name is `componentType`, else nil.");
  types.Component<UIViewHolder>("GameModule.UI.UIViewHolder")
      .Doc("The parts of a view that its scripts use, by name.")
      .Field("fillByObjectName", &UIViewHolder::fillByObjectName)
      .Doc("For the tools that fill in the template.")
      .Field("viewInfos", &UIViewHolder::viewInfos);
}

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
  DescribeThemeRecords(types);
  DescribeThemeData(types);
  DescribeViewHolder(types);
  DescribeBonusWheel(types);
}

}  // namespace shell
