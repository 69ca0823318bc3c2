/*
 * Registers the shell's UI components, records, enums and helper functions with the reflection
 * registry, under the names and notes that scripts see. DescribeUIComponents passes the registry
 * to one helper for each group of types, and each helper chains a type's members onto its
 * registration. The names are strings written beside the member pointers, so renaming a C++ member
 * leaves the registered name as it was, while editing a string changes what scripts must write.
 * Casts and lambdas pick one form of a function where its name alone would be ambiguous.
 */
#include "shell/types.h"

#include <limits>
#include <stdexcept>

#include "reflect/describe.h"
#include "shell/ui/bonus_reel_config.h"
#include "shell/ui/bonus_wheel.h"
#include "shell/ui/coin_pusher.h"
#include "shell/ui/common_reel.h"
#include "shell/ui/dots.h"
#include "shell/ui/event_permeate.h"
#include "shell/ui/halvane_physics.h"
#include "shell/ui/image_with_holes_raycast_filter.h"
#include "shell/ui/italic_text.h"
#include "shell/ui/loop_list_views.h"
#include "shell/ui/material_effects.h"
#include "shell/ui/multi_font.h"
#include "shell/ui/multi_image.h"
#include "shell/ui/new_guide.h"
#include "shell/ui/open_close_animation.h"
#include "shell/ui/page_view.h"
#include "shell/ui/params_interface.h"
#include "shell/ui/reset_bezier_start_end_point.h"
#include "shell/ui/reset_effect.h"
#include "shell/ui/slot_lua_utility.h"
#include "shell/ui/slot_theme.h"
#include "shell/ui/spine_alpha_sync.h"
#include "shell/ui/table_view_cell.h"
#include "shell/ui/text_adjust_size.h"
#include "shell/ui/text_best_fit_ex.h"
#include "shell/ui/text_spacing.h"
#include "shell/ui/ui_view_holder.h"
#include "shell/ui/uv_anim_ctrl.h"
#include "shell/ui/variant_text.h"

