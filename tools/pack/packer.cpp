#include "pack/packer.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/error.h"
#include "base/format.h"
#include "engine/content/zip_writer.h"
#include "pack/plan.h"
#include "pack/script_pickle.h"
#include "reflect/json.h"

namespace pack {
namespace {

constexpr std::string_view kPrefix = "Assets/AssetsPackage/";
constexpr std::string_view kSuffix = ".assetbundle";
constexpr std::string_view kMapBundle = "assets_mapshort_v2.assetbundle";
constexpr std::string_view kMapAsset = "AssetsMapShortV2.bytes";
constexpr std::string_view kManifestBundle = "assetbundles";
constexpr std::string_view kCrcList = "assetbundles_crc_v2.list";
constexpr std::string_view kServerFolder = "server/halvane_v2/android";
constexpr std::string_view kAppFolder = "app/assetbundles";

struct Asset {
  base::Path file;
  std::string path;  // In the bundle, without the prefix.
};

struct Bundle {
  const BundlePlan* plan;
  std::vector<Asset> assets;
  std::string bytes;
};

// Deflating these gains little and costs each read: they are packed already, scripts included.
bool IsPacked(const std::string& path) {
  for (const std::string_view extension : {".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".lua.bytes"}) {
    if (path.ends_with(extension)) return true;
  }
  return false;
}

std::vector<Asset> Collect(const base::Path& source, const BundlePlan& bundle) {
  std::vector<Asset> assets;
  for (const std::string& path : bundle.paths) {
    const std::optional<base::Path> place = base::Confine(source, path);
    if (!place) throw base::Error(bundle.name + ": the path \"" + path + "\" leads outside the source folder");
    std::error_code failure;
    const auto status = std::filesystem::status(*place, failure);
    if (!std::filesystem::exists(status)) throw base::Error(bundle.name + ": " + place->string() + ": no such file");
    std::vector<base::Path> files;
    if (std::filesystem::is_directory(status)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(*place)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else {
      files.push_back(*place);
    }
    for (const base::Path& file : files) {
      std::string assetPath = file.lexically_relative(source).generic_string();
      if (assetPath.ends_with(".lua")) assetPath += ".bytes";
      assets.push_back({file, std::move(assetPath)});
    }
  }
  std::ranges::sort(assets, {}, &Asset::path);
  return assets;
}

std::string Read(const Asset& asset) {
  const std::optional<std::string> bytes = base::ReadFile(asset.file);
  if (!bytes) throw base::Error(asset.file.string() + ": cannot be read");
  return asset.path.ends_with(".lua.bytes") ? PickleScript(*bytes) : *bytes;
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  engine::ZipWriter zip;
  for (const auto& [name, bytes] : entries) zip.Add(name, bytes, !IsPacked(name));
  return zip.Finish();
}

void CheckNames(const Plan& plan) {
  std::set<std::string> names;
  for (const BundlePlan& bundle : plan.bundles) {
    const bool named = bundle.name.ends_with(kSuffix) && bundle.name.size() > kSuffix.size();
    if (!named || !base::Confine("", bundle.name)) {
      throw base::Error("\"" + bundle.name + "\": a bundle's name is a relative path ending in .assetbundle");
    }
    if (bundle.name == kMapBundle) throw base::Error(bundle.name + " is made by the packer itself");
    if (!names.insert(bundle.name).second) throw base::Error(bundle.name + " is named twice");
  }
  for (const BundlePlan& bundle : plan.bundles) {
    for (const std::string& dependency : bundle.dependencies) {
      if (!names.contains(dependency)) throw base::Error(bundle.name + " depends on the unknown " + dependency);
    }
  }
}

// One line per asset, "bundle name without .assetbundle,key", in the order of the assets' paths.
std::string AssetMap(const std::vector<Bundle>& bundles, int keyLength) {
  std::map<std::string, std::string> lines;  // Asset path to line.
  std::map<std::string, std::string> pathOfKey;
  for (const Bundle& bundle : bundles) {
    const std::string stem = bundle.plan->name.substr(0, bundle.plan->name.size() - kSuffix.size());
    for (const Asset& asset : bundle.assets) {
      const std::string key = base::Md5Hex(asset.path).substr(32 - keyLength);
      const auto [place, isNew] = pathOfKey.emplace(key, asset.path);
      if (!isNew) {
        throw base::Error(base::Format("\"{0}\" and \"{1}\" have the same map key {2}; choose a longer keyLength",
                                       place->second, asset.path, key));
      }
      lines[asset.path] = base::Format("{0},{1}\n", stem, key);
    }
  }
  std::string map;
  for (const auto& [path, line] : lines) map += line;
  return map;
}

std::string CrcLine(const std::string& name, bool shipped, bool neededWhileLoading, const std::string& bytes) {
  return base::Format("{0},{1},{2},{3},{4}\n", name, shipped ? 1 : 0, base::Crc32(bytes), bytes.size(),
                      neededWhileLoading ? 1 : 0);
}

void Write(const base::Path& file, std::string_view bytes) { base::ReplaceFile(file, bytes); }

}  // namespace

void Pack(const base::Path& source, const base::Path& out) {
  const Plan plan = ReadPlan(source / "bundles.json");
  CheckNames(plan);

  std::vector<Bundle> bundles;
  std::map<std::string, std::string> owners;  // Asset path to bundle name.
  for (const BundlePlan& planned : plan.bundles) {
    Bundle bundle{&planned, Collect(source, planned), {}};
    for (const Asset& asset : bundle.assets) {
      const auto [owner, isNew] = owners.emplace(asset.path, planned.name);
      if (!isNew) {
        throw base::Error("\"" + asset.path + "\" is in both " + owner->second + " and " + planned.name);
      }
    }
    bundles.push_back(std::move(bundle));
  }
  const std::string map = AssetMap(bundles, plan.keyLength);
  for (Bundle& bundle : bundles) {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(bundle.assets.size());
    for (const Asset& asset : bundle.assets) entries.emplace_back(std::string(kPrefix) + asset.path, Read(asset));
    bundle.bytes = Zip(entries);
  }
  std::ranges::sort(bundles, {}, [](const Bundle& bundle) { return bundle.plan->name; });

  const BundlePlan mapPlan{std::string(kMapBundle), {}, true, true, {}};
  bundles.insert(std::ranges::lower_bound(bundles, mapPlan.name, {}, [](const Bundle& b) { return b.plan->name; }),
                 Bundle{&mapPlan, {}, Zip({{std::string(kPrefix) + std::string(kMapAsset), map}})});

  reflect::Json manifest = reflect::Json::object();
  std::string crcList;
  for (const Bundle& bundle : bundles) {
    manifest[bundle.plan->name] = bundle.plan->dependencies;
    crcList += CrcLine(bundle.plan->name, bundle.plan->shipped, bundle.plan->neededWhileLoading, bundle.bytes);
  }
  const std::string manifestBundle = Zip({{"AssetBundleManifest", reflect::JsonText(manifest, 2)}});

  const base::Path server = out / kServerFolder;
  const base::Path app = out / kAppFolder;
  for (const base::Path& folder : {server, app}) std::filesystem::remove_all(folder);
  for (const Bundle& bundle : bundles) {
    Write(server / bundle.plan->name, bundle.bytes);
    if (bundle.plan->shipped) Write(app / bundle.plan->name, bundle.bytes);
  }
  Write(server / kManifestBundle, manifestBundle);
  Write(server / kCrcList, crcList);
  Write(app / kCrcList, crcList);
}

}  // namespace pack
