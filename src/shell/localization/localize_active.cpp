/*
 * Keeps one entry of nodeList active, chosen by the language index, and fills an empty list from
 * the children on creation.
 */
#include "shell/localization/localize_active.h"

#include "shell/localization/localization.h"

namespace shell {

void LocalizeActive::OnCreate() {
  if (nodeList.empty()) Reset();
}

void LocalizeActive::OnFirstFrame() {
  if (Localization::languageIndex() != 0) OnLocalize();
}

void LocalizeActive::Reset() {
  nodeList.clear();
  for (engine::Transform* child : transform().children()) nodeList.emplace_back(&child->sceneObject());
}

void LocalizeActive::OnLocalize() {
  int32_t index = Localization::languageIndex();
  // With three entries, index 3, index -1 and a position with an empty handle all give 0. If entry
  // 0 is empty too, no entry is left active.
  if (index < 0 || static_cast<size_t>(index) >= nodeList.size() || !nodeList[static_cast<size_t>(index)]) index = 0;
  for (size_t position = 0; position < nodeList.size(); ++position) {
    // Setting an object's flag to what it is already changes nothing.
    if (nodeList[position]) nodeList[position]->SetActive(position == static_cast<size_t>(index));
  }
}

}  // namespace shell
