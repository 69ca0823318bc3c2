// One recycled symbol image of a slot reel, and where it stands: its position index counts rows from the reel's
// origin, so that an image at p lies p rows up.
#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace shell {

class ReelSymbol final : public reflect::Object {
 public:
  ReelSymbol() = default;
  // Takes the image and the text below it from `object`, and names it "symbol_" and the number.
  ReelSymbol(engine::SceneObject& object, int index);

  void SetPosY(float y);

  // Calls `OnRefresh` with this image when it jumped from one end of the reel to the other: by more than a row.
  void SetPosIndex(float posIdx, const base::Callback<void(ReelSymbol&)>& OnRefresh);

  // Rounds the position index to the nearest row, exactly half a row down.
  void SnapToInt();

  // The two numbers say which strip position and symbol the sprite stands for; the image does not need them.
  void SetSprite(std::shared_ptr<engine::Sprite> sprite, int index, int id);

  // Move the position index by `deltaOffset` and call back when it passes the border.
  void MoveDown(float deltaOffset, float bottom, const base::Callback<void(ReelSymbol&)>& onOutBottom);
  void MoveUp(float deltaOffset, float top, const base::Callback<void(ReelSymbol&)>& onOutTop);

  float PosIndex() const { return _posIndex; }
  void SetPosIndex(float posIdx) { _posIndex = posIdx; }

  engine::Handle<engine::Transform> transform;
  engine::Handle<engine::Image> image;
  int index = 0;
  std::string name;
  engine::Handle<engine::Text> txt;  // Kept for templates that label their symbols.

 private:
  float _posIndex = 0;
};

}  // namespace shell
