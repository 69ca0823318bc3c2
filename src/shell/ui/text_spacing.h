// Letter spacing for a UI text: on each line (as its line feeds divide it) the characters move apart by `Spacing`
// units, from the left edge, the middle or the right edge after the text's alignment. It works on the triangle
// stream, six vertices a character, and moves x only.
#pragma once

#include "engine/ui/graphic.h"

namespace shell {

class TextSpacing final : public engine::MeshEffect {
 public:
  enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

  // The triangle-stream vertices of one line of the text.
  class Line {
   public:
    Line() = default;
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + length * 6 - 1),
          _vertexCount(length * 6) {}

    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

   private:
    int _startVertexIndex = 0;
    int _endVertexIndex = -1;
    int _vertexCount = 0;
  };

  void ModifyMesh(engine::UIMesh& mesh) override;

  float Spacing = 1;  // Units between two characters.
};

}  // namespace shell
