/*
 * Publishes the rendering classes to the reflection registry under names that start with
 * "Engine.". `DescribeRender` is the entry point: it describes textures, render textures, the
 * camera and sprites, then hands the same registry to the helpers for materials and renderers.
 * Each chain ties a public name to a member pointer or, where the call needs adapting, to a small
 * lambda; a `Doc` belongs to the entry just before it. Renaming a C++ member leaves the published
 * name alone, while changing a string changes it.
 */
#include "engine/types.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "reflect/describe.h"

namespace engine {
namespace {

using reflect::ByteArray;

// Moves the string into a shared `ByteArray`, so encoded data goes out in the same type that
// `Decode` and `LoadRawData` accept.
std::shared_ptr<ByteArray> Bytes(std::string bytes) { return std::make_shared<ByteArray>(std::move(bytes)); }

void DescribeMaterials(reflect::Registry& types) {
  types.Record<TextureProperty>("Engine.TextureProperty")
      .Field("texture", &TextureProperty::texture)
      .Field("scale", &TextureProperty::scale)
      .Field("offset", &TextureProperty::offset);

  // There are three ways to make one: from nothing, from another material, which goes through
  // `CopyOf`, or from a shader name. `shaderKeywords` is read as a field but written through
  // `SetShaderKeywords`. `SetColor` takes a value alone or a name and a value, so a bare member
  // pointer would be ambiguous and the lambdas pick the form. The `mainTexture` properties pass
  // `kMainTexture` to the named accessors, the same key that a trail looks up when it paints.
  types.Class<Material, Asset>("Engine.Material")
      .Doc("A shader's name with the values of its properties and its enabled keywords.")
      .Constructor<>()
      .Factory([](const Material& source) { return Material::CopyOf(source); }, "source")
      .Doc("A copy of every property and keyword.")
      .Factory([](const std::string& shader) { return std::make_shared<Material>(shader); }, "shader")
      .Field("shader", &Material::shader)
      .Field("colors", &Material::colors)
      .Field("floats", &Material::floats)
      .Field("vectors", &Material::vectors)
      .Field("textures", &Material::textures)
      .Field("shaderKeywords", &Material::shaderKeywords, &Material::SetShaderKeywords)
      .Property("color", &Material::color, [](Material& self, Color value) { self.SetColor(value); })
      .Doc("The property \"_Color\".")
      .Property(
          "mainTexture", [](const Material& self) { return self.GetTexture(Material::kMainTexture); },
          [](Material& self, std::shared_ptr<Texture> texture) {
            self.SetTexture(Material::kMainTexture, std::move(texture));
          })
      .Property(
          "mainTextureScale", [](const Material& self) { return self.GetTextureScale(Material::kMainTexture); },
          [](Material& self, Vector2 scale) { self.SetTextureScale(Material::kMainTexture, scale); })
      .Property(
          "mainTextureOffset", [](const Material& self) { return self.GetTextureOffset(Material::kMainTexture); },
          [](Material& self, Vector2 offset) { self.SetTextureOffset(Material::kMainTexture, offset); })
      .Method("HasProperty", &Material::HasProperty, "name")
      .Method("GetColor", &Material::GetColor, "name")
      .Doc("Transparent black when it is not there; the same holds for the other kinds.")
      .Method(
          "SetColor", [](Material& self, const std::string& name, Color value) { self.SetColor(name, value); },
          "name, value")
      .Method("GetFloat", &Material::GetFloat, "name")
      .Method("SetFloat", &Material::SetFloat, "name, value")
      .Method("GetInt", &Material::GetInt, "name")
      .Method("SetInt", &Material::SetInt, "name, value")
      .Method("GetVector", &Material::GetVector, "name")
      .Method("SetVector", &Material::SetVector, "name, value")
      .Method("GetTexture", &Material::GetTexture, "name")
      .Method("SetTexture", &Material::SetTexture, "name, texture")
      .Method("GetTextureScale", &Material::GetTextureScale, "name")
      .Method("SetTextureScale", &Material::SetTextureScale, "name, scale")
      .Method("GetTextureOffset", &Material::GetTextureOffset, "name")
      .Method("SetTextureOffset", &Material::SetTextureOffset, "name, offset")
      .Method("EnableKeyword", &Material::EnableKeyword, "keyword")
      .Method("DisableKeyword", &Material::DisableKeyword, "keyword")
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled, "keyword");
}

void DescribeRenderers(reflect::Registry& types) {
  // Described before the two renderers that name it as their base. Reading `material` or
  // `materials` has an effect: it can leave this renderer with copies of its own, so a later
  // change to the shared material need not reach it. `sharedMaterial` and `material` are written
  // through setters; `materials` has none.
  types.Class<Renderer, Component>("Engine.Renderer")
      .Doc("Draws in the scene, behind the UI, with shared materials or with copies of its own.")
      .Field("sharedMaterials", &Renderer::sharedMaterials)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
      .Property("material", &Renderer::material, &Renderer::SetMaterial)
      .Doc("The first material as this renderer's own copy, made the first time it is read.")
      .Property("materials", &Renderer::materials)
      .Doc("Every material as this renderer's own copy.");

  // Adds no entries; what can be set on it comes from `Renderer`.
  types.Component<MeshRenderer, Renderer>("Engine.MeshRenderer")
      .Doc("Draws its rectangle with its material's main texture, scale, offset and \"_Color\".");

  // `Paint` reads the widths and colours afresh, so changing them restyles the places already
  // noted, while a new `minVertexDistance` affects the noting of later ones. `positionCount` has a
  // getter alone. `GetPosition` takes 0, the oldest, up to `positionCount` - 1 and throws for
  // anything else.
  types.Component<TrailRenderer, Renderer>("Engine.TrailRenderer")
      .Doc("A streak behind its moving object; places older than `time` seconds are forgotten.")
      .Field("time", &TrailRenderer::time)
      .Doc("Seconds; a negative time draws nothing.")
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Property("positionCount", &TrailRenderer::positionCount)
      .Method("GetPosition", &TrailRenderer::GetPosition, "index")
      .Method("Clear", &TrailRenderer::Clear);

  // No `Renderer` base is named, so the material and sorting entries are not offered here.
  // `isPlaying` and `time` have getters alone.
  types.Component<ParticleSystem>("Engine.ParticleSystem")
      .Doc("Plays, pauses and stops, and counts the seconds it has played.")
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
      .Property("isPlaying", &ParticleSystem::isPlaying)
      .Property("time", &ParticleSystem::time)
      .Method("Play", &ParticleSystem::Play)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace

void DescribeRender(reflect::Registry& types) {
  // A new format needs more than a pair here: `ByteLength` and `DecodedPixels` treat every value
  // other than RGBA32 as ASTC 6x6.
  types.Enum<TextureFormat>("Engine.TextureFormat",
                            {{"RGBA32", TextureFormat::RGBA32}, {"ASTC_6x6", TextureFormat::ASTC_6x6}});

  // `Defaults(true)` belongs to `Decode`: the image is readable unless the caller says otherwise.
  // `Decode` looks at the array through a view, while `LoadRawData` gets a copy, because the
  // texture keeps the string it is given. `ReadableCopy` works on a non-readable texture;
  // `GetPixel`, `ReadPixels` and `EncodePng` throw on one. `MakeNonReadable` has no counterpart,
  // so such a copy is the way back to readable pixels.
  types.Class<Texture, Asset>("Engine.Texture")
      .Doc("A picture: RGBA pixels or ASTC 6x6 blocks. Only a readable one gives its pixels back.")
      .Factory(
          [](int width, int height, std::optional<TextureFormat> format) {
            // A format left out becomes RGBA32; the constructor still checks the size.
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

  // `ReadPixels` copies from `active`, not from a camera's `targetTexture`. To read a drawing
  // back, render it, make the target active and then read.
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

  // `texture`, `rect` and `pivot` have no setters, so assignment cannot undo the constructor's
  // check that the rectangle lies inside the texture.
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

  DescribeMaterials(types);
  DescribeRenderers(types);
}

}  // namespace engine
