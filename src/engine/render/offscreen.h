// Drawing without a display: a software renderer on a surface in memory. It is slow (a full-screen layer takes
// about 14 ms), so a run without a window draws only when a picture is asked for.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace engine::render {

// A readable RGBA texture of `width` by `height` pixels. The list's coordinates span `view`, which is stretched over
// the texture; an empty view is the texture's own size. Throws `base::Error` when SDL cannot make one.
std::shared_ptr<Texture> DrawToTexture(const DrawList& list, int width, int height, Color background,
                                       Vector2 view = {});

}  // namespace engine::render
