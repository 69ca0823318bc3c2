// A ZIP archive opened for reading, from a file or from bytes in memory. Opening checks every entry through, so a
// damaged or truncated archive fails then; no size that the archive states is believed beyond the bytes there are.
// Any thread may read entries.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

typedef struct zip zip_t;

namespace engine {

class ZipArchive {
 public:
  // Throw `base::Error` that says what is wrong.
  static std::unique_ptr<ZipArchive> OpenFile(const base::Path& file);
  static std::unique_ptr<ZipArchive> OpenBytes(std::shared_ptr<const std::string> bytes);

  ZipArchive(const ZipArchive&) = delete;
  ~ZipArchive();

  // The names of the files in it, folders left out, in the archive's order.
  const std::vector<std::string>& names() const { return _names; }

  // The content of the file at this place of `names`. Throws `base::Error` when it cannot be read whole.
  std::string Read(size_t entry) const;

 private:
  struct Entry {
    uint64_t index;  // libzip's.
    uint64_t size;
    uint64_t packedSize;
  };

  ZipArchive(zip_t* archive, std::shared_ptr<const std::string> bytes, uint64_t length);
  void Index(uint64_t length);
  std::string ReadEntry(const Entry& entry) const;

  zip_t* _archive;
  std::shared_ptr<const std::string> _bytes;  // What a memory archive reads from.
  std::vector<std::string> _names;
  std::vector<Entry> _entries;
  mutable std::mutex _mutex;  // libzip's archive is not for two threads at once.
};

}  // namespace engine
