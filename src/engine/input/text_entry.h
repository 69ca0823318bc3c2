// The text that the keyboard typed in the current frame, for the focused text input. The window fills it; it is a
// slot; main thread only.
#pragma once

#include <string>

namespace engine {

class TextEntry {
 public:
  struct Typed {
    std::string text;  // UTF-8.
    int erased = 0;    // Characters taken back before the text.
    bool submitted = false;
  };

  void Type(std::string_view text) { Current().text.append(text); }
  void Erase();
  void Submit() { Current().submitted = true; }

  // What came in this frame.
  const Typed& typed();

 private:
  Typed& Current();

  Typed _typed;
  int _frame = -1;
};

}  // namespace engine
