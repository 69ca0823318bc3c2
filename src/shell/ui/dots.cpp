/*
 * Grows a row of dots to the requested count and shows which one is current. Both updates store
 * their number and then refresh the whole row, so surplus dots are hidden for later use, not
 * destroyed.
 */
#include "shell/ui/dots.h"

#include "base/error.h"
#include "base/format.h"
#include "engine/content/instantiate.h"
#include "engine/system/log.h"

namespace shell {

void UIDots::UpdateDotCount(int count) {
  if (count > kMostDots) throw base::Error(base::Format("a row has at most {0} dots, not {1}", kMostDots, count));
  for (auto missing = static_cast<int>(m_cellObjList.size()); missing < count; ++missing) {
    if (!CellPrefab) break;
    engine::Guarded([&] {
      engine::SceneObject& dot = engine::Instantiate(*CellPrefab, &transform());
      dot.SetActive(false);
      m_cellObjList.emplace_back(dot);
    });
  }
  m_numOfCells = count;
  RefreshHighlights();
  // With room for 10 dots at full size, 20 dots are scaled by 10 / 20 = 0.5; up to 10 keep scale
  // 1.
  const float scale = count > MaxCellWithoutAdjust && count > 0 ? static_cast<float>(MaxCellWithoutAdjust) / count : 1;
  transform().localScale = {scale, scale, 1};
}

void UIDots::UpdateIndex(int index) {
  // The index is kept when the count shrinks: with index 4 and only 3 dots left, no visible dot is
  // lit.
  if (index < 0 || index >= m_numOfCells) return;
  m_currentIndex = index;
  RefreshHighlights();
}

void UIDots::RefreshHighlights() {
  for (size_t place = 0; place < m_cellObjList.size(); ++place) {
    engine::SceneObject* dot = m_cellObjList[place].get();
    if (!dot) continue;
    const auto position = static_cast<int>(place);
    dot->SetActive(position < m_numOfCells);
    if (engine::Transform* highlight = dot->transform().Find("dot")) {
      highlight->sceneObject().SetActive(position == m_currentIndex);
    }
  }
}

}  // namespace shell
