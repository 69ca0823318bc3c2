// The form in which a Lua script travels inside a bundle: a flags byte, then, when the script is packed, the number of
// bytes that unpacking adds (1, 2 or 4 bytes, little-endian, as small as it fits), then the payload: one LZ4 block, or
// the script itself when packing would not make it smaller.
#pragma once

#include <string>
#include <string_view>

namespace pack {

std::string PickleScript(std::string_view source);

}  // namespace pack
