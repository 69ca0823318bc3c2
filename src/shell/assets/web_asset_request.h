// The asset manager's request for an asset at an address: an audio clip or a texture when the asset type asks for
// one, else the reply's bytes and text. Nothing in the shell makes one. Main thread only.
#pragma once

#include <memory>

#include "shell/assets/asset_request.h"

namespace engine::http {
class Request;
}

namespace shell {

class WebAssetRequest final : public AssetRequest {
 public:
  void Load() override;
  bool Update() override;
  // Destroys the asset that it made, and lets the reply go.
  void Unload() override;
  float progress() const override;

 private:
  // Takes what the finished reply holds, or why it failed.
  void Take(engine::http::Request& www);

  std::shared_ptr<engine::http::Request> _www;
};

}  // namespace shell
