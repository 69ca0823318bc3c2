// The base of content that is only data: a font set, a theme's settings. Such an asset is a JSON entry ending in
// ".asset", {"type": "Namespace.Class", "fields": {...}}, read through the type registry.
#pragma once

#include "engine/scene/asset.h"

namespace engine {

class DataAsset : public Asset {};

}  // namespace engine
