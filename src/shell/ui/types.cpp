#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/bonus_wheel.h"
#include "shell/ui/dots.h"
#include "shell/ui/loop_list_views.h"
#include "shell/ui/material_effects.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/page_view.h"
#include "shell/ui/table_view_cell.h"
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

void DescribeListViews(reflect::Registry& types) {
  types.Component<UILoopListView, engine::ListView>("Pavex.UILoopListView")
      .Doc("A recycling list that hands each drag to script functions before it handles the drag itself.")
      .Field("mOtherOnBeginDragAction", &UILoopListView::mOtherOnBeginDragAction)
      .Doc("A function of the pointer's event data.")
      .Field("mOtherOnDragingAction", &UILoopListView::mOtherOnDragingAction)
      .Field("mOtherOnEndDragAction", &UILoopListView::mOtherOnEndDragAction);

  types.Component<PavexUILoopListView, engine::ListView>("Pavex.UI.PavexUILoopListView")
      .Doc("A recycling list whose initialisation parameters the script prepares.")
      .Field("HasInit", &PavexUILoopListView::HasInit)
      .Method("PrepareParams", &PavexUILoopListView::PrepareParams,
              "mDistanceForRecycle0, mDistanceForNew0, mDistanceForRecycle1, mDistanceForNew1, mSmoothDumpRate, "
              "mSnapFinishThreshold, mSnapVecThreshold, mItemDefaultWithPaddingSize")
      .Doc(
          "The defaults with these: how far beyond the view's start and end edges items are put away and made, the "
          "seconds a snap takes to settle, the distance at which it ends, the speed under which a released list "
          "snaps, and the length an item not yet made counts for.")
      .Method("InitListView", &PavexUILoopListView::InitListView, "itemTotalCount, onGetItemByIndex")
      .Doc("onGetItemByIndex(list, index) gives an item from NewItem, or nil where the list ends.")
      .Method("ResetListView", &PavexUILoopListView::ResetListView)
      .Doc("Puts the items away, back at the start, and clears HasInit.")
      .Method("RefreshItemByItemIndex", &PavexUILoopListView::RefreshItemByItemIndex, "itemIndex")
      .Method("RefreshAllShownItemWithFirstIndex", &PavexUILoopListView::RefreshAllShownItemWithFirstIndex,
              "firstItemIndex")
      .Method("SetSnapTargetItemIndex", &PavexUILoopListView::SetSnapTargetItemIndex, "itemIndex")
      .Method("MovePanelToItemIndex", &PavexUILoopListView::MovePanelToItemIndex, "itemIndex, offset");

  types.Component<UIPageView>("Pavex.UIPageView")
      .Doc("Pages on the UILoopListView of its object, made from PrefabName and filled by the script.")
      .Field("PageCount", &UIPageView::PageCount)
      .Doc("-1 for no end.")
      .Field("PrefabName", &UIPageView::PrefabName)
      .Field("mOnUpdateCellContent", &UIPageView::mOnUpdateCellContent)
      .Doc("A function of (item, index from 0) that fills a page.")
      .Field("mOnClearCellContent", &UIPageView::mOnClearCellContent)
      .Field("mOnSnapNearestChanged", &UIPageView::mOnSnapNearestChanged)
      .Doc("A function of the index, from 0, of the page nearest the snap point.")
      .Field("m_loopListView", &UIPageView::m_loopListView)
      .Property("isInitialize", &UIPageView::isInitialize)
      .Method("InitialPageView", &UIPageView::InitialPageView)
      .Method("ClearPageView", &UIPageView::ClearPageView)
      .Method("IsInitialized", &UIPageView::IsInitialized)
      .Method("MoveToNext", &UIPageView::MoveToNext)
      .Method("MoveToPrevious", &UIPageView::MoveToPrevious)
      .Method("GetCurNearestItemIndex", &UIPageView::GetCurNearestItemIndex)
      .Method("RefreshAllShownItem", &UIPageView::RefreshAllShownItem)
      .Method("RefreshAllShownItemWithFirstIndex", &UIPageView::RefreshAllShownItemWithFirstIndex, "targetIndex")
      .Doc("targetIndex from 1.");

  types.Component<UIDots>("Pavex.UIDots")
      .Doc("One dot a page, the current one lit; a row of more than MaxCellWithoutAdjust shrinks to fit.")
      .Field("CellPrefab", &UIDots::CellPrefab)
      .Doc("One dot, with a child \"dot\" that lights it.")
      .Field("MaxCellWithoutAdjust", &UIDots::MaxCellWithoutAdjust)
      .Property("m_currentIndex", &UIDots::m_currentIndex)
      .Property("m_numOfCells", &UIDots::m_numOfCells)
      .Property("m_cellObjList", &UIDots::m_cellObjList)
      .Method("UpdateDotCount", &UIDots::UpdateDotCount, "count")
      .Method("UpdateIndex", &UIDots::UpdateIndex, "index");
}

