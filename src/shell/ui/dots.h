// A row of dots that shows which page is current: one dot a page, made from a template and kept once made, with its
// child "dot" lit for the current page. A row of more dots than fit at full size shrinks as a whole.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace shell {

using engine::Handle;

class UIDots final : public engine::Component {
 public:
  // Shows `count` dots, making those that are missing.
  void UpdateDotCount(int count);
  // An index outside the dots shown changes nothing.
  void UpdateIndex(int index);

  Handle<engine::SceneObject> CellPrefab;
  int MaxCellWithoutAdjust = 0;

  int m_currentIndex = 0;
  int m_numOfCells = 0;
  std::vector<Handle<engine::SceneObject>> m_cellObjList;

 private:
  void RefreshHighlights();
};

}  // namespace shell
