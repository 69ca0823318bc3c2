/*
 * Works out a texture offset once a frame and writes it to the renderer's materials. Creation
 * checks the sheet and sets the scale to one cell; each update then advances either the scroll or
 * the sheet position, and the materials are written only if that step moved. Switching off takes
 * effect at the next update, where the component disables itself.
 */
#include "shell/ui/uv_anim_ctrl.h"

#include <cmath>

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace shell {

void UVAnimCtrl::SetIsEnable(bool enable) {
  _isEnable = enable;
  if (enable) SetEnabled(true);
}

void UVAnimCtrl::OnCreate() {
  _renderer = sceneObject().GetComponent<engine::Renderer>();
  // Written so that a NaN count fails too.
  _validSheet = countX > 0 && countY > 0 && std::isfinite(countX) && std::isfinite(countY);
  if (!_validSheet) {
    engine::Log::Error(base::Format("UVAnimCtrl on \"{0}\": a sheet of {1} columns and {2} rows cannot be shown",
                                    sceneObject().name, countX, countY));
    return;
  }
  singleTextureSize = {1 / countX, 1 / countY};
  if (!_renderer) return;
  if (const auto material = _renderer->material()) material->SetTextureScale("_MainTex", singleTextureSize);
  for (const auto& material : _renderer->materials()) {
    if (material) material->SetTextureScale("_MainTex", singleTextureSize);
  }
}

void UVAnimCtrl::Update() {
  if (_isEnable) {
    UpdateFrame();
  } else {
    SetEnabled(false);
  }
}

void UVAnimCtrl::UpdateFrame() {
  if (!_validSheet) return;
  if (!(isOffset ? Scroll() : Sheet()) || !_renderer) return;
  for (const auto& material : _renderer->materials()) {
    if (material) material->SetTextureOffset("_MainTex", {offsetX, offsetY});
  }
}

bool UVAnimCtrl::Scroll() {
  if (loop) {
    // The wrap comes before the step, so an offset can stand beyond 1 for a frame: 0.9 + 0.2 is
    // shown as 1.1, and the next frame goes on from 0.1.
    for (float* offset : {&offsetX, &offsetY}) {
      if (*offset < -1) *offset += 1;
      if (*offset > 1) *offset -= 1;
    }
  } else if (offsetX < -1 || offsetX > 1 || offsetY > 1 || offsetY < -1) {
    return false;
  }
  offsetX += ox;
  offsetY += oy;
  return true;
}

bool UVAnimCtrl::Sheet() {
  if (stepy >= countY) {
    if (!loop) return false;
    stepy = 0;
  }
  _frame += engine::Time::deltaTime();
  // After 0.5 seconds at 5 cells a second this is floor(2.5) = 2, an offset of 0.5 with four
  // columns.
  stepx = std::floor(_frame * scrollSpeed);
  offsetX = stepx / countX;
  if (stepx >= countX) {
    stepy += 1;
    _frame = 0;
  }
  offsetY = stepy / countY;
  return true;
}

}  // namespace shell
