#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/common_reel.h"
#include "shell/ui/multi_image.h"

namespace shell {
namespace {

using SymbolAction = base::Callback<void(ReelSymbol&)>;

void DescribeReel(reflect::Registry& types) {
  types.Enum<LayoutMode>("LayoutMode", {{"THREE", LayoutMode::THREE}, {"HALF_ONE_HALF", LayoutMode::HALF_ONE_HALF}});

  types.Record<BaseConfig>("BaseConfig")
      .Doc("What a reel layout fixes.")
      .Field("imageCount", &BaseConfig::imageCount)
      .Doc("Recycled symbol images.")
      .Field("stableOffset", &BaseConfig::stableOffset);

  types.Record<CommonReelConfig>("CommonReelConfig")
      .Doc("A reel's settings. Speeds are rows per second, accelerations rows per second squared.")
      .StaticProperty("dict", &CommonReelConfig::dict)
      .Doc("The entry of each layout.")
      .Property("basic", &CommonReelConfig::basic)
      .Doc("The entry of the reel's layout.")
      .Field("Sprites", &CommonReelConfig::Sprites)
      .Doc("Symbol pictures by symbol id, the first being id 0.")
      .Field("startSpeed", &CommonReelConfig::startSpeed)
      .Field("acc_start", &CommonReelConfig::acc_start)
      .Field("minSpeed", &CommonReelConfig::minSpeed)
      .Doc("Where the deceleration ends, and the speed of the bounce back.")
      .Field("uniformSpeed", &CommonReelConfig::uniformSpeed)
      .Field("start_middle_index", &CommonReelConfig::start_middle_index)
      .Doc("The strip position on the middle row after a reset.")
      .Field("mode", &CommonReelConfig::mode);

  types.Class<ReelSymbol>("ReelSymbol")
      .Doc("One recycled image of a reel.")
      .Field("transform", &ReelSymbol::transform)
      .Field("image", &ReelSymbol::image)
      .Field("index", &ReelSymbol::index)
      .Field("name", &ReelSymbol::name)
      .Field("txt", &ReelSymbol::txt)
      .Property(
          "PosIndex", [](const ReelSymbol& self) { return self.PosIndex(); },
          [](ReelSymbol& self, float posIdx) { self.SetPosIndex(posIdx); })
      .Doc("Rows up from the reel's origin.")
      .Method("SetPosY", &ReelSymbol::SetPosY, "y")
      .Method(
          "SetPosIndex",
          [](ReelSymbol& self, float posIdx, const SymbolAction& OnRefresh) { self.SetPosIndex(posIdx, OnRefresh); },
          "posIdx, OnRefresh")
      .Doc("Calls back with the image when it jumped by more than a row.")
      .Method("SnapToInt", &ReelSymbol::SnapToInt)
      .Method("SetSprite", &ReelSymbol::SetSprite, "sprite, index, id")
      .Method("MoveDown", &ReelSymbol::MoveDown, "deltaOffset, bottom, onOutBottom")
      .Method("MoveUp", &ReelSymbol::MoveUp, "deltaOffset, top, onOutTop");

  types.Component<CommonReel>("CommonReel")
      .Doc("A slot reel of recycled symbol images that spins down and lands a strip position on the middle row.")
      .StaticProperty("EMPTY_FUNC", &CommonReel::EMPTY_FUNC)
      .Field("isSpinning", &CommonReel::isSpinning)
      .Field("v3", &CommonReel::v3)
      .Field("curOffset", &CommonReel::curOffset)
      .Doc("Rows travelled.")
      .Field("symbols", &CommonReel::symbols)
      .Field("symbolIndecies", &CommonReel::symbolIndecies)
      .Field("topSymbolIndex", &CommonReel::topSymbolIndex)
      .Field("spin", &CommonReel::spin)
      .Doc("Run each frame.")
      .Field("curSpeed", &CommonReel::curSpeed)
      .Field("targetOffset", &CommonReel::targetOffset)
      .Field("config", &CommonReel::config)
      .Field("reelHeight", &CommonReel::reelHeight)
      .Field("symbolHeight", &CommonReel::symbolHeight)
      .Field("spaceY", &CommonReel::spaceY)
      .Field("bottomBord", &CommonReel::bottomBord)
      .Field("topBord", &CommonReel::topBord)
      .Field("accStop", &CommonReel::accStop)
      .Field("middle", &CommonReel::middle)
      .Field("targetLogicIndex", &CommonReel::targetLogicIndex)
      .Field("symbolCount", &CommonReel::symbolCount)
      .Field("spinStopCallback", &CommonReel::spinStopCallback)
      .Field("bounce_length", &CommonReel::bounce_length)
      .Field("bounce_uni_length", &CommonReel::bounce_uni_length)
      .Field("index_correction", &CommonReel::index_correction)
      .Field("start_offset", &CommonReel::start_offset)
      .Field("stopFlag", &CommonReel::stopFlag)
      .Method("Init", &CommonReel::Init, "height, symbolIndecies, arrStartIndex, completeSpinCallback")
      .Doc("Builds the reel from its first child; positions and ids count from `arrStartIndex`.")
      .Method("Reset", &CommonReel::Reset)
      .Method("StartSpin", &CommonReel::StartSpin)
      .Doc("Nothing while it spins.")
      .Method("StopSpin", &CommonReel::StopSpin, "end")
      .Doc("Lands this strip position on the middle row, from the next symbol to come in at the top.")
      .Method("GetSpriteBySymbolIndex", &CommonReel::GetSpriteBySymbolIndex, "i")
      .StaticMethod("Mode", static_cast<int (*)(int, int)>(&CommonReel::Mode), "v, m")
      .StaticMethod("Mode", static_cast<float (*)(float, float)>(&CommonReel::Mode), "v, m")
      .Doc("Floor modulo.")
      .StaticMethod("ToInt", &CommonReel::ToInt, "f")
      .Doc("To the nearest integer, exactly .5 down.")
      .StaticMethod("SnapToInt", static_cast<float (*)(float)>(&CommonReel::SnapToInt), "f")
      .Method("GetNormalizedSymbolIndex", &CommonReel::GetNormalizedSymbolIndex, "idx")
      .Method("Calculate_pos_y", &CommonReel::Calculate_pos_y, "colIndex")
      .Method("calculate_space_y", &CommonReel::calculate_space_y);
}

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
  DescribeReel(types);
}

}  // namespace shell
