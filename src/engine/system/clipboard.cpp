/*
 * Hands out the slot's text by reference, so callers overwrite it in place.
 */
#include "engine/system/clipboard.h"

#include "engine/system/slots.h"

namespace engine {
namespace {

struct Copied {
  std::string text;
};

}  // namespace

std::string& Clipboard::text() { return Slot<Copied>().text; }

}  // namespace engine
