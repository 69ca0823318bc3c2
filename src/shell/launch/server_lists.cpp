/*
 * Sends the update check's GETs and turns finished replies into shared state. Both Take functions
 * need a completed reply and rule out a connection error first, so callers can tell a failed check
 * from a reply that brought nothing usable. Each builds its result in a local and moves it into
 * Assets last, so a rejected reply leaves the previous manifest or list in place.
 */
#include "shell/launch/server_lists.h"

#include "base/error.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/manifest.h"
#include "engine/http/request.h"
#include "engine/system/log.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/core/logger.h"

namespace shell {

using engine::http::Result;

std::shared_ptr<engine::http::Request> DirectGet(const std::string& url) {
  auto request = std::make_shared<engine::http::Request>(url);
  request->Send();
  return request;
}

Taken TakeManifest(engine::http::Request& reply) {
  if (reply.result() == Result::ConnectionError) {
    Logger::LogError("Download failed: assetbundles from url : " + reply.url() + "\n err : " + reply.error());
    return Taken::Failed;
  }
  if (reply.text().empty()) return Taken::Kept;
  try {
    const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::OpenMemory(std::string(reply.text()));
    auto manifest = std::dynamic_pointer_cast<engine::AssetBundleManifest>(
        bundle->LoadAsset(engine::AssetBundleManifest::kEntryName, &reflect::TypeOf<engine::AssetBundleManifest>()));
    // The manifest is stored after its bundle is unloaded, so this call must leave loaded assets
    // usable.
    bundle->Unload(false);
    // The cast gives null both for a missing entry and for one of another type; the throw sends
    // both to the handler below, which answers Kept.
    if (!manifest) throw base::Error("the bundle has no AssetBundleManifest");
    Assets::Manifest() = std::move(manifest);
    return Taken::Replaced;
  } catch (const std::exception& error) {
    engine::Log::Warning("DownloadYuanduanManifest Exception:" + std::string(error.what()));
    return Taken::Kept;
  }
}

Taken TakeCrcList(engine::http::Request& reply) {
  if (reply.result() == Result::ConnectionError) {
    Logger::LogError("Download CRC failed\n from url : " + reply.url() + "\n err : " + reply.error());
    return Taken::Failed;
  }
  if (reply.result() != Result::Success) return Taken::Kept;
  auto list = std::make_shared<AssetBundleCrcInfo>(reply.text());
  if (list->CrcDict().empty()) return Taken::Kept;
  Assets::RemoteCrcInfo() = std::move(list);
  return Taken::Replaced;
}

}  // namespace shell
