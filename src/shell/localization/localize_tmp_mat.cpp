/*
 * Picks a styled text's material by language index, with bounds and life checked for the
 * language's own.
 */
#include "shell/localization/localize_tmp_mat.h"

namespace shell {

bool LocalizeTMPMat::HasMat(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= materials.size()) return false;
  const std::shared_ptr<engine::Material>& material = materials[static_cast<size_t>(index)];
  return material && material->IsAlive();
}

std::shared_ptr<engine::Material> LocalizeTMPMat::GetMat(int32_t index) const {
  // With four materials, index 5 gives element 3, whose life the caller must test; with three it
  // gives null.
  if (HasMat(index)) return materials[static_cast<size_t>(index)];
  return materials.size() > kFallback ? materials[kFallback] : nullptr;
}

}  // namespace shell
