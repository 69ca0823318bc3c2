// Values over time for the described fields of the components below an object: each curve names the object by its
// path from the animated one ("" for itself), a component type by its registry name, and a field, or a member of a
// field's record after a dot ("color.a", "localPosition.x"). A clip in a bundle is a data asset of the type
// "Engine.AnimationClip":
//
//   {"type": "Engine.AnimationClip", "fields": {"name": "open", "length": 0.5, "curves": [
//     {"path": "Panel", "type": "Engine.CanvasGroup", "property": "alpha", "curve": {"keys": [[0, 0], [0.5, 1]]}}]}}
//
// Number fields take the curve's value, whole-number fields its nearest whole number, and true-or-false fields
// whether it is other than 0. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ClipCurve {
  std::string path;
  std::string type;
  std::string property;
  AnimationCurve curve;
};

class AnimationClip final : public Asset {
 public:
  // Seconds: `length` when it is set, else the time of the latest key.
  float duration() const;

  std::vector<ClipCurve> curves;
  float length = 0;
  bool loop = false;
};

// A clip joined to the fields of one object's tree. A curve whose object or component is not there is passed over, as
// the tree may lack a part for a while; one whose type or field is unknown, or not a number, a whole number or true or
// false, is logged once as an error and then passed over.
class ClipBinding {
 public:
  ClipBinding(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

  // Writes the value of every curve at `time` seconds.
  void Sample(float time);

  const std::shared_ptr<const AnimationClip>& clip() const { return _clip; }

 private:
  struct Target {
    const reflect::Type* type = nullptr;
    const reflect::Property* field = nullptr;
    const reflect::Property* member = nullptr;  // Of the field's record, after a dot.
  };

  std::shared_ptr<const AnimationClip> _clip;
  Handle<SceneObject> _root;
  std::vector<Target> _targets;  // One a curve; a curve without a type is passed over.
};

}  // namespace engine