void DescribeTableView(reflect::Registry& types) {
  types.Class<TableViewCellData>("Pavex.TableViewCellData")
      .Constructor<>()
      .Doc("A row of a UITableView, made by the script.")
      .Field("cellIndex", &TableViewCellData::cellIndex)
      .Field("cellType", &TableViewCellData::cellType)
      .Doc("Below 0: the default type.");

  types.Component<UITableView, engine::PositionScrollViewBase>("Pavex.UITableView")
      .Doc("Rows of different types on the position-driven scroll view, filled by the script, moved by drags.")
      .Field("scrollPositionController", &UITableView::scrollPositionController)
      .Field("CellIntervalList", &UITableView::CellIntervalList)
      .Doc("The interval of each cell type, read by UpdateData.")
      .Field("CellOffsetList", &UITableView::CellOffsetList)
      .Doc("The position offset of each cell type.")
      .Field("StartDataCountOffset", &UITableView::StartDataCountOffset)
      .Field("TestData", &UITableView::TestData)
      .Field("mOnUpdateCellContent", &UITableView::mOnUpdateCellContent)
      .Doc("A function of (data, cell) that fills a cell for a row.")
      .Field("mOnUpdateDataCompleted", &UITableView::mOnUpdateDataCompleted)
      .Field("onBeginDrag", &UITableView::onBeginDrag)
      .Field("onEndDrag", &UITableView::onEndDrag)
      .Property("cellData", &UITableView::cellData)
      .Property("bAutoScrolling", &UITableView::bAutoScrolling)
      .Property("scrollTimer", &UITableView::scrollTimer)
      .Property("scrollStartPosition", &UITableView::scrollStartPosition)
      .Property("scrollTargetPosition", &UITableView::scrollTargetPosition)
      .Property("scrollDuration", &UITableView::scrollDuration)
      .Method("UpdateData", &UITableView::UpdateData, "data, position")
      .Doc("Shows the rows at the position and moves the controller there; then mOnUpdateDataCompleted(1).")
      .Method("ScrollToPosition", &UITableView::ScrollToPosition, "targetPosition, duration")
      .Doc("Glides there over duration seconds of game time; the controller follows, and a drag takes over.")
      .Method("GetCellBySequenceId", &UITableView::GetCellBySequenceId, "dataIndex")
      .Method("GetCellInterval", &UITableView::GetCellInterval, "index")
      .Method("GetCellOffset", &UITableView::GetCellOffset, "cellType")
      .Method("GetTableViewPosition", &UITableView::GetTableViewPosition)
      .Method("UpdateCellOffset", &UITableView::UpdateCellOffset, "offset")
      .Method("RegisterDragListener", &UITableView::RegisterDragListener, "onBegin, onEnd")
      .Method("RemoveDragListener", &UITableView::RemoveDragListener);

  types.Component<UITableViewCell, engine::PositionScrollCellBase>("Pavex.UITableViewCell")
      .Doc("A cell of a UITableView; its look is its animator's state \"scroll\" at where it stands.")
      .Field("IntData1", &UITableViewCell::IntData1)
      .Field("IntData2", &UITableViewCell::IntData2)
      .Field("StringData1", &UITableViewCell::StringData1)
      .Field("StringData2", &UITableViewCell::StringData2)
      .Field("FloatData1", &UITableViewCell::FloatData1)
      .Field("FloatData2", &UITableViewCell::FloatData2)
      .Field("ItemList", &UITableViewCell::ItemList)
      .Field("animator", &UITableViewCell::animator)
      .Property("cellType", &UITableViewCell::cellType)
      .Property("tableView", &UITableViewCell::tableView)
      .Property("currentPosition", &UITableViewCell::currentPosition)
      .Method("UpdateContent", &UITableViewCell::UpdateContent, "data")
      .Method("UpdatePosition", &UITableViewCell::UpdatePosition, "position");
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
  DescribeListViews(types);
  DescribeTableView(types);
}

}  // namespace shell
