// Moves the main texture of its object's renderer each frame: over the cells of a sprite sheet, a column at a time at
// `scrollSpeed` cells a second and then a row up, or, in scroll mode, by a fixed offset a frame. A sheet needs at least
// one column and one row; with fewer the component logs an error at creation and moves nothing.
#pragma once

#include "engine/render/scene_renderer.h"
#include "engine/scene/component.h"

namespace shell {

class UVAnimCtrl final : public engine::Component {
 public:
  bool isEnable() const { return _isEnable; }
  // True enables the component again.
  void SetIsEnable(bool enable);

  // One step of the animation, as each frame takes.
  void UpdateFrame();

  bool loop = true;
  float scrollSpeed = 5;  // Sheet cells a second.
  float countX = 4;       // Columns of the sheet.
  float countY = 4;       // Rows of the sheet.
  float offsetX = 0;
  float offsetY = 0;
  engine::Vector2 singleTextureSize{0, 0};  // One cell, in texture coordinates.
  float _frame = 0;                         // Seconds into the current row.
  float stepx = 0;                          // The current column.
  float stepy = 0;                          // The current row.
  bool isOffset = false;                    // Scroll mode.
  float ox = 0;                             // Offset added each frame in scroll mode.
  float oy = 0;
  bool _isEnable = true;

 private:
  void OnCreate() override;
  void Update() override;

  // False when the step stopped without moving the texture.
  bool Scroll();
  bool Sheet();

  engine::Handle<engine::Renderer> _renderer;
  bool _validSheet = true;
};

}  // namespace shell
