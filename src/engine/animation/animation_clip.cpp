/*
 * Binds a clip's curves to component fields through reflection and writes their values at a given
 * time. The ClipBinding constructor resolves type, field and member names once and logs what
 * cannot be animated; Sample then evaluates the curves and sets the fields. The objects themselves
 * are looked up on each Sample, so one that is missing is passed over and picked up once it
 * exists.
 */
#include "engine/animation/animation_clip.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/system/log.h"
#include "reflect/registry.h"

namespace engine {
namespace {

bool Animatable(const reflect::Type& type) {
  return type.kind == reflect::Kind::Number || type.kind == reflect::Kind::Integer ||
         type.kind == reflect::Kind::Boolean;
}

// Curves give floats, so the value is fitted to the field: 2.5 becomes 3 for an integer (halves
// round away from zero), and for a boolean anything but exactly 0 is true, even 0.1.
reflect::Value AsValueOf(const reflect::Type& type, float value) {
  if (type.kind == reflect::Kind::Boolean) return value != 0;
  if (type.kind == reflect::Kind::Integer) return static_cast<int64_t>(std::lround(value));
  return value;
}

}  // namespace

// A length of 0 or less counts as not set. Keys are in time order, so the last of each curve is
// its latest; a clip without keys lasts 0 seconds.
float AnimationClip::duration() const {
  if (length > 0) return length;
  float latest = 0;
  for (const ClipCurve& curve : curves) {
    if (!curve.curve.keys().empty()) latest = std::max(latest, curve.curve.keys().back().time);
  }
  return latest;
}

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, SceneObject& root)
    : _clip(std::move(clip)), _root(root) {
  for (const ClipCurve& curve : _clip->curves) {
    Target target;
    const auto refuse = [&](const std::string& reason) {
      Log::Error("The clip \"" + _clip->name + "\" cannot animate " + curve.type + "." + curve.property + ": " +
                 reason);
      target = {};
    };
    // "color.a" splits into the field "color" and the member "a". Without a dot, substr runs to
    // the end and the whole name is the field.
    const size_t dot = curve.property.find('.');
    const std::string fieldName = curve.property.substr(0, dot);
    target.type = reflect::Types().Find(curve.type);
    const bool isComponent = target.type && target.type->IsA(reflect::TypeOf<Component>());
    if (isComponent) target.field = target.type->FindProperty(fieldName);
    if (!isComponent) {
      refuse("there is no such component type");
    } else if (!target.field || !target.field->setter) {
      refuse("the type has no such field that can be written");
    } else if (dot != std::string::npos) {
      target.member = target.field->type->FindProperty(curve.property.substr(dot + 1));
      if (target.field->type->kind != reflect::Kind::Record || !target.member || !target.member->setter ||
          !Animatable(*target.member->type)) {
        refuse("the field has no such member that is a number");
      }
    } else if (!Animatable(*target.field->type)) {
      refuse("the field is not a number");
    }
    // A refused curve still adds its emptied target, because Sample pairs targets and curves by
    // index; leaving it out would shift the later curves onto the wrong fields.
    _targets.push_back(target);
  }
}

void ClipBinding::Sample(float time) {
  if (!_root) return;
  for (size_t index = 0; index < _targets.size(); ++index) {
    const Target& target = _targets[index];
    const ClipCurve& curve = _clip->curves[index];
    if (!target.type) continue;
    const Transform* at = curve.path.empty() ? &_root->transform() : _root->transform().Find(curve.path);
    Component* component = at ? at->sceneObject().GetComponent(*target.type) : nullptr;
    if (!component) continue;
    const float value = curve.curve.Evaluate(time);
    if (!target.member) {
      target.field->Set(component, AsValueOf(*target.field->type, value));
      continue;
    }
    // A member is changed inside the whole record, which then goes back through the field's own
    // setter with its other members as they were read.
    reflect::Value record = target.field->Get(component);
    target.member->Set(record.object(), AsValueOf(*target.member->type, value));
    target.field->Set(component, record);
  }
}

}  // namespace engine
