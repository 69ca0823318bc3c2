/*
 * Registers the UI's enums, records and classes with a reflection registry, under string names and
 * with documentation. DescribeUI is the entry point; it runs eight helpers in an order that puts
 * the base classes described here before the classes derived from them. A helper describes a type
 * by chaining calls: a Doc or Defaults belongs to the member named just before it, or to the type
 * when no member has come yet. Moving a member within a chain therefore means moving its Doc and
 * Defaults with it. The helpers keep no state of their own; what they describe goes into the
 * registry passed in.
 */
#include "engine/types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/list_view.h"
#include "engine/ui/position_scroll_view.h"
#include "engine/ui/scroll_position_controller.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/skeletal_graphic.h"
#include "engine/ui/text/styled_text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/toggle.h"
#include "reflect/describe.h"

namespace engine {
namespace {

// Each list pairs a registered name with an enumerator. Nothing ties a list to the enum's
// declaration: an enumerator added there still compiles but stays out of the registry until it
// gets a pair here. The pair decides what a name stands for, not its place in the list.
// ListArrangement and ScrollDirection are described in DescribeLists, next to the classes they go
// with.
void DescribeEnums(reflect::Registry& types) {
  // Covers all nine values of the declaration. GridCorner has four of the same names, but it is a
  // type of its own, so the two are told apart by the type's name.
  types.Enum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                               {"UpperCenter", TextAnchor::UpperCenter},
                                               {"UpperRight", TextAnchor::UpperRight},
                                               {"MiddleLeft", TextAnchor::MiddleLeft},
                                               {"MiddleCenter", TextAnchor::MiddleCenter},
                                               {"MiddleRight", TextAnchor::MiddleRight},
                                               {"LowerLeft", TextAnchor::LowerLeft},
                                               {"LowerCenter", TextAnchor::LowerCenter},
                                               {"LowerRight", TextAnchor::LowerRight}});
  // Both wrap enums have an Overflow. This one lets a line run on past the rectangle's width; the
  // one of VerticalWrapMode keeps the lines that do not fit its height.
  types.Enum<HorizontalWrapMode>("Engine.HorizontalWrapMode",
                                 {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  types.Enum<VerticalWrapMode>("Engine.VerticalWrapMode",
                               {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  // Bold with italic is one value with its own name, so a style is a single enumerator, whereas
  // Typeface::Render takes two separate flags.
  types.Enum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                             {"Bold", FontStyle::Bold},
                                             {"Italic", FontStyle::Italic},
                                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
  types.Enum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
  // The method decides how Image's fillOrigin is read: 1 is the right side for Horizontal and
  // Radial360 but the top for Vertical. A value added here needs its origins added to the Doc of
  // fillOrigin as well.
  types.Enum<FillMethod>("Engine.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                               {"Vertical", FillMethod::Vertical},
                                               {"Radial360", FillMethod::Radial360}});
  types.Enum<ScaleMode>("Engine.ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                             {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  // The first value differs by its capital letter alone from the matchWidthOrHeight field of
  // CanvasScaler. This one chooses the mode; the field is the weight between width and height.
  types.Enum<ScreenMatchMode>("Engine.ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                         {"Expand", ScreenMatchMode::Expand},
                                                         {"Shrink", ScreenMatchMode::Shrink}});
  // Two of the values have a record of their own in DescribeControls: ColorBlock holds the colours
  // for ColorTint, and SpriteState the sprites for SpriteSwap.
  types.Enum<Transition>(
      "Engine.Transition",
      {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
  types.Enum<SelectionState>("Engine.SelectionState", {{"Normal", SelectionState::Normal},
                                                       {"Highlighted", SelectionState::Highlighted},
                                                       {"Pressed", SelectionState::Pressed},
                                                       {"Disabled", SelectionState::Disabled}});
  types.Enum<FitMode>("Engine.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                         {"MinSize", FitMode::MinSize},
                                         {"PreferredSize", FitMode::PreferredSize}});
  types.Enum<GridCorner>("Engine.GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                               {"UpperRight", GridCorner::UpperRight},
                                               {"LowerLeft", GridCorner::LowerLeft},
                                               {"LowerRight", GridCorner::LowerRight}});
  types.Enum<GridAxis>("Engine.GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  types.Enum<GridConstraint>("Engine.GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                       {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                       {"FixedRowCount", GridConstraint::FixedRowCount}});
  // ScrollRect and ScrollPositionController both have a movementType field, so a change to these
  // names touches both kinds of scrolling.
  types.Enum<MovementType>("Engine.MovementType",
                           {{"Unrestricted", MovementType::Unrestricted}, {"Clamped", MovementType::Clamped}});
  // A toggle flips for Left alone; a click with another button leaves it as it is.
  types.Enum<PointerButton>(
      "Engine.PointerButton",
      {{"Left", PointerButton::Left}, {"Right", PointerButton::Right}, {"Middle", PointerButton::Middle}});
}

// A derived class names its base as the second template argument, so Graphic is described before
// Image and Text, and Text before StyledText. SkeletalGraphic is a Graphic too and follows in the
// next helper.
void DescribeGraphics(reflect::Registry& types) {
  types.Record<UIVertex>("Engine.UIVertex")
      .Field("position", &UIVertex::position)
      .Field("color", &UIVertex::color)
      .Field("uv", &UIVertex::uv);

  // Two quads are 8 vertices in the mesh but 12 in the triangle stream, because corners 0 and 2
  // lie on the diagonal and belong to both triangles. The order 0, 1, 2 and 2, 3, 0 keeps both
  // triangles clockwise. The parameter names of AddQuad follow the same order; corners passed in
  // another order would give a twisted or reversed quad.
  types.Class<UIMesh>("Engine.UIMesh")
      .Doc("A graphic's vertices in its local space: four a quad, clockwise from the top left.")
      .Field("vertices", &UIMesh::vertices)
      .Property("vertexCount", &UIMesh::vertexCount)
      .Property("quadCount", &UIMesh::quadCount)
      .Method("AddQuad", &UIMesh::AddQuad, "topLeft, topRight, bottomRight, bottomLeft")
      .Method("ToTriangleStream", &UIMesh::ToTriangleStream)
      .Doc("Six vertices a quad: corners 0, 1, 2, 2, 3, 0.")
      .Method("FromTriangleStream", &UIMesh::FromTriangleStream, "stream");

  // The base of what a canvas draws, registered with Class, while the concrete graphics use
  // Component. Writes to `material` go through SetMaterial. The `mesh` property returns the
  // address of what mesh() refers to, so the caller works on the graphic's own mesh, not on a
  // copy, and must not keep the pointer longer than that mesh lives. After changing something that
  // shapes the mesh, SetVerticesDirty asks for a new one, which also replaces changes made by
  // hand.
  types.Class<Graphic, Component>("Engine.Graphic")
      .Doc("Something a canvas draws and the pointer can hit.")
      .Field("color", &Graphic::color)
      .Field("material", &Graphic::material, &Graphic::SetMaterial)
      .Doc("Its own, else the default one that graphics share; nil goes back to the default.")
      .StaticProperty("defaultMaterial", &Graphic::defaultMaterial)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Property("canvas", &Graphic::canvas)
      .Property("mesh", [](Graphic& self) { return &self.mesh(); })
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Doc("Builds the mesh again before it is next drawn.")
      .Method("CrossFadeColor", &Graphic::CrossFadeColor, "color, duration")
      .Doc("Fades the tint that the colour is multiplied by, in unscaled seconds.");

  // An effect gets the mesh with four vertices a quad. One that works on triangles can go through
  // ToTriangleStream and come back with FromTriangleStream. As the vertices are built anew before
  // each call, an effect starts from the plain graphic and does not add to its own earlier result.
  types.Class<MeshEffect, Component>("Engine.MeshEffect")
      .Doc("Changes the vertices of the graphic on its object each time they are built.")
      .Method("ModifyMesh", &MeshEffect::ModifyMesh, "mesh");

  // The fields whose names begin with `fill` belong to the Filled type; Simple shows the whole
  // sprite. The Doc about sides is that of fillOrigin, whose numbers mean something only together
  // with fillMethod.
  types.Component<Image, Graphic>("Engine.Image")
      .Doc("A sprite over the rectangle, or plain colour; a filled one shows a share of itself.")
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillOrigin", &Image::fillOrigin)
      .Doc("Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.")
      .Method("SetNativeSize", &Image::SetNativeSize);

  // Most members are plain fields; the measures are properties without setters, as they follow
  // from the text and its settings. The lambdas take a Text, so these properties belong to Text
  // whichever class declares the methods; a member pointer would carry the declaring class in its
  // type. Reading lineCount calls layout() and counts its lines, and the cast turns the unsigned
  // size into an int.
  types.Component<Text, Graphic>("Engine.Text")
      .Doc("UTF-8 text laid out from its font, with <b>, <i>, <size=N> and <color=#rrggbb> markup.")
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Doc("Without one, DejaVu Sans and WenQuanYi Micro Hei.")
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("supportRichText", &Text::supportRichText)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Property("fontSizeUsed", &Text::fontSizeUsed)
      .Property("preferredWidth", [](const Text& self) { return self.preferredWidth(); })
      .Property("preferredHeight", [](const Text& self) { return self.preferredHeight(); })
      .Property("lineCount", [](Text& self) { return static_cast<int>(self.layout().lines.size()); });

  // Adds one property to what Text registers. By its Doc, fontMaterial is another way to the
  // material that Graphic has, so the two names are not two separate materials. A write goes
  // through SetFontMaterial.
  types.Component<StyledText, Text>("Engine.StyledText")
      .Doc("A text whose look is also given by a font material, one for each language as content has it.")
      .Property("fontMaterial", &StyledText::fontMaterial, &StyledText::SetFontMaterial)
      .Doc("Its material as a graphic.");
}

// Describes the parts first and then the component that hands them out through its AnimationState
// and Skeleton properties.
void DescribeSkeletalGraphic(reflect::Registry& types) {
  // The first four members are stored values, while isComplete is asked of the entry and cannot be
  // assigned.
  types.Record<TrackEntry>("Engine.TrackEntry")
      .Field("animation", &TrackEntry::animation)
      .Field("loop", &TrackEntry::loop)
      .Field("time", &TrackEntry::time)
      .Field("duration", &TrackEntry::duration)
      .Property("isComplete", &TrackEntry::isComplete);

  // The methods that deal with one track take its number first, then what to do with it. The last
  // Doc is about `animations`, which maps a name to the length of that animation, and not about
  // Update.
  types.Class<AnimationState>("Engine.AnimationState")
      .Doc("What plays on each track of a skeletal graphic.")
      .Method("ClearTracks", &AnimationState::ClearTracks)
      .Method("ClearTrack", &AnimationState::ClearTrack, "track")
      .Method("SetAnimation", &AnimationState::SetAnimation, "track, animation, loop")
      .Method("GetCurrent", &AnimationState::GetCurrent, "track")
      .Method("Update", &AnimationState::Update, "seconds")
      .Field("animations", &AnimationState::animations)
      .Doc("Name to seconds.");

  // The pose can be read as a property but has no setter; SetToSetupPose is the way to change it,
  // and there is no call here for the way back.
  types.Class<Skeleton>("Engine.Skeleton")
      .Property("inSetupPose", &Skeleton::inSetupPose)
      .Method("SetToSetupPose", &Skeleton::SetToSetupPose);

  // IsValid, AnimationState and Skeleton begin with a capital, unlike the other properties in
  // these helpers, and a lookup by name has to match that. Initialize makes a new skeleton and a
  // new animation state, so code that holds the old ones must read both properties again
  // afterwards. Clear stops the drawing but leaves the component in place, ready for another
  // Initialize.
  types.Component<SkeletalGraphic, Graphic>("Engine.SkeletalGraphic")
      .Doc("A UI graphic moved by named animations on tracks; it is drawn as its sprite.")
      .Field("sprite", &SkeletalGraphic::sprite)
      .Field("startingAnimation", &SkeletalGraphic::startingAnimation)
      .Field("startingLoop", &SkeletalGraphic::startingLoop)
      .Field("timeScale", &SkeletalGraphic::timeScale)
      .Property("IsValid", &SkeletalGraphic::isValid)
      .Method("Clear", &SkeletalGraphic::Clear)
      .Doc("Drops what plays and draws nothing until it is initialised again.")
      .Method("Initialize", &SkeletalGraphic::Initialize, "overwrite")
      .Doc("A new skeleton in its setup pose and a new animation state, playing the starting animation.")
      .Property("AnimationState", &SkeletalGraphic::animationState)
      .Property("Skeleton", &SkeletalGraphic::skeleton);
}

void DescribeCanvas(reflect::Registry& types) {
  // At a scaleFactor of 2, a rectangle 100 units wide covers 200 pixels. The factor has no setter
  // here: it is the CanvasScaler that sets it, so a change belongs in the scaler's fields.
  types.Component<Canvas>("Engine.Canvas")
      .Doc("The root of a UI drawn over the screen; one unit is `scaleFactor` pixels.")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
      .Property("scaleFactor", &Canvas::scaleFactor)
      .Property("isRootCanvas", &Canvas::isRootCanvas);

  // With a reference of 1000 by 500 on a screen of 2000 by 500, a matchWidthOrHeight of 0 gives
  // the factor 2000 / 1000 = 2, and 1 gives 500 / 500 = 1. The scaleFactor here can be written,
  // unlike the canvas's property of the same name.
  types.Component<CanvasScaler>("Engine.CanvasScaler")
      .Doc("Sets the canvas's scale factor from the screen's size.")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Doc("0 keeps the reference width on screen, 1 the reference height.");

  types.Component<CanvasGroup>("Engine.CanvasGroup")
      .Doc("Alpha, interactivity and raycast blocking for everything below its object.")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  // There is nothing to set: the clipping area is the rectangle of the object the mask sits on, so
  // moving or resizing that object changes it.
  types.Component<RectMask>("Engine.RectMask").Doc("Clips what is below its object to its rectangle.");
}

// The two records of looks come first, then Selectable, which has a field for each of them, then
// the controls derived from it. ScrollRect is not a Selectable and has no such looks.
void DescribeControls(reflect::Registry& types) {
  // The four colours stand in the order of the SelectionState values, one for each state. A state
  // added to that enum would need a colour here.
  types.Record<ColorBlock>("Engine.ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);

  // Three sprites serve four states: Normal has none of its own here.
  types.Record<SpriteState>("Engine.SpriteState")
      .Field("highlightedSprite", &SpriteState::highlightedSprite)
      .Field("pressedSprite", &SpriteState::pressedSprite)
      .Field("disabledSprite", &SpriteState::disabledSprite);

  // `interactable` is the control's own flag, and IsInteractable is the answer that a click on a
  // toggle depends on. The two need not agree, as a CanvasGroup also governs the interactivity of
  // what is below it. To learn whether a control reacts, call the method; to switch one control,
  // write the field. currentState has no setter.
  types.Class<Selectable, Component>("Engine.Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("spriteState", &Selectable::spriteState)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Property("currentState", &Selectable::currentState)
      .Method("IsInteractable", &Selectable::IsInteractable);

  // Press lets code click the button as the pointer would, with the same condition, so a disabled
  // button stays silent for both.
  types.Component<Button, Selectable>("Engine.Button")
      .Doc("A control that the pointer clicks.")
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press)
      .Doc("Clicks it, if it is interactable.");

  // isOn is a property with a setter, not a field, so that a write cannot bypass SetIsOn and leave
  // the check mark behind. A new toggle is on: setting true then raises nothing, and setting false
  // hides the mark and raises onValueChanged once, with false. SetIsOnWithoutNotify moves the mark
  // too but raises nothing, which suits a listener that has to correct the toggle without hearing
  // itself.
  types.Component<Toggle, Selectable>("Engine.Toggle")
      .Doc("A control that a click turns on or off; its check mark shows while it is on.")
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Doc("Setting it tells the listeners of a change.")
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify, "on")
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged);

  // As with Toggle, a write to `text` goes through a setter so that listeners hear of it.
  // isFocused cannot be assigned; the focus changes through ActivateInputField and
  // DeactivateInputField. The text and the placeholder are shown by other objects, which the two
  // fields point to.
  types.Component<InputField, Selectable>("Engine.InputField")
      .Doc("A line of text that a click focuses and the keyboard types into.")
      .Property("text", &InputField::text, &InputField::SetText)
      .Doc("Setting it tells the listeners of a change.")
      .Property("isFocused", &InputField::isFocused)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit);

  // With a decelerationRate of 0.1, a glide of 1000 units per second has slowed to 100 after one
  // second and to 10 after two; nearer to 1 it glides longer. Normalized positions count from the
  // bottom, so the top of the content is a vertical position of 1, not 0. Positions and velocity
  // are written through setters, while `dragging` can be read but not set.
  types.Component<ScrollRect>("Engine.ScrollRect")
      .Doc("A view that the pointer drags and the wheel scrolls its content in.")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Doc("The share of its speed that a glide keeps after one second.")
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Property("velocity", &ScrollRect::velocity, &ScrollRect::SetVelocity)
      .Doc("Units per second: the speed of a drag, then of the glide after it.")
      .Property("dragging", &ScrollRect::dragging)
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Method("MoveBy", &ScrollRect::MoveBy, "distance")
      .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition)
      .Doc("From (0, 0) at the content's bottom left to (1, 1) at its top right.")
      .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition);
}

