// A request of the asset manager for one asset: its state, the loaded object or an error text, and a callback for the
// moment it is loaded. This plain kind loads through the development loader and otherwise fails; the kinds that read
// bundles derive from it. The manager calls `Load`, `Update`, `LoadImmediate` and `Unload`; holders only read.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/callback.h"
#include "reflect/byte_array.h"
#include "shell/assets/reference.h"

namespace shell {

enum class LoadState { Init = 0, Loading = 1, Loaded = 2, Unload = 3 };

class AssetRequest : public Reference {
 public:
  // Every asset inside a bundle is named with this before its path.
  static constexpr const char* PathPrefix = "Assets/AssetsPackage/";

  // As an enumerator: a waiting script moves on once the request is done.
  virtual bool MoveNext() { return !isDone(); }
  virtual reflect::Value Current() const { return {}; }
  virtual void Reset() {}

  virtual bool isDone() const { return _loadState == LoadState::Loaded || _loadState == LoadState::Unload; }
  virtual float progress() const { return 1; }

  virtual void Load();
  virtual void Unload();

  // The polling step: true while busy.
  virtual bool Update();
  virtual void LoadImmediate() {}

  bool IsDone() const final { return isDone(); }

  LoadState loadState() const { return _loadState; }

  // Reaching `Loaded` runs the callback first.
  void SetLoadState(LoadState state);

  // Counts loads (`put`) and releases per path, while the tally is switched on.
  void PutOrRemoveDLog(const std::string& path, bool put);

  const reflect::Type* assetType = nullptr;
  std::string url;  // The asset path, or a bundle's file.
  bool debugMomery = false;
  std::map<std::string, int32_t> DebugRef;
  std::string error;  // Empty without one.
  std::string text;
  std::shared_ptr<reflect::ByteArray> bytes;
  std::shared_ptr<reflect::Object> asset;  // For a bundle request, the bundle.
  base::Callback<void(AssetRequest&)> completed;

 protected:
  // Runs `completed` once; its exception is logged.
  void Complete();

  LoadState _loadState = LoadState::Init;
};

}  // namespace shell
