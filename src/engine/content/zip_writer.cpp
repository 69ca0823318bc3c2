/*
 * Collects entries in memory and packs them into a ZIP archive with libzip. `Add` only stores;
 * `Finish` does the work, writing to a memory source that it then reads back as a string. It
 * leaves the entries alone, so it can be called again, also after more are added.
 */
#include "engine/content/zip_writer.h"

#include <memory>

#include <zip.h>

#include "base/error.h"

namespace engine {
namespace {

// 1980-01-01 00:00, the first moment that a ZIP entry can name.
constexpr zip_uint16_t kDosTime = 0;
// Years since 1980 from bit 9, the month from bit 5, then the day: 0 + 32 + 1 = 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

[[noreturn]] void Fail(const std::string& what, zip_error_t* error) {
  throw base::Error("Cannot make a ZIP archive: " + what + ": " + zip_error_strerror(error));
}

}  // namespace

void ZipWriter::Add(std::string name, std::string bytes, bool compress) {
  _entries.push_back({std::move(name), std::move(bytes), compress});
}

std::string ZipWriter::Finish() const {
  // libzip removes an archive that ends up empty, so this one is written by hand: the end record alone.
  if (_entries.empty()) {
    std::string end(22, '\0');
    // The signature; the 18 zero bytes after it state no entries and no comment.
    end.replace(0, 4, "PK\x05\x06");
    return end;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) Fail("no buffer", &error);
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> owned(target, zip_source_free);
  zip_source_keep(target);  // The archive gives one reference back when it closes; this one reads the result.

  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) {
    // The archive never took its reference, so it is dropped here; `owned` drops the other.
    zip_source_free(target);
    Fail("no archive", &error);
  }
  for (const Entry& entry : _entries) {
    // libzip borrows these bytes until `zip_close` packs them, so `_entries` must not change
    // before that.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // `zip_file_add` takes over the source only when it succeeds.
      if (source) zip_source_free(source);
      const std::string reason = zip_strerror(archive);
      zip_discard(archive);
      throw base::Error("Cannot add \"" + entry.name + "\" to a ZIP archive: " + reason);
    }
    zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    zip_file_set_dostime(archive, index, kDosTime, kDosDate, 0);
  }
  // The packing happens here. A failed close leaves the archive open, so it is discarded, after
  // its message is copied.
  if (zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw base::Error("Cannot make a ZIP archive: " + reason);
  }

  zip_stat_t stat;
  if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) Fail("no result", zip_source_error(target));
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_source_read(target, bytes.data(), bytes.size());
  zip_source_close(target);
  if (read != static_cast<zip_int64_t>(bytes.size())) Fail("short result", zip_source_error(target));
  return bytes;
}

}  // namespace engine
