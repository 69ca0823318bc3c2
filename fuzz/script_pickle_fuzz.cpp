// Script pickles as a bundle brings them: the header is checked, and what unpacks is exactly as long as it says.
#include <cstdlib>

#include "base/error.h"
#include "shell/scripting/lz4_pickle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view pickle(reinterpret_cast<const char*>(data), size);
  try {
    const shell::Lz4Pickle::Header header = shell::Lz4Pickle::ReadHeader(pickle);
    if (shell::Lz4Pickle::Unpack(pickle).size() != header.unpackedLength) std::abort();
  } catch (const base::Error&) {
  }
  return 0;
}