// Describes two separate ways to show many items. ListView works on a scroll area and places items
// by their lengths. PositionScrollView places cells along a path from a position, such as the one
// that ScrollPositionController makes out of drags.
void DescribeLists(reflect::Registry& types) {
  // A name begins with the side where the list starts. The start edge in the Docs below is thus
  // the top for TopToBottom and the right for RightToLeft.
  types.Enum<ListArrangement>("Engine.ListArrangement", {{"TopToBottom", ListArrangement::TopToBottom},
                                                         {"BottomToTop", ListArrangement::BottomToTop},
                                                         {"LeftToRight", ListArrangement::LeftToRight},
                                                         {"RightToLeft", ListArrangement::RightToLeft}});

  // On each side, keep the recycle distance larger than the new distance. Say the new distance is
  // 200 and the items reach 190 beyond the edge: one more is made, and it ends 190 out. A recycle
  // distance of 300 keeps it, but 100 would put it away at once, and the list would make it again.
  // The default length stands in for items without a real one: 100 of them at 50 count for 5000
  // units, gaps included.
  types.Record<ListViewParams>("Engine.ListViewParams")
      .Doc("How far beyond its view a list makes and keeps items, and how it snaps; in the view's units.")
      .Field("recycleDistanceHead", &ListViewParams::recycleDistanceHead)
      .Doc("Beyond the view's start edge: an item that ends farther out is put away.")
      .Field("newDistanceHead", &ListViewParams::newDistanceHead)
      .Doc("Beyond the start edge: items are made until they reach this far.")
      .Field("recycleDistanceTail", &ListViewParams::recycleDistanceTail)
      .Field("newDistanceTail", &ListViewParams::newDistanceTail)
      .Field("snapSmoothTime", &ListViewParams::snapSmoothTime)
      .Doc("Seconds, roughly, that a snap takes to settle.")
      .Field("snapFinishThreshold", &ListViewParams::snapFinishThreshold)
      .Field("snapSpeedThreshold", &ListViewParams::snapSpeedThreshold)
      .Doc("Units per second under which a list that is let go snaps.")
      .Field("defaultItemLength", &ListViewParams::defaultItemLength)
      .Doc("The length, gap included, that an item not yet made counts for.");

  // `padding` and crossOffset can be written; the rest is told by the list. Since a list shows
  // many items with few objects, an item that was put away can come back for another index. Code
  // that keeps a reference should compare itemIndex with the index it expects before using the
  // item.
  types.Component<ListItem>("Engine.ListItem")
      .Doc("An item of a list view, made from one of its templates.")
      .Field("padding", &ListItem::padding)
      .Doc("The gap after the item.")
      .Field("crossOffset", &ListItem::crossOffset)
      .Property("itemIndex", &ListItem::itemIndex)
      .Doc("-1 while put away.")
      .Property("templateName", &ListItem::templateName)
      .Property("listView", &ListItem::listView)
      .Property("size", &ListItem::size);

  // Defaults fills in the last argument of the method before it: Initialize without params passes
  // an empty optional, Reset passes true, and SnapTo uses kDefaultSnapSpeed. The factory asks
  // NewItem for an item by the name of a template's object, so renaming that object breaks the
  // lookup. ItemCornerInView counts corners clockwise from the bottom left, while a UIMesh quad
  // starts at the top left: the top left is corner 1 here and vertex 0 there.
  types.Component<ListView>("Engine.ListView")
      .Doc("A list of many items shown with few objects, on the scroll area beside it; a factory fills the items.")
      .Field("arrangement", &ListView::arrangement)
      .Field("itemTemplates", &ListView::itemTemplates)
      .Doc("Named by their objects.")
      .Field("itemSnapEnable", &ListView::itemSnapEnable)
      .Field("viewSnapPivot", &ListView::viewSnapPivot)
      .Field("itemSnapPivot", &ListView::itemSnapPivot)
      .Field("onSnapNearestChanged", &ListView::onSnapNearestChanged)
      .Doc("A function of (list, item), when another item is nearest the snap point.")
      .Field("onSnapFinished", &ListView::onSnapFinished)
      .Field("onEndDrag", &ListView::onEndDrag)
      .Method("Initialize", &ListView::Initialize, "itemCount, factory, params")
      .Defaults(std::optional<ListViewParams>())
      .Doc(
          "The factory is a function of (list, index) that gives an item from NewItem, or nil where the list ends. "
          "A count below 0 has no bounds.")
      .Property("initialized", &ListView::initialized)
      .Property("itemCount", &ListView::itemCount)
      .Property("params", &ListView::params)
      .Method("NewItem", &ListView::NewItem, "templateName")
      .Method("Reset", &ListView::Reset, "resetPosition")
      .Defaults(true)
      .Method("RefreshItem", &ListView::RefreshItem, "index")
      .Method("RefreshShownItems", &ListView::RefreshShownItems)
      .Method("RefreshShownItemsFrom", &ListView::RefreshShownItemsFrom, "firstIndex")
      .Method("MoveTo", &ListView::MoveTo, "index, offset")
      .Doc("Shows the item with its start edge this far past the view's start edge.")
      .Method("SnapTo", &ListView::SnapTo, "index, speed")
      .Defaults(ListView::kDefaultSnapSpeed)
      .Method("ClearSnap", &ListView::ClearSnap)
      .Property("snapNearestIndex", &ListView::snapNearestIndex)
      .Method("ShownItem", &ListView::ShownItem, "index")
      .Property("shownItems", &ListView::shownItems)
      .Method("ItemCornerInView", &ListView::ItemCornerInView, "item, corner")
      .Doc("Corner 0 bottom left, 1 top left, 2 top right, 3 bottom right; from the view's top left corner.")
      .Property("scrollRect", &ListView::scrollRect)
      .Property("dragging", &ListView::dragging)
      .Method("UpdateItems", &ListView::UpdateItems);

  types.Enum<ScrollDirection>("Engine.ScrollDirection",
                              {{"Vertical", ScrollDirection::Vertical}, {"Horizontal", ScrollDirection::Horizontal}});

  // Positions count cells, so 2.5 lies halfway between cells 2 and 3, and a snap ends on a whole
  // number. With a scrollSensitivity of 4, a drag over half the view moves the position by 2.
  // `position` has no setter; JumpTo changes it. As onUpdatePosition stays silent then, whoever
  // calls JumpTo must also pass the new position to a view that follows that event.
  types.Component<ScrollPositionController>("Engine.ScrollPositionController")
      .Doc("Turns drags into a scroll position in cells, which glides on, slows down and snaps to a whole cell.")
      .Field("viewport", &ScrollPositionController::viewport)
      .Field("direction", &ScrollPositionController::direction)
      .Field("movementType", &ScrollPositionController::movementType)
      .Field("scrollSensitivity", &ScrollPositionController::scrollSensitivity)
      .Doc("Positions for a drag across the view.")
      .Field("inertia", &ScrollPositionController::inertia)
      .Field("decelerationRate", &ScrollPositionController::decelerationRate)
      .Field("snapEnable", &ScrollPositionController::snapEnable)
      .Field("snapVelocityThreshold", &ScrollPositionController::snapVelocityThreshold)
      .Field("snapDuration", &ScrollPositionController::snapDuration)
      .Field("dataCount", &ScrollPositionController::dataCount)
      .Field("dataCountOffset", &ScrollPositionController::dataCountOffset)
      .Doc("Whole cells added to the range.")
      .Field("lastItemOffset", &ScrollPositionController::lastItemOffset)
      .Doc("The share of a cell taken off the range's end.")
      .Field("onUpdatePosition", &ScrollPositionController::onUpdatePosition)
      .Property("position", &ScrollPositionController::position)
      .Property("maxPosition", &ScrollPositionController::maxPosition)
      .Property("velocity", &ScrollPositionController::velocity)
      .Property("dragging", &ScrollPositionController::dragging)
      .Method("JumpTo", &ScrollPositionController::JumpTo, "position")
      .Doc("Stops any glide; onUpdatePosition does not hear of it.")
      .Method("RegisterDragListener", &ScrollPositionController::RegisterDragListener, "onBegin, onEnd")
      .Method("RemoveDragListener", &ScrollPositionController::RemoveDragListener);

  // The registered name leaves out the Base of the C++ class, here and for the view below.
  // dataIndex tells which item the cell shows and cannot be set from outside.
  types.Class<PositionScrollCellBase, Component>("Engine.PositionScrollCell")
      .Doc("A cell of a position-driven scroll view.")
      .Property("dataIndex", &PositionScrollCellBase::dataIndex);

  // With a cellInterval of 0.25 and a cellOffset of 0.5, at position 0 the first item stands at
  // 0.5 on the path, the second at 0.75 and the third at its end, 1. A smaller interval puts more
  // cells on the path at once. UpdatePosition without its second argument passes false for
  // forceUpdateContents.
  types.Class<PositionScrollViewBase, Component>("Engine.PositionScrollView")
      .Doc("A scroll view whose cells stand along a path from 0 to 1, placed by a scroll position.")
      .Field("cellInterval", &PositionScrollViewBase::cellInterval)
      .Doc("The share of the path between one item and the next.")
      .Field("cellOffset", &PositionScrollViewBase::cellOffset)
      .Doc("Where the first item stands at position 0.")
      .Field("cellBase", &PositionScrollViewBase::cellBase)
      .Field("cellContainer", &PositionScrollViewBase::cellContainer)
      .Property("currentPosition", &PositionScrollViewBase::currentPosition)
      .Method("UpdatePosition", &PositionScrollViewBase::UpdatePosition, "position, forceUpdateContents")
      .Defaults(false)
      .Method("GetCell", &PositionScrollViewBase::GetCell, "dataIndex");
}

