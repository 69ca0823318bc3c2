/*
 * Keeps the update check's shared data in one State held by an engine slot. The accessors return
 * references, so assigning through one replaces the value for every later caller.
 */
#include "shell/assets/hot_update_state.h"

#include "engine/system/player.h"
#include "shell/assets/bundle_crc_list.h"

namespace shell {
namespace {

// The pointers start null and the URL empty until someone assigns them.
struct State {
  std::shared_ptr<AssetBundleCrcInfo> remote;
  std::shared_ptr<AssetBundleCrcInfo> local;
  std::shared_ptr<DynamicAbTable> dynamic;
  std::string serverUrl;
};

State& Shared() { return engine::Slot<State>(); }

}  // namespace

std::shared_ptr<AssetBundleCrcInfo>& HotUpdate::RemoteCrcInfo() { return Shared().remote; }
std::shared_ptr<AssetBundleCrcInfo>& HotUpdate::LocalCrcInfo() { return Shared().local; }
std::shared_ptr<DynamicAbTable>& HotUpdate::DynamicAbDict() { return Shared().dynamic; }
std::string& HotUpdate::DynamicServerUrl() { return Shared().serverUrl; }

// Built anew from the current player's folders on each call, without a trailing slash.
std::string HotUpdate::LOCAL_ASSETBUNDLE_DIR() {
  return engine::Player::Current().folders().persistent() / "assetbundles";
}

std::string HotUpdate::LOCAL_CRC_LIST_FILE_PATH() {
  return engine::Player::Current().folders().persistent() / "assetbundles_crc.list";
}

}  // namespace shell