namespace shell {
namespace {

// A Field hands over the member itself, so writing it runs no code of the class, while a Property
// given two functions goes through them. UVAnimCtrl registers its switch both ways, as _isEnable
// and as isEnable.
void DescribeMaterialEffects(reflect::Registry& types) {
  // The sheet runs by time and the scroll by frames: a scrollSpeed of 10 gives each cell 0.1
  // second whatever the frame rate, but an ox of 0.01 moves the texture 0.6 in a second at 60
  // frames and 0.3 at 30. Switch the component through isEnable, since only the property runs
  // SetIsEnable; after false is written it stays enabled until its next frame.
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

  // The image has its own copy of the material, so the colour stays with this image and does not
  // reach others that use the same material. Animate the dissolve through color: a "_Color" set
  // straight on mat is overwritten in the next frame.
  types.Component<EffectRongJie>("Pavex.EffectRongJie")
      .Doc("A dissolve: its image's own copy of the material takes `color` as \"_Color\" each frame.")
      .Field("image", &EffectRongJie::image)
      .Field("color", &EffectRongJie::color)
      .Field("mat", &EffectRongJie::mat);

  // The colour, the float and the int share the one property name in key, so key has to name a
  // shader property of the kind being written. The write is repeated each frame, so a value put on
  // the material by hand lasts only until the next one.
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

  // Unlike EffectRongJie, this writes to whatever material the image has. When that material is
  // shared, everything drawn with it distorts together, so an image that should distort alone
  // needs a material of its own first.
  types.Component<TVDistortion>("Pavex.TVDistortion")
      .Doc("Sets \"_DistortionAmplitude\" on its image's material, shared or not, each frame.")
      .Field("image", &TVDistortion::image)
      .Field("value", &TVDistortion::value);
}

void DescribeAnimationEffects(reflect::Registry& types) {
  // The trail is an ordinary first argument in this form. Reset also needs instance, because its
  // work goes on past the call: the trail is hidden now and gets its length back afterwards.
  // trailTime is the length it gets back, so pass the trail's usual time, not 0.
  types.Static("Pavex.TrainRendererExtensions")
      .StaticMethod("Reset", &TrainRendererExtensions::Reset, "trail, instance, trailTime")
      .Doc("Draws no trail for the rest of the frame, then takes trailTime seconds again; runs on instance.")
      .StaticMethod("ResetTrail", &TrainRendererExtensions::ResetTrail, "trail, trailTime");
  // Registers the same C++ function a second time, as a method of the trail renderer. The trail
  // becomes the object that the method is called on, so the argument names leave it out and start
  // at instance. A change to the function's parameters has to be made in both lists of names.
  types.Extend<engine::TrailRenderer>()
      .Method("Reset", &TrainRendererExtensions::Reset, "instance, trailTime")
      .Doc("Draws no trail for the rest of the frame, then takes trailTime seconds again; runs on instance.");

  // The reset hangs on enabling, so a reused effect that was never switched off does not start
  // anew by being moved or shown elsewhere; switch it off and on, or call ResetAll.
  types.Component<ResetEffect>("Pavex.ResetEffect")
      .Doc(
          "Shows an effect afresh when enabled: its trails start anew and its skeletal graphics from their setup pose.")
      .Field("trailRenderers", &ResetEffect::trailRenderers)
      .Field("particleSystems", &ResetEffect::particleSystems)
      .Field("skeletonGraphics", &ResetEffect::skeletonGraphics)
      .Method("ResetAll", &ResetEffect::ResetAll);

  // Without a group from the template the field is filled in the container's first frame only, so
  // a script that reads it earlier can find it empty. The graphics below do not depend on that
  // moment, as their own lookup falls back to the group on the container's object.
  types.Component<SpineCanvasGroupContainer>("SpineCanvasGroupContainer")
      .Doc("Names the transparency group that the skeletal graphics below it follow.")
      .Field("targetCanvasGroup", &SpineCanvasGroupContainer::targetCanvasGroup);

  // _lastCanvasGroupAlpha records what the group had, not what the graphic has. With the group
  // steady at 0.5 and 0.5 recorded, a newly assigned skeletonGraphic keeps its own alpha until the
  // group's changes; writing -1 to the record makes the next LateUpdate write it.
  types.Component<SpineSyncAlphaWithCanvasGroup>("SpineSyncAlphaWithCanvasGroup")
      .Doc("Gives its skeletal graphic the alpha of its container's group after each frame's updates.")
      .Field("skeletonGraphic", &SpineSyncAlphaWithCanvasGroup::skeletonGraphic)
      .Field("targetCanvasGroup", &SpineSyncAlphaWithCanvasGroup::targetCanvasGroup)
      .Field("_lastCanvasGroupAlpha", &SpineSyncAlphaWithCanvasGroup::_lastCanvasGroupAlpha);

  // Set OnCloseCompleted before calling PlayCloseAnimation: without a close clip it is raised
  // during that call, and a listener added afterwards would miss it. The registered name Update
  // stands for the C++ method Tick, so a search for one does not find the other. Calling Awake
  // repeats the creation step, which is how clips assigned after creation get into the clip
  // player.
  types.Component<OpenCloseAnimation>("Pavex.OpenCloseAnimation")
      .Doc("Plays a window's open and close clips and says when the close clip has played out.")
      .Field("openAnimation", &OpenCloseAnimation::openAnimation)
      .Field("closeAnimation", &OpenCloseAnimation::closeAnimation)
      .Field("openAudioName", &OpenCloseAnimation::openAudioName)
      .Field("closeAudioName", &OpenCloseAnimation::closeAudioName)
      .Field("animationComponent", &OpenCloseAnimation::animationComponent)
      .Field("playingClose", &OpenCloseAnimation::playingClose)
      .Field("previewOpen", &OpenCloseAnimation::previewOpen)
      .Field("previewClose", &OpenCloseAnimation::previewClose)
      .Field("OnCloseCompleted", &OpenCloseAnimation::OnCloseCompleted)
      .Doc("Once, in the first frame after the close clip ends; at once without a close clip.")
      .Method("PlayOpenAnimation", &OpenCloseAnimation::PlayOpenAnimation)
      .Method("PlayCloseAnimation", &OpenCloseAnimation::PlayCloseAnimation)
      .Method("Awake", &OpenCloseAnimation::Awake)
      .Doc("The creation step again: takes the clip player and adds both clips to it.")
      .Method("Update", &OpenCloseAnimation::Tick)
      .Doc("The per-frame step.");

  // A plain holder that gives the template a place for values the script would otherwise
  // hard-code. Each of the four lists is registered both as a field and through a getter.
  types.Component<ParamsInterface>("Pavex.ParamsInterface")
      .Doc("Curves, points and numbers that the template fills for the screen's script.")
      .Field("animationCurves", &ParamsInterface::animationCurves)
      .Field("points_v3", &ParamsInterface::points_v3)
      .Field("points_v2", &ParamsInterface::points_v2)
      .Field("numbers", &ParamsInterface::numbers)
      .Method("GetAnimationCurves", &ParamsInterface::GetAnimationCurves)
      .Method("GetVector3s", &ParamsInterface::GetVector3s)
      .Method("GetVector2s", &ParamsInterface::GetVector2s)
      .Method("GetNumbers", &ParamsInterface::GetNumbers);

  // Positions are taken in world space, so a start or end read from an object's local position has
  // to be converted first. When the object has both walkers, GetOnCompleteEvent gives the speed
  // walker's event, so a listener meant for the time walker would be put on the other one; check
  // for nil before adding any listener.
  types.Component<ResetBezierStartEndPoint>("Pavex.ResetBezierStartEndPoint")
      .Doc("Moves the first point of the path below it to a start and the last to an end.")
      .Field("StartPoint", &ResetBezierStartEndPoint::StartPoint)
      .Field("EndPoint", &ResetBezierStartEndPoint::EndPoint)
      .Field("inited", &ResetBezierStartEndPoint::inited)
      .Field("linear", &ResetBezierStartEndPoint::linear)
      .Doc("Make the path straight when it is re-aimed.")
      .Field("spline", &ResetBezierStartEndPoint::spline)
      .Field("walkerWithSpeed", &ResetBezierStartEndPoint::walkerWithSpeed)
      .Field("walkerWithTime", &ResetBezierStartEndPoint::walkerWithTime)
      .Method("ResetStartEndPoint", &ResetBezierStartEndPoint::ResetStartEndPoint, "start, end")
      .Doc("World positions; a path of fewer than two points is left as it is.")
      .Method("GetOnCompleteEvent", &ResetBezierStartEndPoint::GetOnCompleteEvent)
      .Doc("The speed walker's path-completed event, else the time walker's; nil without either.");
}

// Prizes count from 1 but curves count from 0, so the two arguments that the spin methods share
// follow different rules.
void DescribeBonusWheel(reflect::Registry& types) {
  // The curve maps time to turn: with a duration of 4 and a timer of 2 the time share is 0.5, and
  // a curve value of 0.8 there puts the wheel 0.8 of targetAngle on from startAngle. Starting at
  // 30 with a turn of -1000, that is -770 degrees. Set prizeCount before the wheel starts, as a
  // later write has no effect. A script that waits for onReelStop must not rely on
  // StopToTargetAngle outside a spin, which raises nothing.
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

// Both registrations here only connect scripts to the physics engine: one passes contacts on as
// they happen, the other asks for a hit on demand.
void DescribePhysicsRelays(reflect::Registry& types) {
  // Give the functions before the contact can happen. A contact is reported only when it begins,
  // so one that already lasts when the function is set is not reported until the objects part and
  // meet again. A flat collision reaches two functions, first the one that takes the object and
  // then the one that takes the record, so state prepared in the first is ready for the second.
  types.Component<CoinPusher>("Pavex.CoinPusher")
      .Doc("Hands the contacts that its object's colliders begin to script functions; lasting ones are not passed on.")
      .Method("InitializeTriggerCallBack", &CoinPusher::InitializeTriggerCallBack, "triggerCallBack")
      .Doc("A function of the other object, for a trigger in space.")
      .Method("InitializeTrigger2DCallBack", &CoinPusher::InitializeTrigger2DCallBack, "trigger2DCallBack")
      .Doc("A function of the other object, for a flat trigger.")
      .Method("InitializeCollision2DCallBack", &CoinPusher::InitializeCollision2DCallBack, "collisision2DCallBack")
      .Doc("A function of the other object, for a flat collision; it comes before the one with the record.")
      .Method("InitializeCollision2DCallBackWithDetails", &CoinPusher::InitializeCollision2DCallBackWithDetails,
              "collision2DCallBackWithDetails")
      .Doc("A function of the flat collision's record.");

  using engine::Ray;
  using engine::RaycastHit;
  using engine::Vector3;
  using Triggers = engine::QueryTriggerInteraction;
  // Each cast names one overload, since the bare function name would be ambiguous. The hit is an
  // output reference in C++, so the argument names leave it out and scripts get it as a second
  // result. Forms with equally many arguments differ by type: two arguments are either origin and
  // direction or ray and maxDistance, and three are either origin, direction and maxDistance or
  // ray, maxDistance and layerMask. Only the longest form takes queryTriggerInteraction.
  types.Static("Pavex.HalvanePhysics")
      .Doc("The ray cast into the colliders in space; each form answers whether it hit, then the hit.")
      .StaticMethod(
          "Raycast",
          static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float, int, Triggers)>(&HalvanePhysics::Raycast),
          "origin, direction, maxDistance, layerMask, queryTriggerInteraction")
      .StaticMethod("Raycast",
                    static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float, int)>(&HalvanePhysics::Raycast),
                    "origin, direction, maxDistance, layerMask")
      .StaticMethod("Raycast", static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float)>(&HalvanePhysics::Raycast),
                    "origin, direction, maxDistance")
      .StaticMethod("Raycast", static_cast<bool (*)(Vector3, Vector3, RaycastHit&)>(&HalvanePhysics::Raycast),
                    "origin, direction")
      .StaticMethod("Raycast", static_cast<bool (*)(const Ray&, RaycastHit&, float, int)>(&HalvanePhysics::Raycast),
                    "ray, maxDistance, layerMask")
      .StaticMethod("Raycast", static_cast<bool (*)(const Ray&, RaycastHit&, float)>(&HalvanePhysics::Raycast),
                    "ray, maxDistance")
      .StaticMethod("Raycast", static_cast<bool (*)(const Ray&, RaycastHit&)>(&HalvanePhysics::Raycast), "ray");
}

