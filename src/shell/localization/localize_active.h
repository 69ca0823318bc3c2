// Shows one object of a list for each language index, and the first one for a language past its end; by default the
// list is the object's children. Like the other localized components it refreshes itself before its first frame only
// outside the first language. Main thread only.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace shell {

class LocalizeActive final : public engine::Component {
 public:
  // Activates the object at the language's index and deactivates the others.
  void OnLocalize();
  // Fills the list again with the children, in their order.
  void Reset();

  std::vector<engine::Handle<engine::SceneObject>> nodeList;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace shell
