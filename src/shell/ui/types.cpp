#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/bonus_reel_config.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/slot_lua_utility.h"
#include "shell/ui/slot_theme.h"
#include "shell/ui/ui_view_holder.h"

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

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
  DescribeThemeRecords(types);
  DescribeThemeData(types);
  DescribeViewHolder(types);
}

}  // namespace shell
