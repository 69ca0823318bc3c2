// The CRC-32 of files, by which downloads are checked against their bundle list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

struct CrcUtils {
  // The CRC-32 of zlib over all the file's bytes. Throws `base::Error` when the file cannot be read.
  static uint32_t GetCrc(const std::string& path);

  // True at once, without reading the file, for an expected `crc` of 0; `fileCrc` is then 0.
  static bool CheckCrc(const std::string& path, uint32_t crc, uint32_t& fileCrc);
  // The same for the bytes of the file at `path` while they are still in memory, which spares reading them back.
  static bool CheckCrc(std::string_view bytes, const std::string& path, uint32_t crc, uint32_t& bytesCrc);

 private:
  static bool Matches(const std::string& path, uint32_t crc, uint32_t fileCrc);
};

}  // namespace shell
