/*
 * Makes and copies materials, and reaches their fields through names held in data. Each value type
 * has its own table of names and member pointers, which the setters and getters search through one
 * shared lookup. A name that exists under another type therefore counts as unknown.
 */
#include "engine/render/material.h"

#include <utility>

#include "engine/base/log.h"

namespace coachline {
namespace {

// A member pointer belongs to no particular material, so one constant table serves them all.
template <class T>
using Property = std::pair<std::string_view, T Material::*>;

constexpr Property<float> kFloats[] = {
    {"_Alpha", &Material::alpha},
    {"_Glossiness", &Material::glossiness},
    {"_Intensity", &Material::intensity},
    {"_Metallic", &Material::metallic},
    {"_ReflectionGlossiness", &Material::reflectionGlossiness},
    {"_VertexOffsetX", &Material::vertexOffsetX},
};
constexpr Property<Color> kColors[] = {{"_Color", &Material::color},
                                       {"_OverlayColor", &Material::overlayColor}};
constexpr Property<TexturePtr> kTextures[] = {{"_MainTex", &Material::texture},
                                              {"_OverlayMainTex", &Material::overlay}};

// Gives a null member pointer on a miss, which callers must test before use: setters then change
// nothing, and getters return 0, a default colour or a null texture.
template <class T, size_t N>
T Material::*Find(const Property<T> (&table)[N], std::string_view property) {
  for (const auto& [name, field] : table) {
    if (name == property) return field;
  }
  LogError("Materials have no property \"{}\" of that kind", property);
  return nullptr;
}

}  // namespace

MaterialPtr Material::Make(Shader shader, Color color, TexturePtr texture, Blend blend) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->color = color;
  material->texture = std::move(texture);
  // Glass is blended by alpha whatever the caller asks for, even `Blend::Additive`.
  material->blend = shader == Shader::Glass ? Blend::Alpha : blend;
  return material;
}

// Callers share this one object, so use `Copy` before changing it for a single mesh.
const MaterialPtr& Material::VertexColors() {
  static const MaterialPtr plain = Make(Shader::Lit);
  return plain;
}

// The textures themselves are shared with the copy. Copying a copy adds the suffix again.
MaterialPtr Material::Copy() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name += " (Instance)";
  return copy;
}

void Material::SetFloat(std::string_view property, float value) {
  if (const auto field = Find(kFloats, property)) this->*field = value;
}

float Material::GetFloat(std::string_view property) const {
  const auto field = Find(kFloats, property);
  return field ? this->*field : 0;
}

void Material::SetColor(std::string_view property, Color value) {
  if (const auto field = Find(kColors, property)) this->*field = value;
}

Color Material::GetColor(std::string_view property) const {
  const auto field = Find(kColors, property);
  return field ? this->*field : Color{};
}

void Material::SetTexture(std::string_view property, TexturePtr value) {
  if (const auto field = Find(kTextures, property)) this->*field = std::move(value);
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const auto field = Find(kTextures, property);
  return field ? this->*field : nullptr;
}

}  // namespace coachline
