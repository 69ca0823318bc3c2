/*
 * Opens ZIP archives through libzip and reads their entries whole. Both ways of opening make a
 * libzip source, open it with the consistency check and pass the archive to the constructor, which
 * owns it from then on. `Index` holds each entry's stated sizes against the real length, records
 * the files and reads each one through once. Later reads take the same path as that check, under
 * one lock.
 */
#include "engine/content/zip_archive.h"

#include <algorithm>

#include <zip.h>

#include "base/error.h"
#include "base/format.h"

namespace engine {
namespace {

// Deflate cannot make more than about 1032 bytes of one; the rest is room for the smallest streams.
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr uint64_t kDeflateSlack = 1024;

// The least room that a read of an entry starts with.
constexpr uint64_t kFirstRoom = 4096;

// The end record alone; libzip would take fewer bytes, even none, for an empty archive.
constexpr uint64_t kMinLength = 22;

// The text belongs to the error, so it is copied before the error is released. Callers must not
// use the error afterwards.
std::string ErrorText(zip_error_t& error) {
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

[[noreturn]] void Damaged(const char* name, std::string_view reason) {
  throw base::Error(base::Format("Entry \"{0}\" is damaged: {1}", name, reason));
}

// An opened archive takes over the source; after a failure it is still ours to free. Callers
// therefore have only null to handle.
zip_t* OpenSource(zip_source_t* source, zip_error_t& error) {
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) zip_source_free(source);
  return archive;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const base::Path& file) {
  std::error_code failure;
  const uintmax_t length = std::filesystem::file_size(file, failure);
  if (failure) throw base::Error(file.string() + " cannot be read: " + failure.message());
  if (length < kMinLength) throw base::Error(file.string() + " is too short to be a ZIP archive");
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_file_create(file.c_str(), 0, -1, &error);
  zip_t* archive = source ? OpenSource(source, error) : nullptr;
  if (!archive) throw base::Error(file.string() + " is not a whole ZIP archive: " + ErrorText(error));
  zip_error_fini(&error);
  std::unique_ptr<ZipArchive> opened(new ZipArchive(archive, nullptr, length));
  return opened;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenBytes(std::shared_ptr<const std::string> bytes) {
  if (bytes->size() < kMinLength) throw base::Error("The bytes are too few to be a ZIP archive");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer's ownership with us: libzip reads `bytes` in place, so the archive
  // object has to hold them as long as it lives.
  zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &error);
  zip_t* archive = source ? OpenSource(source, error) : nullptr;
  if (!archive) throw base::Error("The bytes are not a whole ZIP archive: " + ErrorText(error));
  zip_error_fini(&error);
  // Taken before `bytes` is moved from in the call below.
  const uint64_t length = bytes->size();
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive, std::move(bytes), length));
}

ZipArchive::ZipArchive(zip_t* archive, std::shared_ptr<const std::string> bytes, uint64_t length)
    : _archive(archive), _bytes(std::move(bytes)) {
  try {
    Index(length);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the archive is released here.
    zip_discard(_archive);
    throw;
  }
}

ZipArchive::~ZipArchive() { zip_discard(_archive); }

void ZipArchive::Index(uint64_t length) {
  const zip_int64_t count = zip_get_num_entries(_archive, 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
    if (zip_stat_index(_archive, index, 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) {
      throw base::Error(base::Format("Entry {0} of the archive cannot be read", index));
    }
    const std::string name = stat.name;
    // Folders are skipped, so positions in `names` may differ from libzip's: with "a/" and "a/x",
    // the file is at position 0 but has libzip index 1, which `Entry` remembers.
    if (name.empty() || name.ends_with('/')) continue;

    const bool stored = stat.comp_method == ZIP_CM_STORE;
    if (!stored && stat.comp_method != ZIP_CM_DEFLATE) {
      throw base::Error("Entry \"" + name + "\" is packed in a way that is not supported");
    }
    // 10 deflated bytes may claim at most 10 * 1032 + 1024 = 11344. For a huge `comp_size` the
    // product can wrap, but the test against `length` refuses that entry anyway.
    const uint64_t limit = stored ? stat.comp_size : stat.comp_size * kMaxDeflateRatio + kDeflateSlack;
    if (stat.comp_size > length || stat.size > limit || (stored && stat.size != stat.comp_size)) {
      throw base::Error(base::Format("Entry \"{0}\" claims {1} bytes from {2} in an archive of {3}", name, stat.size,
                                     stat.comp_size, length));
    }
    _names.push_back(name);
    _entries.push_back({static_cast<uint64_t>(index), stat.size, stat.comp_size});
  }
  // Damage inside an entry shows only when it is read: its checksum is compared at its end.
  for (size_t entry = 0; entry < _entries.size(); ++entry) ReadEntry(_entries[entry]);
}

std::string ZipArchive::Read(size_t entry) const {
  if (entry >= _entries.size()) throw base::Error(base::Format("The archive has no entry {0}", entry));
  return ReadEntry(_entries[entry]);
}

std::string ZipArchive::ReadEntry(const Entry& entry) const {
  // Held for the whole read, because the open entry works through the shared archive. The mutex is
  // not recursive, so callers must not hold it.
  const std::lock_guard lock(_mutex);
  const auto fail = [&](std::string_view reason) { Damaged(zip_get_name(_archive, entry.index, 0), reason); };
  zip_file_t* file = zip_fopen_index(_archive, entry.index, 0);
  if (!file) fail(zip_strerror(_archive));
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);

  // The room grows with what arrives: the packed bytes are really there, the size that they unpack to is only claimed.
  std::string bytes(std::min(entry.size, std::max(entry.packedSize, kFirstRoom)), '\0');
  uint64_t filled = 0;
  while (filled < entry.size) {
    // For 10000 bytes packed into 500 the room goes 4096, 8192, 10000. `filled` is above zero
    // here, so doubling makes progress.
    if (filled == bytes.size()) bytes.resize(std::min(entry.size, 2 * filled));
    const zip_int64_t count = zip_fread(file, bytes.data() + filled, bytes.size() - filled);
    if (count < 0) fail(zip_file_strerror(file));
    if (count == 0) fail("it ends early");
    filled += count;
  }
  char beyond = 0;  // The checksum is compared once the end is read.
  // Also reached for an empty entry, which skips the loop and still has its end checked.
  const zip_int64_t extra = zip_fread(file, &beyond, 1);
  if (extra != 0) fail(extra < 0 ? zip_file_strerror(file) : "it is longer than it claims");
  return bytes;
}

}  // namespace engine
