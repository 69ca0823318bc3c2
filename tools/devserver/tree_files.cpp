/*
 * Answers requests for files below the root: `Serve` settles the status, the range and the faults,
 * and the bytes are read later by a content provider. `Serve` opens the file, checks that it is a
 * regular one, works out the range and stores the outcome in a `Transfer`. The library then calls
 * `Send` with growing offsets until the announced length is out or a call returns false.
 * `ServerList` stands apart and reads the tree afresh at each call.
 */
#include "devserver/tree_files.h"

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/descriptor.h"
#include "base/format.h"
#include "devserver/byte_range.h"
#include "reflect/json.h"

namespace devserver {
namespace {

constexpr size_t kPiece = 64 * 1024;

const char* ContentType(const base::Path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".json") return "application/json";
  if (extension == ".list" || extension == ".csv" || extension == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

// The part of the file that one response sends, read piece by piece.
struct Transfer {
  base::Descriptor file;
  int64_t size = 0;
  int64_t first = 0;
  int64_t length = 0;
  std::optional<int64_t> cutAfter;
  bool corrupted = false;

  // `offset` counts from the start of the part.
  bool Send(size_t offset, httplib::DataSink& sink) const {
    // With a length of 100 and a cut after 40, the first call sends up to 40 bytes and the call at
    // offset 40 returns false, though 100 were announced. A cut beyond the length changes nothing.
    const int64_t end = cutAfter ? std::min(length, *cutAfter) : length;
    if (static_cast<int64_t>(offset) >= end) return false;  // Drops the connection before the rest.
    std::string piece(std::min<int64_t>(kPiece, end - static_cast<int64_t>(offset)), '\0');
    const int64_t at = first + static_cast<int64_t>(offset);
    const ssize_t read = ::pread(file.get(), piece.data(), piece.size(), at);
    if (read <= 0) return false;
    piece.resize(static_cast<size_t>(read));
    // The middle of the whole file, not of the part: for 10 bytes it is byte 5, so a range of
    // bytes 0 to 3 goes out unaltered.
    const int64_t middle = size / 2;
    if (corrupted && middle >= at && middle < at + read) piece[middle - at] = static_cast<char>(~piece[middle - at]);
    return sink.write(piece.data(), piece.size());
  }
};

}  // namespace

void TreeFiles::Serve(const httplib::Request& request, httplib::Response& response, const FaultBook::Hit& hit) const {
  // This version of the library slices a ranged answer by itself and reads past the end of the content for a range
  // beyond it; the ranges are answered here instead. The request object is the library's own, not a constant.
  const_cast<httplib::Request&>(request).ranges.clear();

  // A path that `Confine` rejects gives the descriptor -1 and so the same 404 as a missing file.
  const std::optional<base::Path> file = base::Confine(_root, std::string_view(request.path).substr(1));
  base::Descriptor descriptor(file ? ::open(file->c_str(), O_RDONLY | O_CLOEXEC) : -1);
  struct stat status {};
  if (!descriptor || ::fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    response.status = 404;
    response.set_content("not found\n", "text/plain");
    return;
  }
  auto transfer = std::make_shared<Transfer>();
  transfer->size = status.st_size;
  const ByteRange range = ReadRange(request.get_header_value("Range"), transfer->size);
  response.set_header("Accept-Ranges", "bytes");
  if (range.kind == ByteRange::kUnsatisfiable) {
    response.status = 416;
    response.set_header("Content-Range", base::Format("bytes */{0}", transfer->size));
    return;
  }
  if (range.kind == ByteRange::kPart) {
    response.status = 206;
    response.set_header("Content-Range",
                        base::Format("bytes {0}-{1}/{2}", range.first, range.first + range.length - 1, transfer->size));
  } else {
    response.status = 200;
  }
  // An empty file is answered here without a provider, so a cut or an altered byte does not touch
  // it.
  if (range.length == 0) {
    response.set_content("", ContentType(*file));
    return;
  }
  // The provider runs after this method has returned, so the open file moves into the shared
  // `Transfer`, which the lambda keeps alive.
  transfer->file = std::move(descriptor);
  transfer->first = range.first;
  transfer->length = range.length;
  // A random cut is a share of what is sent: 0.5 of a 1000-byte range stops after 500. It takes
  // precedence over a fixed byte count.
  transfer->cutAfter =
      hit.cutShare ? static_cast<int64_t>(static_cast<double>(range.length) * *hit.cutShare) : hit.cutAfter;
  transfer->corrupted = hit.corrupted;
  response.set_content_provider(
      static_cast<size_t>(range.length), ContentType(*file),
      [transfer](size_t offset, size_t, httplib::DataSink& sink) { return transfer->Send(offset, sink); });
}

std::string TreeFiles::ServerList() const {
  if (const std::optional<std::string> own = base::ReadFile(_root / "server_list.json")) return *own;
  std::vector<std::string> dirs;
  std::error_code failure;
  // With `failure` passed, a missing asset folder gives an empty list of folders instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(_root / kAssetFolder, failure)) {
    if (entry.is_directory() && std::filesystem::exists(entry.path() / "assetbundles_crc_v2.list")) {
      dirs.push_back(entry.path().filename().string());
    }
  }
  // Directory iteration has no set order; sorting makes the answer repeatable.
  std::ranges::sort(dirs);
  const reflect::Json list = {{"config", {{{"group", "local"}, {"dirs", dirs}}}}};
  return list.dump();
}

}  // namespace devserver
