/*
 * Registers the animation types with the reflection registry: their names there, their members and
 * the text that documents them. DescribeAnimation runs the two halves, first curves with their
 * keys and the smoothing function, then the clips that hold such curves and the components that
 * play them. The chains are read in order: a Doc or Defaults call belongs to the entry just before
 * it, so an entry inserted between the two would take over its text or values. Lambdas stand in
 * where a C++ signature cannot be registered as it is.
 */
#include "engine/types.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/anim/smooth_damp.h"
#include "engine/system/time.h"
#include "reflect/describe.h"

namespace engine {
namespace {

void DescribeCurves(reflect::Registry& types) {
  // The two defaults cover the trailing tangents, so a key made from time 1 and value 5 alone has
  // a slope of 0 on both sides.
  types.Record<Keyframe>("Engine.Keyframe")
      .Doc("One key of an animation curve. In a template: [time, value, inTangent, outTangent] or an object.")
      .Constructor<float, float, float, float>("time, value, inTangent, outTangent")
      .Defaults(0, 0)
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Doc("The slope arriving at the key, in value units per time unit; an infinite one makes a step.")
      .Field("outTangent", &Keyframe::outTangent)
      .Doc("The slope leaving the key.");

  // `keys` has separate read and write methods, so a list assigned through the registry passes
  // through SetKeys and is sorted. AnimationClip::duration relies on that order when it takes the
  // last key as the latest.
  types.Record<AnimationCurve>("Engine.AnimationCurve")
      .Doc(
          "A value over time through keys, joined by cubic Hermite segments and held flat beyond the ends. In a "
          "template: {\"keys\": [...]}.")
      .Field("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys)
      .Doc("In time order; keys given out of order are sorted.")
      .Property("length", &AnimationCurve::length)
      .Method("Evaluate", &AnimationCurve::Evaluate, "time")
      .Doc("0 for a curve without keys.")
      .Method("AddKey", &AnimationCurve::AddKey, "key")
      .Doc("Answers where the key went, from 0.")
      .Method(
          "AddKey",
          [](AnimationCurve& self, float time, float value) {
            // This second AddKey names no tangents, so the key gets whatever Keyframe uses when
            // they are left out.
            return self.AddKey({time, value});
          },
          "time, value")
      .StaticMethod("Linear", &AnimationCurve::Linear, "timeStart, valueStart, timeEnd, valueEnd")
      .StaticMethod("EaseInOut", &AnimationCurve::EaseInOut, "timeStart, valueStart, timeEnd, valueEnd")
      .Doc("Flat at both ends.");

  // The C++ function updates the caller's velocity in place. Here the velocity comes in by value
  // and the new one goes out through the last parameter, which is left out of the parameter names
  // because it is a result.
  types.Static("Engine.Smoothing")
      .StaticMethod(
          "SmoothDamp",
          [](float current, float target, float velocity, float smoothTime, std::optional<float> maxSpeed,
             std::optional<float> deltaTime, float& nextVelocity) {
            // Seeded first, because SmoothDamp reads the velocity before it updates it; without
            // this line each step would start from an unrelated speed.
            nextVelocity = velocity;
            // The order differs on the two sides: registered callers give maxSpeed before
            // deltaTime, while the C++ function takes deltaTime first. Both are floats, so a swap
            // would compile without complaint.
            return SmoothDamp(current, target, nextVelocity, smoothTime, deltaTime.value_or(Time::deltaTime()),
                              maxSpeed.value_or(std::numeric_limits<float>::infinity()));
          },
          "current, target, velocity, smoothTime, maxSpeed, deltaTime")
      .Doc(
          "Follows the target as a critically damped spring that settles in about smoothTime seconds. Answers the "
          "value and the new velocity. Without maxSpeed the speed is not held; without deltaTime it is the frame's "
          "scaled time step.");
}

void DescribeClips(reflect::Registry& types) {
  types.Record<ClipCurve>("Engine.ClipCurve")
      .Doc("One animated field: the object's path from the animated one, the component type and the field.")
      .Field("path", &ClipCurve::path)
      .Doc("Empty for the animated object itself.")
      .Field("type", &ClipCurve::type)
      .Field("property", &ClipCurve::property)
      .Doc("A field, or a member of a field's record after a dot, such as \"color.a\".")
      .Field("curve", &ClipCurve::curve);

  types.Class<AnimationClip, Asset>("Engine.AnimationClip")
      .Doc("Curves for described fields of the components below an object.")
      .Constructor<>()
      .Field("curves", &AnimationClip::curves)
      .Field("length", &AnimationClip::length)
      .Doc("Seconds; when 0, the time of the latest key.")
      .Field("loop", &AnimationClip::loop)
      .Property("duration", &AnimationClip::duration);

  // The common base of the two players below, which name it as their second template argument. It
  // is registered as a Class and they as Components.
  types.Class<ClipDriver, Component>("Engine.ClipDriver").Doc("Plays clips in the animation phase of each frame.");

  // Play is registered twice through lambdas, once with a name and once without, because a member
  // pointer carries no default argument and cannot by itself choose between overloads.
  types.Component<Animation, ClipDriver>("Engine.Animation")
      .Doc("Clips by name, one playing at a time, once or looping.")
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Doc("Added under their own names at creation.")
      .Field("playAutomatically", &Animation::playAutomatically)
      .Property("isPlaying", &Animation::isPlaying)
      .Property("time", &Animation::time)
      .Method("AddClip", &Animation::AddClip, "clip, name")
      .Method("RemoveClip", &Animation::RemoveClip, "name")
      .Method("GetClip", &Animation::GetClip, "name")
      .Method("GetClipCount", &Animation::GetClipCount)
      .Method(
          "Play", [](Animation& self, const std::string& name) { return self.Play(name); }, "name")
      .Doc("False without a clip of that name.")
      .Method("Play", [](Animation& self) { return self.Play(); })
      .Doc("The default clip.")
      .Method("Stop", &Animation::Stop)
      .Method("IsPlaying", &Animation::IsPlaying, "name");

  // The single default belongs to normalizedTime, the last parameter of Play: naming only a state
  // starts it from its beginning.
  types.Component<Animator, ClipDriver>("Engine.Animator")
      .Doc("Plays one of its clips as the current state; one that does not loop holds its last moment.")
      .Field("clips", &Animator::clips)
      .Field("defaultState", &Animator::defaultState)
      .Doc("The first clip's name when empty.")
      .Field("speed", &Animator::speed)
      .Property("currentState", &Animator::currentState)
      .Property("normalizedTime", &Animator::normalizedTime)
      .Method("Play", &Animator::Play, "state, normalizedTime")
      .Defaults(0)
      .Method("HasState", &Animator::HasState, "state");
}

}  // namespace

void DescribeAnimation(reflect::Registry& types) {
  DescribeCurves(types);
  DescribeClips(types);
}

}  // namespace engine
