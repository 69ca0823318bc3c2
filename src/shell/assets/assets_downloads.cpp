// The asset manager's part of the second way of updating: the version manifest, the downloaders of new bundles and
// their step.
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "engine/http/request.h"
#include "engine/scene/world.h"
#include "engine/system/device.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "shell/assets/assets.h"
#include "shell/assets/resumable_downloader.h"
#include "shell/assets/version_manifest.h"

namespace shell {
namespace {

// Lives in an engine slot, reached through `Downloads()`; the accessors of `Assets` hand out
// references into it.
struct DownloadState {
  Assets::VersionsLoader versionsLoader;
  std::shared_ptr<Versions> buildinVersions;
  std::shared_ptr<Versions> currentVersions;
  std::vector<std::shared_ptr<Downloader>> downloaders;
};

DownloadState& Downloads() { return engine::Slot<DownloadState>(); }

// A dotted version number, part by part; a part that is no number counts as 0.
std::vector<int64_t> VersionParts(std::string_view version) {
  // Vectors compare element by element, so "1.10" as {1, 10} ranks above "1.9" as {1, 9}, which a
  // text comparison would reverse. Dropping the trailing zeros makes "1.2.0" equal to "1.2".
  std::vector<int64_t> parts;
  for (const std::string& part : base::Split(version, '.'))
    parts.push_back(base::ParseNumber<int64_t>(part).value_or(0));
  while (!parts.empty() && parts.back() == 0) parts.pop_back();
  return parts;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the wait.
engine::Routine FetchVersions(std::shared_ptr<engine::http::Request> request, std::string file,
                              base::Callback<void(const std::string&)> completed) {
  co_await std::shared_ptr<const engine::Waitable>(request);
  const bool succeeded = request->result() == engine::http::Result::Success;
  if (succeeded) {
    // The manifest is replaced before `completed` runs, so a callback may go straight on to
    // `DownloadAll` and compare against the new list.
    Assets::currentVersions() = Assets::LoadVersions(file);
    // `IsNewVersion` compares against this stored value.
    engine::Preferences::SetString(Assets::KVersions, Assets::currentVersions()->ver);
    Assets::RemoveUnusedAssets();
  }
  // The error text is read while the request is still open; `Dispose` comes last.
  if (completed) completed(succeeded ? std::string() : request->error());
  request->Dispose();
}

// The target of a bundle in the persistent bundle folder; nothing for a name that would leave it.
std::optional<std::string> UpdatePathOf(const std::string& name) {
  const std::optional<base::Path> target = base::Confine(Assets::settings().updatePath, name);
  return target ? std::optional(target->string()) : std::nullopt;
}

// The handler is cleared first, so a false result leaves it null. A bundle whose name would leave
// the update folder is passed over without stopping the rest. The downloader is shared between the
// caller and the list that `UpdateDownloaders` steps.
bool MakeDownloader(const std::vector<BundleRef>& bundles, std::shared_ptr<Downloader>& handler) {
  handler = nullptr;
  if (bundles.empty()) return false;
  handler = std::make_shared<Downloader>();
  for (const BundleRef& bundle : bundles) {
    if (const std::optional<std::string> target = UpdatePathOf(bundle.name)) {
      handler->AddDownload(Assets::GetDownloadURL(bundle.name), *target, bundle.crc, bundle.len);
    }
  }
  Downloads().downloaders.push_back(handler);
  return true;
}

}  // namespace

Assets::VersionsLoader& Assets::versionsLoader() { return Downloads().versionsLoader; }
std::shared_ptr<Versions>& Assets::buildinVersions() { return Downloads().buildinVersions; }
std::vector<std::shared_ptr<Downloader>>& Assets::Downloaders() { return Downloads().downloaders; }

// An empty manifest is made on demand, so callers use the result without a null check.
// `buildinVersions` has no such fallback, which is why `IsNew` tests it.
std::shared_ptr<Versions>& Assets::currentVersions() {
  std::shared_ptr<shell::Versions>& current = Downloads().currentVersions;
  if (!current) current = std::make_shared<shell::Versions>();
  return current;
}

std::string Assets::GetDownloadURL(std::string_view filename) {
  // Nothing is put between the first two parts, so `downloadURL` must bring its own final "/":
  // "base/" with platform "Android" and file "a.bundle" gives "base/Android/a.bundle".
  return base::Format("{0}{1}/{2}", settings().downloadURL, settings().platform, filename);
}

std::shared_ptr<engine::http::Request> Assets::Download(const std::string& url, const std::string& filename) {
  auto request = std::make_shared<engine::http::Request>(url);
  // The target file has to be set before `Send` starts the transfer.
  request->SetDownloadFile(filename);
  request->Send();
  return request;
}

void Assets::DownloadVersions(base::Callback<void(const std::string& error)> completed) {
  // The component runs the routine; without one, the callback hears the error at once, inside this
  // call.
  auto* owner = engine::Slot<engine::World>().FindComponent<Assets>();
  if (!owner) {
    if (completed) completed("The asset manager has not started");
    return;
  }
  const std::string file = (engine::Player::Current().folders().cache() / Versions).string();
  owner->StartRoutine(FetchVersions(Download(GetDownloadURL(Versions), file), file, std::move(completed)));
}

std::shared_ptr<Versions> Assets::LoadVersions(const std::string& filename) {
  // Inside members of `Assets`, plain `Versions` is the file name constant, so the type needs its
  // namespace.
  auto versions = std::make_shared<shell::Versions>();
  std::error_code ignored;
  if (!std::filesystem::exists(filename, ignored)) return versions;
  try {
    const std::optional<std::string> bytes = base::ReadFile(filename);
    // Thrown only to reach the handler below, so an unreadable file and a malformed one are logged
    // alike.
    if (!bytes) throw base::Error("Cannot read " + filename);
    ManifestReader reader(*bytes);
    versions->Deserialize(reader);
  } catch (const std::exception& failure) {
    engine::Log::Exception(failure);
    // A fresh object discards whatever was read before the failure.
    versions = std::make_shared<shell::Versions>();
  }
  return versions;
}

bool Assets::IsNewVersion(const std::string& version) {
  const std::string stored = engine::Preferences::GetString(KVersions);
  // With no version stored, any version counts as new.
  return stored.empty() || VersionParts(version) > VersionParts(stored);
}

bool Assets::DownloadAll(const std::vector<std::string>& patches, std::shared_ptr<Downloader>& handler) {
  if (settings().updateAll) return DownloadAll(handler);
  std::vector<BundleRef> bundles;
  std::set<std::string> taken;
  for (const std::string& patch : patches) {
    for (BundleRef& bundle : GetNewFiles(patch)) {
      // A bundle listed in several patches is queued once, from the first patch that names it.
      if (taken.insert(bundle.name).second) bundles.push_back(std::move(bundle));
    }
  }
  return MakeDownloader(bundles, handler);
}

bool Assets::DownloadAll(std::shared_ptr<Downloader>& handler) {
  std::vector<BundleRef> bundles;
  for (const BundleRef& bundle : currentVersions()->bundles) {
    if (IsNew(bundle)) bundles.push_back(bundle);
  }
  return MakeDownloader(bundles, handler);
}

std::vector<BundleRef> Assets::GetNewFiles(const std::string& patch) {
  std::vector<BundleRef> files = currentVersions()->GetFiles(patch);
  std::erase_if(files, [](const BundleRef& bundle) { return !IsNew(bundle); });
  return files;
}

// A bundle that the built-in manifest contains is never new. Otherwise it is new when its file is
// missing, or when the checksum kept in the preferences under the file's full path differs,
// ignoring letter case. The file itself is not hashed here; without a stored checksum the empty
// text differs from any real one, so the bundle is new.
bool Assets::IsNew(const BundleRef& bundle) {
  if (buildinVersions() && buildinVersions()->Contains(bundle)) return false;
  const std::optional<std::string> target = UpdatePathOf(bundle.name);
  std::error_code ignored;
  if (!target || !std::filesystem::is_regular_file(*target, ignored)) return true;
  return base::ToLower(engine::Preferences::GetString(*target)) != base::ToLower(bundle.crc);
}

void Assets::Pause() {
  for (const std::shared_ptr<Downloader>& downloader : Downloaders()) downloader->Pause();
}

void Assets::UnPause() {
  for (const std::shared_ptr<Downloader>& downloader : Downloaders()) downloader->UnPause();
}

void Assets::OnReachablityChanged(engine::NetworkReachability reachability) {
  // Pausing comes first for every change, so a switch between two working networks also stops and
  // resumes the transfers.
  Pause();
  if (reachability != engine::NetworkReachability::NotReachable) UnPause();
}

void Assets::UpdateDownloaders() {
  std::vector<std::shared_ptr<Downloader>>& downloaders = Downloaders();
  if (downloaders.empty()) return;
  // The loop walks a copy because finished downloaders are erased from the live list on the way.
  // The copy also keeps each one alive for the log line after its removal.
  for (const std::shared_ptr<Downloader>& downloader : std::vector(downloaders)) {
    downloader->Update();
    if (!downloader->isDone) continue;
    std::erase(downloaders, downloader);
    engine::Log::Info(base::Format("RemoveDownloader:{0}", downloader->position));
  }
}

}  // namespace shell
