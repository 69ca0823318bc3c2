/*
 * Collects one frame's typing; the first access in a new frame, even a read, discards the previous
 * frame's.
 */
#include "engine/input/text_entry.h"

#include "base/utf8.h"
#include "engine/system/time.h"

namespace engine {

TextEntry::Typed& TextEntry::Current() {
  if (_frame != Time::frameCount()) _typed = {};
  _frame = Time::frameCount();
  return _typed;
}

void TextEntry::Erase() {
  Typed& typed = Current();
  // After "ab", Erase leaves "a"; with no text it counts towards `erased`.
  if (typed.text.empty()) {
    ++typed.erased;
    return;
  }
  base::EraseLastCharacter(typed.text);
}

const TextEntry::Typed& TextEntry::typed() { return Current(); }

}  // namespace engine