// Goes from the groups that place children to the components that ask for sizes or apply them, and
// ends with the call that runs a layout at once. LayoutGroup comes before LinearLayoutGroup, and
// that before the row and the column.
void DescribeLayout(reflect::Registry& types) {
  // The constructor takes left, right, top, bottom, not the sides in turn around the rectangle.
  // All four are ints, so swapped arguments go unnoticed: (1, 2, 3, 4) means 2 on the right and 3
  // at the top.
  types.Record<RectOffset>("Engine.RectOffset")
      .Constructor<int, int, int, int>("left, right, top, bottom")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);

  types.Class<LayoutGroup, Component>("Engine.LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);

  // Holds what a row and a column have in common, which is why the two classes below register no
  // members of their own. A field added here appears on both.
  types.Class<LinearLayoutGroup, LayoutGroup>("Engine.LinearLayoutGroup")
      .Field("spacing", &LinearLayoutGroup::spacing)
      .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
      .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
  types.Component<HorizontalLayoutGroup, LinearLayoutGroup>("Engine.HorizontalLayoutGroup")
      .Doc("Places the children in a row.");
  types.Component<VerticalLayoutGroup, LinearLayoutGroup>("Engine.VerticalLayoutGroup")
      .Doc("Places the children in a column, from the top.");

  // Derives from LayoutGroup directly, not from LinearLayoutGroup, and so registers a spacing of
  // its own. constraintCount goes with the two fixed constraints: with FixedColumnCount and a
  // count of 3, seven children need three rows.
  types.Component<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup")
      .Doc("Places the children in cells of one size.")
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);

  // The registered names differ from the C++ members: minWidth is minWidthValue, and
  // layoutPriority is `priority`. A 0 is a real size and overrides the others, so use -1 to leave
  // a size alone.
  types.Component<LayoutElement>("Engine.LayoutElement")
      .Doc("Overrides the sizes its object asks of a layout; -1 leaves one to the other components.")
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidthValue)
      .Field("minHeight", &LayoutElement::minHeightValue)
      .Field("preferredWidth", &LayoutElement::preferredWidthValue)
      .Field("preferredHeight", &LayoutElement::preferredHeightValue)
      .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
      .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
      .Field("layoutPriority", &LayoutElement::priority);

  // The two directions are separate, so a text can keep its width and grow in height:
  // Unconstrained for horizontalFit and PreferredSize for verticalFit.
  types.Component<ContentSizeFitter>("Engine.ContentSizeFitter")
      .Doc("Sizes its rectangle to what its object asks for.")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);

  // Registered with Static, as a holder of functions with no instances, and under a longer name
  // than the C++ method, Rebuild. Code that changes a content and reads the resulting size in the
  // same frame needs this call, because otherwise it would still read the old size.
  types.Static("Engine.LayoutRebuilder")
      .StaticMethod("ForceRebuildLayoutImmediate", &LayoutRebuilder::Rebuild, "rect")
      .Doc("Lays the rectangle and all below it out now rather than at the end of the frame.");
}

