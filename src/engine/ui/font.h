// A font file from content, kept as its bytes until text is laid out with it. A dynamic font draws its glyphs at
// whatever size a text asks for; a bitmap font (not dynamic) has them prepared once, at `fontSize` pixels, and scales
// them, and it leaves best fit to whoever sizes the text. Content makes a bitmap font as a data asset of this type
// whose `source` names the font file.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"

namespace engine {

class Font final : public Asset {
 public:
  explicit Font(std::string bytes = {}) : bytes(std::move(bytes)) {}

  // The file to open: the font's own bytes, else those of its source (one step: a source is a font file).
  const std::string& data() const { return bytes.empty() && source ? source->bytes : bytes; }

  // TrueType or OpenType.
  std::string bytes;
  std::shared_ptr<Font> source;
  bool dynamic = true;
  int fontSize = 16;  // Pixels at which a bitmap font's glyphs are prepared.
};

}  // namespace engine
