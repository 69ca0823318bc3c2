#include "pack/script_pickle.h"

#include <lz4.h>
#include <lz4hc.h>

#include "base/error.h"

namespace pack {
namespace {

// The flags byte: format 0 in the low bits, the width code of the size difference in the top two.
char Flags(unsigned widthCode) { return static_cast<char>(widthCode << 6); }

}  // namespace

std::string PickleScript(std::string_view source) {
  if (source.size() > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) throw base::Error("the script is too long to pack");
  const int sourceLength = static_cast<int>(source.size());
  std::string packed(LZ4_compressBound(sourceLength), '\0');
  const int packedLength =
      LZ4_compress_HC(source.data(), packed.data(), sourceLength, static_cast<int>(packed.size()), LZ4HC_CLEVEL_MAX);
  if (packedLength <= 0 || packedLength >= sourceLength) return Flags(0) + std::string(source);

  const uint32_t difference = static_cast<uint32_t>(sourceLength - packedLength);
  const unsigned width = difference <= 0xff ? 1 : difference <= 0xffff ? 2 : 4;
  std::string pickle(1, Flags(width == 4 ? 3 : width));
  for (unsigned byte = 0; byte < width; ++byte) pickle += static_cast<char>(difference >> (8 * byte) & 0xff);
  return pickle + packed.substr(0, packedLength);
}

}  // namespace pack
