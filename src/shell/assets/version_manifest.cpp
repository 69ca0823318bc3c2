#include "shell/assets/version_manifest.h"

#include <algorithm>
#include <set>

#include "base/error.h"
#include "base/format.h"
#include "base/text.h"

namespace shell {
namespace {

constexpr int kMaxTextLengthBytes = 5;  // Of LEB128, for a 32-bit length.

bool SameIgnoringCase(std::string_view left, std::string_view right) {
  return base::ToLower(left) == base::ToLower(right);
}

// A name that becomes a file name below some folder.
void CheckFileName(const std::string& name, std::string_view what) {
  if (!base::Confine("/", name))
    throw base::Error(base::Format("the manifest has an unusable {0} \"{1}\"", what, name));
}

template <class T, class F>
std::string JoinEach(const std::vector<T>& items, std::string_view separator, F text) {
  std::vector<std::string> pieces;
  pieces.reserve(items.size());
  for (const T& item : items) pieces.push_back(text(item));
  return base::Join(pieces, separator);
}

std::string JoinIds(const std::vector<int32_t>& ids) {
  return JoinEach(ids, ",", [](int32_t id) { return std::to_string(id); });
}

}  // namespace

std::string AssetRef::ToString() const { return base::Format("name={0}, bundle={1}, dir={2}", name, bundle, dir); }

bool BundleRef::operator==(const BundleRef& other) const {
  return name == other.name && len == other.len && SameIgnoringCase(hash, other.hash) &&
         SameIgnoringCase(crc, other.crc);
}

std::string BundleRef::ToString() const {
  return base::Format("id={0}, name={1}, hash={2}, crc={3}, children={4}", id, name, hash, crc, JoinIds(children));
}

std::string Patch::ToString() const { return base::Format("name={0}, files={1}", name, JoinIds(files)); }

void ManifestWriter::Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void ManifestWriter::Int64(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8) _bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void ManifestWriter::Text(std::string_view text) {
  uint64_t length = text.size();
  do {
    const auto group = static_cast<uint8_t>(length & 0x7F);
    length >>= 7;
    _bytes.push_back(static_cast<char>(length ? group | 0x80 : group));
  } while (length);
  _bytes.append(text);
}

std::string_view ManifestReader::Take(size_t length) {
  if (length > left()) throw base::Error(base::Format("the manifest ends {0} bytes early", length - left()));
  const std::string_view taken = _bytes.substr(_at, length);
  _at += length;
  return taken;
}

int32_t ManifestReader::Int32() {
  uint32_t value = 0;
  const std::string_view bytes = Take(4);
  for (int index = 3; index >= 0; --index) value = value << 8 | static_cast<uint8_t>(bytes[index]);
  return static_cast<int32_t>(value);
}

int64_t ManifestReader::Int64() {
  uint64_t value = 0;
  const std::string_view bytes = Take(8);
  for (int index = 7; index >= 0; --index) value = value << 8 | static_cast<uint8_t>(bytes[index]);
  return static_cast<int64_t>(value);
}

std::string ManifestReader::Text() {
  uint64_t length = 0;
  for (int index = 0;; ++index) {
    if (index == kMaxTextLengthBytes) throw base::Error("the manifest has a text length that runs on");
    const auto group = static_cast<uint8_t>(Take(1)[0]);
    length |= static_cast<uint64_t>(group & 0x7F) << (7 * index);
    if (!(group & 0x80)) break;
  }
  if (length > left()) throw base::Error(base::Format("the manifest has a text of {0} bytes in {1}", length, left()));
  return std::string(Take(length));
}

size_t ManifestReader::Count(size_t itemBytes) {
  const int32_t count = Int32();
  if (count < 0 || static_cast<uint64_t>(count) * itemBytes > left()) {
    throw base::Error(base::Format("the manifest counts {0} items in {1} bytes", count, left()));
  }
  return static_cast<size_t>(count);
}

void Versions::Deserialize(ManifestReader& reader) {
  // The least that each kind of item takes: a text of 0 bytes is 1, an int32 4, an int64 8.
  ver = reader.Text();
  dirs.resize(reader.Count(1));
  for (std::string& dir : dirs) dir = reader.Text();
  activeVariants.resize(reader.Count(1));
  for (std::string& variant : activeVariants) variant = reader.Text();

  assets.resize(reader.Count(1 + 4 + 4));
  for (AssetRef& asset : assets) {
    asset.name = reader.Text();
    asset.bundle = reader.Int32();
    asset.dir = reader.Int32();
  }

  bundles.resize(reader.Count(8 + 1 + 1 + 1 + 4));
  _bundles.clear();
  for (size_t index = 0; index < bundles.size(); ++index) {
    BundleRef& bundle = bundles[index];
    bundle.len = reader.Int64();
    bundle.name = reader.Text();
    bundle.hash = reader.Text();
    bundle.crc = reader.Text();
    bundle.children.resize(reader.Count(4));
    for (int32_t& child : bundle.children) child = reader.Int32();
    bundle.id = static_cast<int32_t>(index);
    CheckFileName(bundle.name, "bundle name");
    CheckFileName(bundle.crc, "checksum");
    if (bundle.len < 0) throw base::Error("the manifest gives " + bundle.name + " a negative size");
    _bundles[bundle.name] = index;
  }

  patches.resize(reader.Count(1 + 4));
  _patches.clear();
  for (size_t index = 0; index < patches.size(); ++index) {
    Patch& patch = patches[index];
    patch.name = reader.Text();
    patch.files.resize(reader.Count(4));
    for (int32_t& file : patch.files) {
      file = reader.Int32();
      if (file < 0 || static_cast<size_t>(file) >= bundles.size()) {
        throw base::Error(base::Format("the patch {0} names the bundle {1} of {2}", patch.name, file, bundles.size()));
      }
    }
    _patches[patch.name] = index;
  }

  patchesInBuild.resize(reader.Count(1));
  for (std::string& name : patchesInBuild) name = reader.Text();
}

void Versions::Serialize(ManifestWriter& writer) const {
  const auto texts = [&writer](const std::vector<std::string>& list) {
    writer.Int32(static_cast<int32_t>(list.size()));
    for (const std::string& text : list) writer.Text(text);
  };
  const auto ids = [&writer](const std::vector<int32_t>& list) {
    writer.Int32(static_cast<int32_t>(list.size()));
    for (const int32_t id : list) writer.Int32(id);
  };

  writer.Text(ver);
  texts(dirs);
  texts(activeVariants);
  writer.Int32(static_cast<int32_t>(assets.size()));
  for (const AssetRef& asset : assets) {
    writer.Text(asset.name);
    writer.Int32(asset.bundle);
    writer.Int32(asset.dir);
  }
  writer.Int32(static_cast<int32_t>(bundles.size()));
  for (const BundleRef& bundle : bundles) {
    writer.Int64(bundle.len);
    writer.Text(bundle.name);
    writer.Text(bundle.hash);
    writer.Text(bundle.crc);
    ids(bundle.children);
  }
  writer.Int32(static_cast<int32_t>(patches.size()));
  for (const Patch& patch : patches) {
    writer.Text(patch.name);
    ids(patch.files);
  }
  texts(patchesInBuild);
}

void Versions::Save(const base::Path& path) const {
  ManifestWriter writer;
  Serialize(writer);
  base::ReplaceFile(path, writer.bytes());
}

bool Versions::Contains(const BundleRef& bundle) const {
  const BundleRef* indexed = GetBundle(bundle.name);
  if (!indexed || !(*indexed == bundle)) return false;
  if (patchesInBuild.empty()) return true;
  return std::ranges::any_of(patchesInBuild, [&](const std::string& name) {
    const auto found = _patches.find(name);
    return found != _patches.end() && std::ranges::count(patches[found->second].files, indexed->id) > 0;
  });
}

const BundleRef* Versions::GetBundle(std::string_view name) const {
  const auto found = _bundles.find(std::string(name));
  return found == _bundles.end() ? nullptr : &bundles[found->second];
}

std::vector<BundleRef> Versions::GetFiles(std::string_view patch) const {
  std::vector<BundleRef> files;
  const auto found = _patches.find(std::string(patch));
  if (found == _patches.end()) return files;
  for (const int32_t id : patches[found->second].files) {
    if (id >= 0 && static_cast<size_t>(id) < bundles.size()) files.push_back(bundles[id]);
  }
  return files;
}

std::vector<BundleRef> Versions::GetFilesInBuild() const {
  if (allAssetsToBuild) return bundles;
  std::vector<BundleRef> files;
  std::set<int32_t> taken;
  for (const std::string& name : patchesInBuild) {
    for (BundleRef& bundle : GetFiles(name)) {
      if (taken.insert(bundle.id).second) files.push_back(std::move(bundle));
    }
  }
  return files;
}

std::string Versions::ToString() const {
  const auto lines = [](const auto& items) {
    return JoinEach(items, "\n", [](const auto& item) { return item.ToString(); });
  };
  return base::Format(
      "ver:\n{0}\nactiveVariants:\n{1}\ndirs:\n{2}\nassets:\n{3}\nbundles:\n{4}\npatches:\n{5}\n"
      "patchesInBuild:\n{6}",
      ver, base::Join(activeVariants, ","), base::Join(dirs, "\n"), lines(assets), lines(bundles), lines(patches),
      base::Join(patchesInBuild, ","));
}

}  // namespace shell
