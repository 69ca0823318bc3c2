/*
 * Stores shader property values in one map for each kind and reads them back with defaults. The
 * setters keep a name in at most one of the maps by clearing it from the others first. Colours and
 * vectors can each be read as the other, while floats and textures are read only as themselves.
 * The texture setters share `TextureAt`, the texture getters `FindTexture`.
 */
#include "engine/render/material.h"

#include <cmath>

namespace engine {

// The maps are copied by value, but the textures in them stay the same shared objects. Members are
// copied one by one, so a new one must be added here too.
std::shared_ptr<Material> Material::CopyOf(const Material& source) {
  auto copy = std::make_shared<Material>(source.shader);
  copy->name = source.name;
  copy->colors = source.colors;
  copy->floats = source.floats;
  copy->vectors = source.vectors;
  copy->textures = source.textures;
  copy->keywords = source.keywords;
  return copy;
}

bool Material::HasProperty(const std::string& property) const {
  return colors.contains(property) || floats.contains(property) || vectors.contains(property) ||
         textures.contains(property);
}

Color Material::GetColor(const std::string& property) const {
  if (const auto found = colors.find(property); found != colors.end()) return found->second;
  if (const auto found = vectors.find(property); found != vectors.end()) {
    return {found->second.x, found->second.y, found->second.z, found->second.w};
  }
  return {0, 0, 0, 0};
}

void Material::SetColor(const std::string& property, Color value) {
  Forget(property);
  colors[property] = value;
}

float Material::GetFloat(const std::string& property) const {
  const auto found = floats.find(property);
  return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(const std::string& property, float value) {
  Forget(property);
  floats[property] = value;
}

// Halves round away from zero: 2.5 reads as 3 and -2.5 as -3.
int Material::GetInt(const std::string& property) const { return static_cast<int>(std::lround(GetFloat(property))); }

void Material::SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }

Vector4 Material::GetVector(const std::string& property) const {
  if (const auto found = vectors.find(property); found != vectors.end()) return found->second;
  if (const auto found = colors.find(property); found != colors.end()) {
    return {found->second.r, found->second.g, found->second.b, found->second.a};
  }
  return {0, 0, 0, 0};
}

void Material::SetVector(const std::string& property, Vector4 value) {
  Forget(property);
  vectors[property] = value;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  const TextureProperty* found = FindTexture(property);
  return found ? found->texture : nullptr;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  TextureAt(property).texture = std::move(texture);
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  const TextureProperty* found = FindTexture(property);
  return found ? found->scale : Vector2(1, 1);
}

// Setting a scale alone creates the property with a null texture, after which `HasProperty` is
// true.
void Material::SetTextureScale(const std::string& property, Vector2 scale) { TextureAt(property).scale = scale; }

Vector2 Material::GetTextureOffset(const std::string& property) const {
  const TextureProperty* found = FindTexture(property);
  return found ? found->offset : Vector2(0, 0);
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) { TextureAt(property).offset = offset; }

void Material::Forget(const std::string& property) {
  colors.erase(property);
  floats.erase(property);
  vectors.erase(property);
  textures.erase(property);
}

TextureProperty& Material::TextureAt(const std::string& property) {
  // An existing texture property must survive here: forgetting it would reset its scale and offset
  // whenever the picture is replaced.
  if (!textures.contains(property)) Forget(property);
  return textures[property];
}

const TextureProperty* Material::FindTexture(const std::string& property) const {
  const auto found = textures.find(property);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace engine