// The overlays let the pointer through in two ways. With NewGuide and EventPermeate the overlay
// takes the event and passes it on to what lies beneath; with ImageWithHolesRaycastFilter the
// overlay is not hit at all inside a hole.
void DescribeTutorialMasks(reflect::Registry& types) {
  // With the origin at the centre, the reference canvas runs from -360 to 360 across and from
  // -732.5 to 732.5 up. effectiveaAea is a radius while SetDiameter takes a diameter, so a
  // spotlight 200 across goes with an effectiveaAea of 100. The size moves over several frames, so
  // what is drawn can still differ from the diameter just set.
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

  // Registered by name alone, with nothing for scripts to set: where it lets events through is
  // governed by the overlay's NewGuide, so move that spotlight to change it.
  types.Component<EventPermeate>("EventPermeate")
      .Doc("Passes presses, releases and clicks inside the NewGuide spotlight of its overlay to everything beneath.");

  // The strings are written out beside the values, so a mode added to the C++ enum needs a pair
  // here before scripts can name it.
  types.Enum<ImageWithHolesMaskMode>("ImageWithHolesMaskMode", {{"Round", ImageWithHolesMaskMode::Round},
                                                                {"Rectangle", ImageWithHolesMaskMode::Rectangle},
                                                                {"RoundRect", ImageWithHolesMaskMode::RoundRect},
                                                                {"None", ImageWithHolesMaskMode::None}});

  using Filter = ImageWithHolesRaycastFilter;
  // The mask values multiply, so 0 from either hole gives 0 and lets the pointer through, while 1
  // and 1 give 1. Reading from the material would overwrite a script's values before the next
  // test, which is why both setters stop it; writing _center and the other fields directly does
  // not, so clear _syncFromMaterial too. The rectangles are measured differently: a 100 by 40 hole
  // at the origin is (0, 0, 50, 20) for DrawRectFactor, but (0, 0, 100, 40), before widening, for
  // DrawRoundRectFactor.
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

using SymbolAction = base::Callback<void(ReelSymbol&)>;

// A reel reads its settings from a CommonReelConfig, whose layout mode picks a BaseConfig from a
// table, and moves a set of ReelSymbol images that it reuses as they leave the window.
void DescribeReel(reflect::Registry& types) {
  // The two layouts are the values of CommonReelConfig's mode and choose the entry that basic
  // returns.
  types.Enum<LayoutMode>("LayoutMode", {{"THREE", LayoutMode::THREE}, {"HALF_ONE_HALF", LayoutMode::HALF_ONE_HALF}});

  // These values belong to the layout, not to one reel: reels with the same mode look up the same
  // entry, so changing an entry is a change for that layout.
  types.Record<BaseConfig>("BaseConfig")
      .Doc("What a reel layout fixes.")
      .Field("imageCount", &BaseConfig::imageCount)
      .Doc("Recycled symbol images.")
      .Field("stableOffset", &BaseConfig::stableOffset);

  // dict is static and holds the entries of the layouts, while basic looks up the one for this
  // reel's mode, so changing mode changes what basic gives. By the units, going from a speed of 2
  // to 20 at an acceleration of 36 takes half a second. Keep minSpeed above 0, as the bounce back
  // runs at that speed.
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

  // Lambdas are used for the position because SetPosIndex can be called with or without a
  // function: assigning PosIndex moves the image silently, while the method form also takes
  // OnRefresh. Use the method when an image wraps from one end of the reel to the other, as that
  // jump is the moment to give it a new picture. A move from row 3 to row 2.5 is no jump and calls
  // nothing; one from row -1 to row 3 does.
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

  // Call Init first, as it builds the images that the other methods move. A script whose arrays
  // start at 1 passes 1 as arrStartIndex, and the strip positions it gives to StopSpin then count
  // from 1 too. Floor modulo keeps strip positions in range when they go below the start: Mode(-1,
  // 5) is 4, where the C++ remainder would be -1. ToInt(2.5) is 2 and ToInt(2.6) is 3. The casts
  // choose between the integer and float forms that share a name.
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

// The two components fit a text to a width by different means: TextBestFitEx changes the font size
// a point at a time, while UITextAdjustSize leaves the font size alone and scales the object.
void DescribeTextSizing(reflect::Registry& types) {
  // text is a property rather than a field so that a script's assignment runs SetText and allows
  // growth even when the words are the same; a write past it is noticed in LateUpdate only when
  // the words differ. At creation limit is overwritten by the parent's width if there is a parent,
  // so a limit of the script's own has to be set after that.
  types.Component<TextBestFitEx, engine::Text>("TextBestFitEx")
      .Doc(
          "A text in a bitmap font that steps its size by a point a frame to fit its content-size fitter's width "
          "within limit, between the best fit's minimum and maximum.")
      .Field("limit", &TextBestFitEx::limit)
      .Doc("Units; at creation the parent's width.")
      .Property("contentSizeFitter", &TextBestFitEx::contentSizeFitter)
      .Property("canUpFontSize", &TextBestFitEx::canUpFontSize)
      .Doc("Whether the size may still grow; setting the text allows it again.")
      .Property(
          "text", [](const TextBestFitEx& self) { return self.text; },
          [](TextBestFitEx& self, std::string value) { self.SetText(std::move(value)); });

  using Adjust = UITextAdjustSize;
  // A change of maxWidth or spacing reaches test_maxWidth in the next LateUpdate, but the scale
  // waits until the rectangle's width has moved by a unit or more from m_width. ratio keeps its
  // last value when the text fits again: after a shrink to 0.5 it still reads 0.5 although the
  // object is back at m_initScale, so do not take it for the current scale.
  types.Component<Adjust>("UITextAdjustSize")
      .Doc(
          "Scales its text's object down, x and y alike, while the rectangle is wider than maxWidth less the "
          "spacing allowed between each two characters.")
      .Field("maxWidth", &Adjust::maxWidth)
      .Field("spacing", &Adjust::spacing)
      .Property("m_rectTrans", &Adjust::m_rectTrans)
      .Property("m_text", &Adjust::m_text)
      .Property("m_initScale", &Adjust::m_initScale)
      .Property("ratio", &Adjust::ratio)
      .Doc("The last scale factor.")
      .Property("m_width", &Adjust::m_width)
      .Doc("The width last handled.")
      .Property("test_maxWidth", &Adjust::test_maxWidth)
      .Doc("The width limit in force.");
}

// These effects rework the text's mesh while it is being built, so each is registered with
// engine::MeshEffect as its base, and a changed setting shows only once the mesh is built again.
void DescribeMeshEffects(reflect::Registry& types) {
  // With a vertical of 1, the first glyph sits half a glyph height low, the middle one stays and
  // the last sits half a height high. The settings are plain fields, so write them all and then
  // call Refresh once. Refresh switches the whole object, not just the text, so whatever else on
  // it reacts to being enabled or disabled reacts as well.
  types.Component<UIItalicText, engine::MeshEffect>("Pavex.UI.UIItalicText")
      .Doc("Slants and staggers the glyphs of the text on its object.")
      .Field("vertical", &UIItalicText::vertical)
      .Doc("The rise from the first glyph to the last, in glyph heights, centred on the middle glyph.")
      .Field("italicX", &UIItalicText::italicX)
      .Doc("Leans each glyph's top to the right, in shares of the first glyph's width.")
      .Field("italicY", &UIItalicText::italicY)
      .Doc("Lifts each glyph's right side, in shares of the first glyph's height.")
      .Method("Refresh", &UIItalicText::Refresh)
      .Doc(
          "Builds the text anew by switching its object off and on; a hidden one stays hidden and builds it when "
          "shown.");

  using Variant = UIVariantText;
  // Named under the class it is nested in, so scripts reach it through the full dotted name; the
  // same pattern serves TextSpacing's nested types.
  types.Enum<Variant::Direction>("Pavex.UI.UIVariantText.Direction", {{"Vertical", Variant::Direction::Vertical},
                                                                      {"Horizontal", Variant::Direction::Horizontal}});
  // startSize, endSize and spacing are registered twice. The lower-case fields only store the
  // value, while the capitalised properties also build the text anew, so to change several at once
  // write the fields and call Refresh, which costs one build instead of one for each. The curve is
  // read by place and not by index: the third of five glyphs stands at 0.5.
  types.Component<Variant, engine::MeshEffect>("Pavex.UI.UIVariantText")
      .Doc("Sizes the glyphs from startSize to endSize, or along curve, and lays them out again as one row or column.")
      .Field("direction", &Variant::direction)
      .Field("startSize", &Variant::startSize)
      .Field("endSize", &Variant::endSize)
      .Field("spacing", &Variant::spacing)
      .Field("isUseCurve", &Variant::isUseCurve)
      .Field("curve", &Variant::curve)
      .Doc(
          "The factor over the glyph's place, 0 for the first and 1 for the last; a constant 1 unless a template "
          "gives one.")
      .Property("StartSize", &Variant::StartSize, &Variant::SetStartSize)
      .Doc("Writing it builds the text anew at once; so do EndSize and Spacing.")
      .Property("EndSize", &Variant::EndSize, &Variant::SetEndSize)
      .Property("Spacing", &Variant::Spacing, &Variant::SetSpacing)
      .Method("Refresh", &Variant::Refresh)
      .Doc(
          "Builds the text anew by switching its object off and on; a hidden one stays hidden and builds it when "
          "shown.");

  using Alignment = TextSpacing::HorizontalAligmentType;
  // TextSpacing has no field of this type. ModifyMesh works the value out from the text's own
  // anchor, so change the text's alignment to change the side that the letters spread from.
  types.Enum<Alignment>("TextSpacing.HorizontalAligmentType",
                        {{"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right}});
  using Line = TextSpacing::Line;
  // A line that starts at vertex 12 with 3 characters ends at vertex 29 and counts 18. The end is
  // inclusive, so an empty line ends one vertex before its start. The properties have no setters,
  // as the three numbers have to agree.
  types.Record<Line>("TextSpacing.Line")
      .Doc("The triangle-stream vertices of one line: six a character.")
      .Factory(
          [](int startVertexIndex, int length) {
            // The constructor multiplies and adds without checks, so the range is tested here
            // first. A negative start is ruled out before the subtraction, which it would
            // overflow. Dividing the room left by 6 avoids multiplying a length that may be too
            // large: from vertex 10, a length of up to 357913939 fits.
            if (startVertexIndex < 0 || length < 0 ||
                length > (std::numeric_limits<int>::max() - startVertexIndex) / 6) {
              throw std::out_of_range("a line lies between vertex 0 and the largest integer");
            }
            return Line(startVertexIndex, length);
          },
          "startVertexIndex, length")
      .Property("StartVertexIndex", &Line::StartVertexIndex)
      .Property("EndVertexIndex", &Line::EndVertexIndex)
      .Property("VertexCount", &Line::VertexCount);
  // Spacing is read when ModifyMesh runs, and there is no Refresh here as on the other two
  // effects, so a new value shows with the text's next mesh build. On a centred line of four
  // characters a Spacing of 2 moves them by -3, -1, 1 and 3 units; aligned left, the same line
  // moves by 0, 2, 4 and 6.
  types.Component<TextSpacing, engine::MeshEffect>("TextSpacing")
      .Doc("Letter spacing on each line of the text, kept to the text's left, centre or right alignment.")
      .Field("Spacing", &TextSpacing::Spacing)
      .Doc("Units between two characters.");
}

// Both types let a script choose an asset by a name that the template gives it, so that the script
// holds no path.
void DescribeNameMaps(reflect::Registry& types) {
  // Test the result for nil before assigning it to a text, since a name that the template lacks is
  // answered with nil and not with a default font.
  types.Component<UIMultiFont>("UIMultiFont")
      .Doc("Fonts by name, from the template.")
      .Field("fontList", &UIMultiFont::fontList)
      .Method("GetFontByName", &UIMultiFont::GetFontByName, "name")
      .Doc("Nil for a name that the map does not hold.");

  // Works as UIMultiFont does, for sprites: adding a picture means adding an entry to the
  // template's map, and the same check for nil applies.
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");
}

// The enums are registered ahead of EffectConfig, which has fields of two of them. The records
// here only carry values; looking them up by key is left to the assets in DescribeThemeData.
void DescribeThemeRecords(reflect::Registry& types) {
  using enum EffectLayer;
  // Tells how a reel stops and is separate from the effect enums below, none of which refers to
  // it.
  types.Enum<StopType>(
      "SlotGameEngine.StopType",
      {{"Normal", StopType::Normal}, {"DownTease", StopType::DownTease}, {"RandomTease", StopType::RandomTease}});
  // Each value goes with a different source: a skeletal animation, a template in prefab or an
  // animation clip in clip.
  types.Enum<EffectType>("SlotGameEngine.EffectType", {{"SpineAnimation", EffectType::SpineAnimation},
                                                       {"EngineEffect", EffectType::EngineEffect},
                                                       {"EngineAnimation", EffectType::EngineAnimation}});
  // The C++ order runs from the lowest layer up, so a new layer belongs at its drawing height in
  // the enum and not at the end. Inserting one shifts the numbers of those above it, which matters
  // wherever a layer is stored as a number. It needs a pair here as well.
  types.Enum<EffectLayer>("SlotGameEngine.EffectLayer", {{"OnBoard_Layer", OnBoard_Layer},
                                                         {"OnSymbol_Layer", OnSymbol_Layer},
                                                         {"Board_Effect_Layer1", Board_Effect_Layer1},
                                                         {"Board_Effect_Layer2", Board_Effect_Layer2},
                                                         {"Board_Top_Effect_Layer1", Board_Top_Effect_Layer1},
                                                         {"Board_Top_Effect_Layer2", Board_Top_Effect_Layer2},
                                                         {"Just_Above_All_Board_Layer", Just_Above_All_Board_Layer},
                                                         {"Above_All_Board_Layer", Above_All_Board_Layer},
                                                         {"UI_Top_Layer", UI_Top_Layer}});

  // A record with a single field, so that a theme's symbols map a key to a record and can gain
  // settings without changing the map's type.
  types.Record<SymbolConfig>("SlotGameEngine.SymbolConfig").Field("sprite", &SymbolConfig::sprite);
  // Every record has both prefab and clip whatever its type, and nothing in the record makes them
  // agree, so fill the one that the type calls for. index and name need not be kept by hand:
  // SlotTheme's FillEffectName rewrites the index, and the name too where there is a template.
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
  // Fields that a theme leaves alone keep the struct's own defaults, a textAnimationTime of 1 and
  // a kbmLimit of 11.
  types.Record<PopupUIConfig>("SlotGameEngine.PopupUIConfig")
      .Field("path", &PopupUIConfig::path)
      .Doc("Of the popup's template.")
      .Field("textAnimationTime", &PopupUIConfig::textAnimationTime)
      .Field("kbmLimit", &PopupUIConfig::kbmLimit);
}

// SlotTheme holds what belongs to one theme and UIEffectConfig what the themes share. Both are
// data assets that scripts can also construct, and both find effects by name with the same two
// methods.
void DescribeThemeData(reflect::Registry& types) {
  // GetPopupUIPath answers the whole settings record, so the path is that record's path field;
  // GetPopupPathLists gives the paths themselves. GetBoards builds a new list, so a script may
  // sort or cut it without touching the theme. After effects are added, removed or moved, run
  // FillEffectName again, or the indices still tell the old places.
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

  // A separate asset with its own map, so a name may appear both here and in a SlotTheme; which of
  // the two counts depends on which asset the script asks.
  types.Class<UIEffectConfig, engine::DataAsset>("SlotGameEngine.UIEffectConfig")
      .Doc("The effects that every theme shares, by name.")
      .Constructor<>()
      .Field("globalEffects", &UIEffectConfig::globalEffects)
      .Method("GetEffect", &UIEffectConfig::GetEffect, "name")
      .Method("GetEffectKeys", &UIEffectConfig::GetEffectKeys);

  using B = BonusReelConfig;
  // The component only holds numbers and templates; the movement they describe is left to the
  // scripts, so a changed value has an effect only where a script reads it. The registered names
  // follow the C++ spelling letter for letter, as in TimeUpBonuce and DisDownBonuce, and scripts
  // have to write them the same way.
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

  // The method adds and does not set: a rectangle at a local y of 5 given 10 stands at 15, and at
  // 25 after a second call. To reach a fixed height, pass the difference.
  types.Static("SlotLuaUtility")
      .StaticMethod("TransformLocalPositionY", &SlotLuaUtility::TransformLocalPositionY, "trans, y")
      .Doc("Adds y to the local y position of the rectangle.");
}

// The view's parts are found by name through the holder's list, and each entry says which
// component of its object is meant.
void DescribeViewHolder(reflect::Registry& types) {
  using Info = UIViewHolder::UIViewInfo;
  // The comparison is by full name, so "Image" does not find a component whose type is
  // "Engine.Image". ExportType answers the type and not the component, and nil tells that the
  // object has no such component, which is also what a mistyped name gives.
  types.Record<Info>("GameModule.UI.UIViewHolder.UIViewInfo")
      .Field("name", &Info::name)
      .Field("componentType", &Info::componentType)
      .Doc("The full name of a component type, such as \"Engine.Image\".")
      .Field("goTrans", &Info::goTrans)
      .Method("ExportType", &Info::ExportType)
      .Doc("The type of the first component on `goTrans`'s object whose full name is `componentType`, else nil.");
  // fillByObjectName serves the tools that fill in the template; scripts read viewInfos.
  types.Component<UIViewHolder>("GameModule.UI.UIViewHolder")
      .Doc("The parts of a view that its scripts use, by name.")
      .Field("fillByObjectName", &UIViewHolder::fillByObjectName)
      .Doc("For the tools that fill in the template.")
      .Field("viewInfos", &UIViewHolder::viewInfos);
}

// UIPageView drives the UILoopListView on its own object, while PavexUILoopListView is a list that
// the script sets up itself through PrepareParams and InitListView.
void DescribeListViews(reflect::Registry& types) {
  // The functions run before the list's own handling, so a function sees the list as it was before
  // this drag event moved it.
  types.Component<UILoopListView, engine::ListView>("Pavex.UILoopListView")
      .Doc("A recycling list that hands each drag to script functions before it handles the drag itself.")
      .Field("mOtherOnBeginDragAction", &UILoopListView::mOtherOnBeginDragAction)
      .Doc("A function of the pointer's event data.")
      .Field("mOtherOnDragingAction", &UILoopListView::mOtherOnDragingAction)
      .Field("mOtherOnEndDragAction", &UILoopListView::mOtherOnEndDragAction);

  // Prepare the parameters before InitListView, which uses them. The first four go in pairs,
  // recycle then new, for the start edge and then the end edge; keep each recycle distance above
  // its new distance, since with 300 and 200 an item made at 200 has 100 units to travel before it
  // is put away, and with equal values it could be made and put away by turns. ResetListView
  // clears HasInit, so the list has to be initialised again after it.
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

  // Page numbers come in two bases: the third page is index 2 in mOnUpdateCellContent and
  // mOnSnapNearestChanged, but 3 in RefreshAllShownItemWithFirstIndex. Set PrefabName, PageCount
  // and the functions before InitialPageView, which needs them to make and fill the pages. With a
  // PageCount of -1 there is no last page, so the filling function has to map the indices it gets
  // onto its own data.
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

  // With a MaxCellWithoutAdjust of 10, ten dots keep their size and an eleventh makes the row
  // shrink. The template in CellPrefab needs a child named "dot", as that child is what shows the
  // current page. The limit of 1024 keeps a wrong count from filling the scene with objects.
  types.Component<UIDots>("Pavex.UIDots")
      .Doc("One dot a page, the current one lit; a row of more than MaxCellWithoutAdjust shrinks to fit.")
      .Field("CellPrefab", &UIDots::CellPrefab)
      .Doc("One dot, with a child \"dot\" that lights it.")
      .Field("MaxCellWithoutAdjust", &UIDots::MaxCellWithoutAdjust)
      .Property("m_currentIndex", &UIDots::m_currentIndex)
      .Property("m_numOfCells", &UIDots::m_numOfCells)
      .Property("m_cellObjList", &UIDots::m_cellObjList)
      .Method("UpdateDotCount", &UIDots::UpdateDotCount, "count")
      .Doc("At most 1024 dots.")
      .Method("UpdateIndex", &UIDots::UpdateIndex, "index");
}

// The row, the table and the cell work together: the script makes the rows, the table places them
// by type, and each cell calls back through its table to be filled.
void DescribeTableView(reflect::Registry& types) {
  // cellType is the index into the table's CellIntervalList and CellOffsetList. The default of -1,
  // like a type past the end of a list, gives the table's own cellInterval and an offset of 0, so
  // a table with one kind of row can leave it alone.
  types.Class<TableViewCellData>("Pavex.TableViewCellData")
      .Constructor<>()
      .Doc("A row of a UITableView, made by the script.")
      .Field("cellIndex", &TableViewCellData::cellIndex)
      .Field("cellType", &TableViewCellData::cellType)
      .Doc("Below 0: the default type.");

  // Fill CellIntervalList before UpdateData, which sizes the controller's range from the rows'
  // intervals, and set both functions before it too, as it calls mOnUpdateDataCompleted and lays
  // out cells that call mOnUpdateCellContent. The registered base is PositionScrollViewBase rather
  // than the class template that the table derives from in C++. Without a scrollPositionController
  // the drag listener methods do nothing, while UpdateData and ScrollToPosition still move the
  // view.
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

  // currentPosition already includes the type's offset, so do not hand it back to UpdatePosition:
  // with an offset of 0.1 a position of 0.3 is stored as 0.4, and passing 0.4 would store 0.5.
  // UpdateContent takes over the row's cellType, so for a cell that changes type it has to come
  // before UpdatePosition, which looks the offset up by that type.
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

// The helpers are local to this file, so this is the only way to them from outside; a new helper
// has to be called here or its types stay unknown to scripts. The theme records come before the
// theme assets that hold them, and a new group should keep that order.
void DescribeUIComponents(reflect::Registry& types) {
  DescribeMaterialEffects(types);
  DescribeAnimationEffects(types);
  DescribeBonusWheel(types);
  DescribePhysicsRelays(types);
  DescribeTutorialMasks(types);
  DescribeReel(types);
  DescribeTextSizing(types);
  DescribeMeshEffects(types);
  DescribeNameMaps(types);
  DescribeThemeRecords(types);
  DescribeThemeData(types);
  DescribeViewHolder(types);
  DescribeListViews(types);
  DescribeTableView(types);
}

}  // namespace shell
