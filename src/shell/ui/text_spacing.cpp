#include "shell/ui/text_spacing.h"

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"

namespace shell {
namespace {

using Alignment = TextSpacing::HorizontalAligmentType;

Alignment AlignmentOf(engine::TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0: return Alignment::Left;
    case 1: return Alignment::Center;
    default: return Alignment::Right;
  }
}

// Each line's characters, the line feeds that end all but the last one counted with them. A text without a line
// feed is one line, counted like the last line of a longer text. Markup draws no glyphs, so only what it leaves of
// the text counts.
std::vector<TextSpacing::Line> LinesOf(const engine::Text& text) {
  std::vector<TextSpacing::Line> lines;
  int start = 0;
  int characters = 0;
  for (const engine::StyledCharacter& shown : engine::ParseRichText(text.text, {}, text.supportRichText)) {
    if (shown.character != '\n') {
      ++characters;
      continue;
    }
    lines.emplace_back(start, characters + 1);
    start = lines.back().EndVertexIndex() + 1;
    characters = 0;
  }
  lines.emplace_back(start, characters);
  return lines;
}

}  // namespace

void TextSpacing::ModifyMesh(engine::UIMesh& mesh) {
  if (!isRunning() || mesh.vertexCount() == 0) return;
  const auto* text = sceneObject().GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Error("Missing Text component");
    return;
  }
  const Alignment alignment = AlignmentOf(text->alignment);
  std::vector<engine::UIVertex> stream = mesh.ToTriangleStream();
  const std::vector<Line> lines = LinesOf(*text);
  const auto size = static_cast<int>(stream.size());
  for (size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    const int start = line.StartVertexIndex();
    // The last line counts no line feed: six more give its own character count.
    const int characters = (line.EndVertexIndex() - start) / 6 + (index + 1 == lines.size() ? 1 : 0);
    for (int at = start; at <= line.EndVertexIndex() && at < size; ++at) {
      // Whole characters: each division here truncates on purpose.
      const int character = (at - start) / 6;
      const int fromEnd = (at - start - 6 * characters - 5) / 6 + 1;
      const int half = characters / 2;
      float steps = 0;
      switch (alignment) {
        case Alignment::Left: steps = static_cast<float>(character); break;
        case Alignment::Right: steps = static_cast<float>(fromEnd); break;
        case Alignment::Center:
          steps = static_cast<float>(character - half) + (characters % 2 == 0 ? 0.5F : 0.0F);
          break;
      }
      stream[static_cast<size_t>(at)].position.x += Spacing * steps;
    }
  }
  mesh.FromTriangleStream(stream);
}

}  // namespace shell
