// A row of dots that shows which page is current: one dot a page, made from a template and kept once made, with its
// child "dot" lit for the current page. A row of more dots than fit at full size shrinks as a whole.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace shell {

using engine::Handle;

class UIDots final : public engine::Component {
 public:
  // No page indicator has more; a script's slip must not make millions of objects.
  static constexpr int kMostDots = 1024;

  // Shows `count` dots, making those that are missing. Throws for more than `kMostDots`.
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
