// The version manifest "Versions.bundle": every bundle of a release with its size and checksum, the assets in them,
// and the patches that group bundles. It is a little-endian byte file; a text is its UTF-8 byte count in unsigned
// LEB128 followed by the bytes. A bundle's id is its place in the list. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "reflect/object.h"

namespace shell {

struct AssetRef {
  std::string ToString() const;

  std::string name;
  int32_t bundle = 0;  // A bundle id.
  int32_t dir = 0;     // An index into `dirs`.
};

struct BundleRef {
  // Same name and size, and the same checksums whatever their case.
  bool operator==(const BundleRef& other) const;
  std::string ToString() const;

  std::string name;
  std::vector<int32_t> children;  // Bundle ids.
  int64_t len = 0;                // Bytes.
  std::string hash;
  std::string crc;
  int32_t id = 0;
};

struct Patch {
  std::string ToString() const;

  std::string name;
  std::vector<int32_t> files;  // Bundle ids.
};

// Builds and reads the byte form.
class ManifestWriter;
class ManifestReader;

class Versions final : public reflect::Object {
 public:
  // Throws `base::Error` for bytes that end early, counts or lengths beyond the bytes that are left, ids outside the
  // bundle list, or a bundle whose name or checksum would not stay inside a folder. What was read before stays.
  void Deserialize(ManifestReader& reader);
  void Serialize(ManifestWriter& writer) const;

  // Replaces the file whole; throws `base::Error` when it cannot.
  void Save(const base::Path& path) const;

  bool Contains(const BundleRef& bundle) const;
  // Null for a name that the manifest lacks.
  const BundleRef* GetBundle(std::string_view name) const;
  // In the patch's order; empty for an unknown patch.
  std::vector<BundleRef> GetFiles(std::string_view patch) const;
  std::vector<BundleRef> GetFilesInBuild() const;

  std::string ToString() const;

  std::string ver = "0.0.0";
  std::vector<std::string> activeVariants;
  std::vector<std::string> dirs;
  std::vector<AssetRef> assets;
  std::vector<BundleRef> bundles;
  std::vector<Patch> patches;
  std::vector<std::string> patchesInBuild;
  bool allAssetsToBuild = false;  // Not stored in the file.

 private:
  std::unordered_map<std::string, size_t> _bundles;  // Name to place in `bundles`; the last of a name wins.
  std::unordered_map<std::string, size_t> _patches;
};

class ManifestWriter {
 public:
  void Int32(int32_t value);
  void Int64(int64_t value);
  void Text(std::string_view text);
  const std::string& bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

class ManifestReader {
 public:
  explicit ManifestReader(std::string_view bytes) : _bytes(bytes) {}

  // These throw `base::Error` past the end.
  int32_t Int32();
  int64_t Int64();
  std::string Text();
  // A count of items that each take at least `itemBytes`; throws for one that the bytes left cannot hold.
  size_t Count(size_t itemBytes);
  size_t left() const { return _bytes.size() - _at; }

 private:
  std::string_view Take(size_t length);

  std::string_view _bytes;
  size_t _at = 0;
};

}  // namespace shell
