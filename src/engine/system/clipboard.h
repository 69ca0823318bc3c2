// The system's copy buffer. The desktop window hands what is put here to the desktop's clipboard. It is a slot; main
// thread only.
#pragma once

#include <string>

namespace engine {

struct Clipboard {
  static std::string& text();
};

}  // namespace engine
