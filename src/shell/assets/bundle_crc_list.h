// A bundle CRC list: for each bundle, whether it ships in the app package, the CRC-32 and size of its file, and whether
// the game needs it before it starts. The asset server publishes one, the package ships one, and the device keeps one
// of what it has installed. Main thread only.
//
// A line reads `path,include,crc,size[,inLoading]`. A line with fewer than four fields is skipped silently; one whose
// CRC or size is not a decimal number is skipped, so that an error page is never taken for a list and a damaged CRC
// never reads as "not verified"; one whose path is rooted or holds ".." is logged and skipped, so that no name from a
// list reaches outside the bundle folder.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/routine.h"

namespace shell {

// One entry. The fields are kept as the text they were read as; an empty one was never set.
class CrcInfoItem : public reflect::Object {
 public:
  // Takes the first four fields and a fifth when there is one; a missing field stays unset.
  explicit CrcInfoItem(std::span<const std::string> fields);
  CrcInfoItem(bool include, bool inLoading);

  // In bytes. Throws `base::Error` when the size is not a decimal 32-bit number.
  int Size() const;
  void SetSize(int size) { _size = std::to_string(size); }

  bool Include() const { return _include == "1"; }
  bool InLoading() const { return _inLoading == "1"; }

  // As texts: "01" and "1" differ. An absent item has an unset CRC.
  bool CheckCrcEquals(const CrcInfoItem* other) const;

  std::shared_ptr<CrcInfoItem> Clone() const { return std::make_shared<CrcInfoItem>(*this); }

  // Below 0 when this item goes first: shipped ones, then those needed while loading, then by path.
  int CompareTo(const CrcInfoItem& other) const;

  // The line of the file, without its end.
  std::string ToString() const;

  std::string Path;
  std::string CRC;  // The decimal CRC-32 of the whole file; "0" when the file is not verified.
  std::string _size = "0";
  std::string _include;
  std::string _inLoading;
};

class AssetBundleCrcInfo : public reflect::Object {
 public:
  using CrcInfoItem = shell::CrcInfoItem;
  using Item = std::shared_ptr<CrcInfoItem>;

  struct Entry {
    std::string path;
    Item item;
  };

  AssetBundleCrcInfo() = default;
  explicit AssetBundleCrcInfo(std::string_view content);

  // Parses like the constructor, resting a frame after every 500 entries taken and once after the last line.
  engine::Routine InitCrcDict(std::string content);

  // In the order in which their paths first came; a later item for a path takes the earlier one's place.
  const std::vector<Entry>& CrcDict() const { return _entries; }

  // Null when the list lacks the path.
  Item GetCrcInfoItem(const std::string& path) const;

  // These answer 0, "0" and false for a path that the list lacks.
  int GetAssetBundleSize(const std::string& path) const;
  std::string GetAssetBundleCrc(const std::string& path) const;
  bool GetAssetBundleInclude(const std::string& path) const;

  // Throws `base::Error` for a CRC that is not a decimal 32-bit number.
  uint32_t GetAssetBundleCrcUint(const std::string& path) const;

  std::vector<std::string> SelectAssetBundles(bool include) const;
  std::vector<Item> FindBundleListInPackage() const;
  std::vector<Item> FindBundleListInLoading() const;
  std::vector<Item> FindBundleListDynamic() const;

  // Keeps the very item given, so that its owner and the list share it. A null item changes nothing.
  void SetAssetBundleCrc(const std::string& path, Item item);

  // Replaces the device's list file with this list, whole. Throws `base::Error` when it cannot.
  void FlushLocalAssetBundleCrcList() const;
  void UpdateAndSaveBundleCrc(const std::string& path, Item item);

  // Replaces the file with the text as it stands. Throws `base::Error` when it cannot.
  static void WriteCrcFile(const std::string& path, std::string_view content);

  void PrintCrcList(std::string_view msg) const;

  // The text of the file: every entry with five fields, each line ended by "\n".
  std::string ToText() const;

 private:
  // Takes one line; answers whether it made an entry.
  bool Accept(std::string_view line, int& malformed);

  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _places;
};

}  // namespace shell
