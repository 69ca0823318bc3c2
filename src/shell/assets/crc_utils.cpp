#include "shell/assets/crc_utils.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>

#include "base/descriptor.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/system/log.h"

namespace shell {

uint32_t CrcUtils::GetCrc(const std::string& path) {
  const auto failure = [&path] {
    return base::Error("Cannot read " + path + ": " + std::generic_category().message(errno));
  };
  const base::Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) throw failure();
  uint32_t crc = 0;
  std::array<char, 65536> piece;
  while (const ssize_t count = ::read(file.get(), piece.data(), piece.size())) {
    if (count < 0 && errno != EINTR) throw failure();
    if (count > 0) crc = base::Crc32({piece.data(), static_cast<size_t>(count)}, crc);
  }
  return crc;
}

bool CrcUtils::CheckCrc(const std::string& path, uint32_t crc, uint32_t& fileCrc) {
  fileCrc = 0;
  if (crc == 0) return true;
  fileCrc = GetCrc(path);
  return Matches(path, crc, fileCrc);
}

bool CrcUtils::CheckCrc(std::string_view bytes, const std::string& path, uint32_t crc, uint32_t& bytesCrc) {
  bytesCrc = 0;
  if (crc == 0) return true;
  bytesCrc = base::Crc32(bytes);
  return Matches(path, crc, bytesCrc);
}

bool CrcUtils::Matches(const std::string& path, uint32_t crc, uint32_t fileCrc) {
  if (fileCrc == crc) return true;
  engine::Log::Warning(base::Format("CheckCrc Fail: {0}, curr=[{1}], remote=[{2}] fileCrc[{3}]\n{4}",
                                    base::Path(path).filename().string(), fileCrc, crc, fileCrc, path));
  return false;
}

}  // namespace shell