void DescribeEvents(reflect::Registry& types) {
  // The members are plain fields, while isValid is worked out from the result and should be asked
  // before the others are used.
  types.Record<RaycastResult>("Engine.RaycastResult")
      .Field("sceneObject", &RaycastResult::sceneObject)
      .Field("module", &RaycastResult::module)
      .Field("distance", &RaycastResult::distance)
      .Field("index", &RaycastResult::index)
      .Field("depth", &RaycastResult::depth)
      .Field("sortingOrder", &RaycastResult::sortingOrder)
      .Field("screenPosition", &RaycastResult::screenPosition)
      .Field("worldPosition", &RaycastResult::worldPosition)
      .Property("isValid", &RaycastResult::isValid);

  // These members are registered with Property and no setter, though `button` for one is a plain
  // member in C++, as Toggle reads it. Listeners can therefore look at a pointer through the
  // registry but not rewrite it; Use is the one method here that stands for an action. With the
  // origin at the bottom left, a pointer near the top of the screen has a large y.
  types.Class<PointerEventData>("Engine.PointerEventData")
      .Doc("One pointer as the event system sees it, in screen pixels from the bottom left corner.")
      .Property("pointerId", &PointerEventData::pointerId)
      .Property("button", &PointerEventData::button)
      .Property("position", &PointerEventData::position)
      .Property("delta", &PointerEventData::delta)
      .Property("pressPosition", &PointerEventData::pressPosition)
      .Property("scrollDelta", &PointerEventData::scrollDelta)
      .Property("clickTime", &PointerEventData::clickTime)
      .Property("clickCount", &PointerEventData::clickCount)
      .Property("eligibleForClick", &PointerEventData::eligibleForClick)
      .Property("dragging", &PointerEventData::dragging)
      .Property("useDragThreshold", &PointerEventData::useDragThreshold)
      .Property("used", &PointerEventData::used)
      .Property("pointerEnter", &PointerEventData::pointerEnter)
      .Property("pointerPress", &PointerEventData::pointerPress)
      .Property("rawPointerPress", &PointerEventData::rawPointerPress)
      .Property("lastPress", &PointerEventData::lastPress)
      .Property("pointerClick", &PointerEventData::pointerClick)
      .Property("pointerDrag", &PointerEventData::pointerDrag)
      .Property("hovered", &PointerEventData::hovered)
      .Property("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
      .Property("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
      .Method("Use", &PointerEventData::Use)
      .Method("IsPointerMoving", &PointerEventData::IsPointerMoving);

  // `current` belongs to the class, not to an instance, and changes when another event system is
  // enabled. RaycastAll goes through a lambda that settles the form with one argument on a const
  // event system. Its first hit is the topmost, but a pointer over nothing gives no hits, so check
  // for that before taking the first.
  types.Component<EventSystem>("Engine.EventSystem")
      .Doc("Turns the pointer into events for what its raycasts hit; the latest enabled one is current.")
      .StaticProperty("current", &EventSystem::current)
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
      .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
      .Method(
          "RaycastAll", [](const EventSystem& self, const PointerEventData& data) { return self.RaycastAll(data); },
          "eventData")
      .Doc("Every hit, the topmost first.")
      .Method("IsPointerOverSceneObject", &EventSystem::IsPointerOverSceneObject);

  types.Component<GraphicRaycaster>("Engine.GraphicRaycaster").Doc("Lets the pointer hit the graphics of its canvas.");

  // Called without an id, GetPointerData uses kLeftButton. The lambda settles the form of the
  // method that takes an id alone, on a const module.
  types.Component<PointerInputModule>("Engine.PointerInputModule")
      .Doc("Makes the pointer's enter, exit, down, up, click, drag and drop events; it sits beside the event system.")
      .Method(
          "GetPointerData", [](const PointerInputModule& self, int id) { return self.GetPointerData(id); }, "id")
      .Defaults(PointerEventData::kLeftButton);
}

}  // namespace

// The helpers have internal linkage, so a new one takes effect only once it is called here.
void DescribeUI(reflect::Registry& types) {
  // Enums go first, ahead of the classes with fields of those types, such as the alignment of
  // Text.
  DescribeEnums(types);
  DescribeGraphics(types);
  // Stays after DescribeGraphics, because SkeletalGraphic names Graphic as its base. The other
  // helpers describe their shared bases themselves, apart from Component.
  DescribeSkeletalGraphic(types);
  DescribeCanvas(types);
  DescribeControls(types);
  DescribeLists(types);
  DescribeLayout(types);
  DescribeEvents(types);
}

}  // namespace engine
