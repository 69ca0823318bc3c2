// How the layout of a rectangle is asked for and given. A component that implements `LayoutInput` says what size
// its object would like along each axis; one that implements `LayoutController` sets sizes and places, on its own
// rectangle or its children's. Of the components that answer for one object, the highest priority counts; a negative
// answer is none.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class LayoutInput {
 public:
  virtual ~LayoutInput() = default;

  // Called children first, before the sizes are read: widths first, then heights, which may depend on the widths.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

class LayoutController {
 public:
  virtual ~LayoutController() = default;

  // Called parents first; on one object a controller of its own rectangle before one of its children.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool controlsOwnRect() const { return false; }
};

// Overrides the sizes that the other components of its object ask for, or takes the object out of layouts.
class LayoutElement final : public Component, public LayoutInput {
 public:
  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }

  bool ignoreLayout = false;
  float minWidthValue = -1;
  float minHeightValue = -1;
  float preferredWidthValue = -1;
  float preferredHeightValue = -1;
  float flexibleWidthValue = -1;
  float flexibleHeightValue = -1;
  int priority = 1;
};

// The sizes that an object asks for along an axis, 0 for x and 1 for y.
namespace layout {

float MinSize(const Transform& rect, int axis);
float PreferredSize(const Transform& rect, int axis);  // At least the minimum.
float FlexibleSize(const Transform& rect, int axis);
bool IsIgnored(const Transform& rect);

// Parents' edges: the rectangle is anchored to its parent's left (axis 0) or top (axis 1) edge, `inset` from it.
void SetInsetAndSize(Transform& rect, int axis, float inset, float size);
void SetInset(Transform& rect, int axis, float inset);
// Sets the size along the axis, leaving the anchors as they are.
void SetSizeWithCurrentAnchors(Transform& rect, int axis, float size);

}  // namespace layout
}  // namespace engine
