/*
 * Keeps a list of bundles with their CRC, size and two flags, and reads and writes it as
 * comma-separated lines. The constructor parses a whole text at once, InitCrcDict spreads the same
 * work over frames, and both pass each line through Accept. Accepted items go through
 * SetAssetBundleCrc, which keeps an ordered vector and an index by path in step. ToText writes the
 * entries back in that order, in a form that Accept can read again.
 */
#include "shell/assets/bundle_crc_list.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "shell/assets/assets.h"
#include "shell/core/logger.h"

namespace shell {
namespace {

constexpr int kEntriesPerFrame = 500;
// A starting capacity that spares reallocations, not a limit.
constexpr size_t kTextCapacity = 90000;

// Takes the line at the front of `rest`; "\n", "\r\n" and "\r" end it.
std::string_view TakeLine(std::string_view& rest) {
  // Without a line ending, find_first_of gives npos, which the minimum turns into the end of the
  // text.
  const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
  const std::string_view line = rest.substr(0, end);
  // From "a\r\nb", `end` is 1 and the ending 2 long, which leaves "b". Counting "\r\n" as one
  // ending avoids an empty line between the two.
  const size_t ending = end + 1 < rest.size() && rest[end] == '\r' && rest[end + 1] == '\n' ? 2 : 1;
  // Clamped for a last line without an ending: "abc" gives 3 + 1, cut back to 3.
  rest.remove_prefix(std::min(end + ending, rest.size()));
  return line;
}

// Throws instead of returning a default. Items that came through Accept have passed the same
// parse, so the error concerns items set by other means.
template <class Number>
Number ParseField(const std::string& text, std::string_view what) {
  const std::optional<Number> number = base::ParseNumber<Number>(text);
  if (!number) throw base::Error("The " + std::string(what) + " of a bundle is not a decimal number: " + text);
  return *number;
}

void ReportMalformed(int malformed) {
  if (malformed > 0) {
    Logger::LogWarning(base::Format("Skipped {0} lines of a bundle list whose CRC or size is not a number", malformed));
  }
}

}  // namespace

CrcInfoItem::CrcInfoItem(std::span<const std::string> fields) {
  std::string* const targets[] = {&Path, &_include, &CRC, &_size, &_inLoading};
  // Fills as many fields as there are, in the order in which ToString writes them. Missing ones
  // keep their defaults and extra ones are ignored.
  for (size_t field = 0; field < std::min(fields.size(), std::size(targets)); ++field) *targets[field] = fields[field];
}

CrcInfoItem::CrcInfoItem(bool include, bool inLoading)
    : _include(include ? "1" : "0"), _inLoading(inLoading ? "1" : "0") {}

int CrcInfoItem::Size() const { return ParseField<int32_t>(_size, "size"); }

// Compares text, so "07" and "7" differ. A null `other` equals only an item with an empty CRC.
bool CrcInfoItem::CheckCrcEquals(const CrcInfoItem* other) const { return CRC == (other ? other->CRC : std::string()); }

// Sorts included items first, then those in loading, then by path. An included "z" therefore comes
// before an "a" that is not included.
int CrcInfoItem::CompareTo(const CrcInfoItem& other) const {
  if (Include() != other.Include()) return Include() ? -1 : 1;
  if (InLoading() != other.InLoading()) return InLoading() ? -1 : 1;
  return Path.compare(other.Path);
}

std::string CrcInfoItem::ToString() const { return Path + "," + _include + "," + CRC + "," + _size + "," + _inLoading; }

AssetBundleCrcInfo::AssetBundleCrcInfo(std::string_view content) {
  int malformed = 0;
  while (!content.empty()) Accept(TakeLine(content), malformed);
  ReportMalformed(malformed);
}

// Takes the text by value so that the coroutine owns it; `rest` is a view into it and must stay
// valid across the pauses.
engine::Routine AssetBundleCrcInfo::InitCrcDict(std::string content) {
  int malformed = 0;
  int taken = 0;
  for (std::string_view rest = content; !rest.empty();) {
    // Only accepted lines count: 1200 of them pause after the 500th and the 1000th.
    if (Accept(TakeLine(rest), malformed) && ++taken % kEntriesPerFrame == 0) co_await engine::NextFrame{};
  }
  ReportMalformed(malformed);
  // Even an empty list takes this last pause, so the routine does not finish in the frame in which
  // it starts.
  co_await engine::NextFrame{};
}

bool AssetBundleCrcInfo::Accept(std::string_view line, int& malformed) {
  const std::vector<std::string> fields = base::Split(line, ',');
  // Shorter lines are dropped without a warning and do not count as malformed. The fifth field,
  // the loading flag, may be missing.
  if (fields.size() < 4) return false;
  const std::string& path = fields[0];
  if (!base::Confine({}, path)) {
    Logger::LogWarning("Skipped a bundle list line whose path is unsafe: [" + path + "]");
    return false;
  }
  // Checked here so that Size and GetAssetBundleCrcUint do not throw later for an accepted line.
  if (!base::ParseNumber<uint32_t>(fields[2]) || !base::ParseNumber<int32_t>(fields[3])) {
    ++malformed;
    return false;
  }
  SetAssetBundleCrc(path, std::make_shared<CrcInfoItem>(fields));
  return true;
}

AssetBundleCrcInfo::Item AssetBundleCrcInfo::GetCrcInfoItem(const std::string& path) const {
  const auto found = _places.find(path);
  return found == _places.end() ? nullptr : _entries[found->second].item;
}

// Zero can mean an unknown path as well as an empty bundle.
int AssetBundleCrcInfo::GetAssetBundleSize(const std::string& path) const {
  const Item item = GetCrcInfoItem(path);
  return item ? item->Size() : 0;
}

std::string AssetBundleCrcInfo::GetAssetBundleCrc(const std::string& path) const {
  const Item item = GetCrcInfoItem(path);
  // An unknown path and an empty CRC both give "0", which GetAssetBundleCrcUint can parse.
  return item && !item->CRC.empty() ? item->CRC : "0";
}

uint32_t AssetBundleCrcInfo::GetAssetBundleCrcUint(const std::string& path) const {
  return ParseField<uint32_t>(GetAssetBundleCrc(path), "CRC");
}

bool AssetBundleCrcInfo::GetAssetBundleInclude(const std::string& path) const {
  const Item item = GetCrcInfoItem(path);
  return item && item->Include();
}

std::vector<std::string> AssetBundleCrcInfo::SelectAssetBundles(bool include) const {
  std::vector<std::string> paths;
  for (const Entry& entry : _entries) {
    if (entry.item->Include() == include) paths.push_back(entry.path);
  }
  return paths;
}

namespace {

// Keeps the order of the entries and shares the items, so a change made through a result also
// changes the list.
template <class Keep>
std::vector<AssetBundleCrcInfo::Item> Filter(const std::vector<AssetBundleCrcInfo::Entry>& entries, Keep keep) {
  std::vector<AssetBundleCrcInfo::Item> items;
  for (const AssetBundleCrcInfo::Entry& entry : entries) {
    if (keep(*entry.item)) items.push_back(entry.item);
  }
  return items;
}

}  // namespace

std::vector<AssetBundleCrcInfo::Item> AssetBundleCrcInfo::FindBundleListInPackage() const {
  return Filter(_entries, [](const CrcInfoItem& item) { return item.Include(); });
}

std::vector<AssetBundleCrcInfo::Item> AssetBundleCrcInfo::FindBundleListInLoading() const {
  return Filter(_entries, [](const CrcInfoItem& item) { return item.InLoading(); });
}

std::vector<AssetBundleCrcInfo::Item> AssetBundleCrcInfo::FindBundleListDynamic() const {
  return Filter(_entries, [](const CrcInfoItem& item) { return !item.Include(); });
}

void AssetBundleCrcInfo::SetAssetBundleCrc(const std::string& path, Item item) {
  if (!item) return;
  // The index offered is the one that the push_back below will fill. For a known path nothing is
  // added and the item is replaced in its old place, so the order stays. Indexes remain valid
  // because nothing here erases an entry.
  const auto [place, added] = _places.try_emplace(path, _entries.size());
  if (added) {
    _entries.push_back({path, std::move(item)});
  } else {
    _entries[place->second].item = std::move(item);
  }
}

std::string AssetBundleCrcInfo::ToText() const {
  std::string text;
  text.reserve(kTextCapacity);
  for (const auto& [path, item] : _entries) {
    text.append(path).append(",").append(item->_include).append(",").append(item->CRC).append(",");
    text.append(item->_size).append(",").append(item->_inLoading).append("\n");
  }
  return text;
}

void AssetBundleCrcInfo::FlushLocalAssetBundleCrcList() const {
  base::ReplaceFile(Assets::LOCAL_CRC_LIST_FILE_PATH(), ToText());
}

// Rewrites the whole file at each call, so the list on disk follows every single update.
void AssetBundleCrcInfo::UpdateAndSaveBundleCrc(const std::string& path, Item item) {
  SetAssetBundleCrc(path, std::move(item));
  FlushLocalAssetBundleCrcList();
}

void AssetBundleCrcInfo::WriteCrcFile(const std::string& path, std::string_view content) {
  base::ReplaceFile(path, content);
}

void AssetBundleCrcInfo::PrintCrcList(std::string_view msg) const {
  engine::Log::Info("@halvane [PrintCrcList] ==> " + std::string(msg) + "\n" + std::string(base::Trim(ToText())));
}

}  // namespace shell
