// The parts of a view that its scripts use, each under a name: the object that carries the part, and the part's
// component type by its full name. Filled in with the view's template.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "reflect/type.h"

namespace shell {

class UIViewHolder final : public engine::Component {
 public:
  struct UIViewInfo {
    // The type of the first component of `goTrans`'s object, in the object's order, whose full name is
    // `componentType`; null when there is none or the object is gone.
    const reflect::Type* ExportType() const;

    std::string name;
    std::string componentType;  // Such as "Engine.Image".
    engine::Handle<engine::Transform> goTrans;
  };

  bool fillByObjectName = true;  // For the tools that fill in the template.
  std::vector<UIViewInfo> viewInfos;
};

}  // namespace shell
