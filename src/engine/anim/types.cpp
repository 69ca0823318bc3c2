#include "engine/types.h"

#include "engine/anim/animation_curve.h"
#include "engine/anim/smooth_damp.h"
#include "engine/system/time.h"
#include "reflect/describe.h"

namespace engine {
namespace {

void DescribeCurves(reflect::Registry& types) {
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
            return self.AddKey({time, value});
          },
          "time, value")
      .StaticMethod("Linear", &AnimationCurve::Linear, "timeStart, valueStart, timeEnd, valueEnd")
      .StaticMethod("EaseInOut", &AnimationCurve::EaseInOut, "timeStart, valueStart, timeEnd, valueEnd")
      .Doc("Flat at both ends.");

  types.Static("Engine.Smoothing")
      .StaticMethod(
          "SmoothDamp",
          [](float current, float target, float velocity, float smoothTime, std::optional<float> maxSpeed,
             std::optional<float> deltaTime, float& nextVelocity) {
            nextVelocity = velocity;
            return SmoothDamp(current, target, nextVelocity, smoothTime, deltaTime.value_or(Time::deltaTime()),
                              maxSpeed.value_or(std::numeric_limits<float>::infinity()));
          },
          "current, target, velocity, smoothTime, maxSpeed, deltaTime")
      .Doc(
          "Follows the target as a critically damped spring that settles in about smoothTime seconds. Answers the "
          "value and the new velocity. Without maxSpeed the speed is not held; without deltaTime it is the frame's "
          "scaled time step.");
}

}  // namespace

void DescribeAnimation(reflect::Registry& types) { DescribeCurves(types); }

}  // namespace engine
