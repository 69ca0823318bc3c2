#include "engine/types.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "reflect/describe.h"

namespace engine {
namespace {

using reflect::ByteArray;

std::shared_ptr<ByteArray> Bytes(std::string bytes) { return std::make_shared<ByteArray>(std::move(bytes)); }

}  // namespace

void DescribeRender(reflect::Registry& types) {
  types.Enum<TextureFormat>("Engine.TextureFormat",
                            {{"RGBA32", TextureFormat::RGBA32}, {"ASTC_6x6", TextureFormat::ASTC_6x6}});

  types.Class<Texture, Asset>("Engine.Texture")
      .Doc("A picture: RGBA pixels or ASTC 6x6 blocks. Only a readable one gives its pixels back.")
      .Factory(
          [](int width, int height, std::optional<TextureFormat> format) {
            return std::make_shared<Texture>(width, height, format.value_or(TextureFormat::RGBA32));
          },
          "width, height, format")
      .StaticMethod(
          "Decode", [](const ByteArray& image, bool readable) { return Texture::Decode(image.view(), readable); },
          "image, readable")
      .Defaults(true)
      .Doc("A PNG or JPEG image as RGBA pixels.")
      .Property("width", &Texture::width)
      .Property("height", &Texture::height)
      .Property("format", &Texture::format)
      .Property("isReadable", &Texture::isReadable)
      .Method(
          "LoadRawData", [](Texture& self, const ByteArray& bytes) { self.LoadRawData(std::string(bytes.view())); },
          "bytes")
      .Doc("Exactly as many bytes as the size and format take: 4 a pixel, or 16 a 6x6 block.")
      .Method("MakeNonReadable", &Texture::MakeNonReadable)
      .Method("ReadableCopy", &Texture::ReadableCopy)
      .Method("GetPixel", &Texture::GetPixel, "x, y")
      .Doc("Counts from the bottom left corner.")
      .Method("ReadPixels", &Texture::ReadPixels, "source, x, y")
      .Doc("Copies a rectangle of the active render texture here, both from the bottom left corner.")
      .Method("EncodePng", [](const Texture& self) { return Bytes(self.EncodePng()); });

  types.Class<RenderTexture, Asset>("Engine.RenderTexture")
      .Doc("A picture that a camera draws into.")
      .Constructor<int, int, int>("width, height, depth")
      .StaticProperty("active", &RenderTexture::active, &RenderTexture::SetActive)
      .Doc("The one that textures read pixels from, or nil.")
      .Property("width", &RenderTexture::width)
      .Property("height", &RenderTexture::height)
      .Property("depth", &RenderTexture::depth)
      .Method("Release", &RenderTexture::Release);

  types.Component<Camera>("Engine.Camera")
      .Doc("A view of the scene, as the screen shows it, that can be drawn into a render texture.")
      .Field("targetTexture", &Camera::targetTexture)
      .Method("Render", &Camera::Render)
      .Doc("Draws the scene into the target now.");

  types.Class<Sprite, Asset>("Engine.Sprite")
      .Doc("A rectangle of a texture, in pixels from its bottom left corner, with a pivot from (0, 0) to (1, 1).")
      .Factory([](std::shared_ptr<Texture> texture, Rect rect,
                  Vector2 pivot) { return std::make_shared<Sprite>(std::move(texture), rect, pivot); },
               "texture, rect, pivot")
      .StaticMethod("Covering", &Sprite::Covering, "texture")
      .Doc("The whole texture, pivot at the centre.")
      .Property("texture", &Sprite::texture)
      .Property("rect", &Sprite::rect)
      .Property("pivot", &Sprite::pivot);
}

}  // namespace engine
