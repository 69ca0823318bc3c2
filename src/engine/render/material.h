// What a renderer or a UI graphic draws with: the name of a shader and the values of its properties (colours,
// floats, vectors and textures with their scale and offset) and its enabled keywords. No shader runs here; the values
// are kept for the content and the components that read them, and a renderer takes its main texture, scale, offset and
// colour from them. A material in a bundle is a data asset of the type "Engine.Material". Main thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/geometry.h"

namespace engine {

// A texture property: the picture and how it is laid over the texture coordinates, uv × scale + offset.
struct TextureProperty {
  std::shared_ptr<Texture> texture;
  Vector2 scale{1, 1};
  Vector2 offset{0, 0};
};

class Material final : public Asset {
 public:
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kMainColor = "_Color";

  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

  // A copy with every property and keyword of `source`, which it then no longer shares anything with.
  static std::shared_ptr<Material> CopyOf(const Material& source);

  // Whether a value of any kind is stored under the name.
  bool HasProperty(const std::string& property) const;

  // A property that is not there reads as transparent black, 0, the zero vector, or no texture with scale 1 and
  // offset 0. Setting one of a kind replaces a value of another kind under the same name.
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color value);
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  // Stored as a float, as the shaders take it; reading rounds to the nearest whole number.
  int GetInt(const std::string& property) const;
  void SetInt(const std::string& property, int value);
  Vector4 GetVector(const std::string& property) const;
  void SetVector(const std::string& property, Vector4 value);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  Vector2 GetTextureScale(const std::string& property) const;
  void SetTextureScale(const std::string& property, Vector2 scale);
  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureOffset(const std::string& property, Vector2 offset);

  void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords.contains(keyword); }
  std::vector<std::string> shaderKeywords() const { return {keywords.begin(), keywords.end()}; }
  void SetShaderKeywords(const std::vector<std::string>& enabled) { keywords = {enabled.begin(), enabled.end()}; }

  // The usual names: "_Color" and "_MainTex".
  Color color() const { return GetColor(kMainColor); }
  void SetColor(Color value) { SetColor(kMainColor, value); }

  std::string shader;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, TextureProperty> textures;
  std::set<std::string> keywords;

 private:
  void Forget(const std::string& property);
  TextureProperty& TextureAt(const std::string& property);
  const TextureProperty* FindTexture(const std::string& property) const;
};

}  // namespace engine
