// The image formats behind `Texture`: PNG and JPEG through SDL_image, ASTC through astcenc. Private to this folder.
// Any thread may use them.
#pragma once

#include <string>
#include <string_view>

namespace engine::render {

// RGBA rows from the top down.
struct Pixels {
  int width = 0;
  int height = 0;
  std::string rgba;
};

// Throws `base::Error` for what is not a PNG or JPEG image, and for an image larger than `maxSide` on a side, which
// is refused from its header before its pixels are allocated.
Pixels DecodeImage(std::string_view image, int maxSide);

std::string EncodePng(const Pixels& pixels);

// `blocks` has the length that the size asks for.
std::string DecodeAstc6x6(int width, int height, std::string_view blocks);

}  // namespace engine::render
