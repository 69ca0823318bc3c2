// Lays out a tree of rectangles: the sizes that elements ask for are gathered children first, then the controllers
// set sizes and places parents first; widths before heights, since a text's height depends on its width.
#pragma once

namespace engine {

class Transform;

class LayoutRebuilder {
 public:
  // Also what scripts use to see a layout at once rather than at the end of the frame.
  static void Rebuild(Transform& root);
};

}  // namespace engine
