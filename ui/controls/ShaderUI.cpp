/*
 * Gives one image a material copy of its own and then changes only that copy. Init has to come
 * first: it finds the image on the same object and swaps the copy in. After that each setter gets
 * its target from ImageOrWarn or MaterialOrWarn and, when there is none, only logs. The material
 * is read from the image on every call, while texture names stay in a map of this class.
 */
#include "ui/controls/ShaderUI.h"

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"

namespace Tessaly::Swishvale::Components::UI::ShineShader {

void ShaderUI::Init() {
    if (_isInitialized) return;
    // Set before the image is looked up, so an Init that finds no image is not tried again: later
    // calls return above and the setters go on warning.
    _isInitialized = true;
    Platform::Image* image = Object().Get<Platform::Image>();
    _image = image;
    if (!image) {
        Platform::Log::Warning("[ShaderUI] - Init: Image is NULL! (Object: {0})", Object().Path());
        return;
    }
    // A reference to what the image holds now, so all reading from it has to be done before
    // SetMaterial below replaces that material.
    const Platform::MaterialOverride& source = image->Material();
    Platform::MaterialOverride instance = source;
    instance.name = source.name + " (Instance)";
    for (const char* property : {SHINE_LOCATION, SHINE_ROTATE, SHINE_WIDTH, SHINE_GLOW})
        if (auto it = source.floats.find(property); it != source.floats.end())
            instance.floats[property] = it->second;
    if (auto it = source.colors.find(SHINE_COLOR); it != source.colors.end())
        instance.colors[SHINE_COLOR] = it->second;
    image->SetMaterial(std::move(instance));
}

Platform::MaterialOverride* ShaderUI::MaterialInstance() const {
    Platform::Image* image = _image.Get();
    // Points into the image's own material, so a write through it needs no second SetMaterial. Ask
    // again for each change instead of keeping the pointer.
    return image && image->HasMaterial() ? &image->Material() : nullptr;
}

void ShaderUI::SetImageSprite(const std::string& sprite) {
    if (Platform::Image* image = ImageOrWarn("SetImageSprite")) image->SetSprite(sprite);
}

void ShaderUI::SetImageColor(std::string_view hexColor) {
    if (Platform::Image* image = ImageOrWarn("SetImageColor"))
        Extensions::KExtensions::SetColor(*image, hexColor);
}

void ShaderUI::SetImageAlpha(float alpha) {
    if (Platform::Image* image = ImageOrWarn("SetImageAlpha"))
        Extensions::KExtensions::SetAlpha(*image, alpha);
}

void ShaderUI::EnableMaterialKeyword(const std::string& keyword) {
    if (auto* material = MaterialOrWarn("EnableMaterialKeyword")) material->keywords.insert(keyword);
}

void ShaderUI::DisableMaterialKeyword(const std::string& keyword) {
    if (auto* material = MaterialOrWarn("DisableMaterialKeyword")) material->keywords.erase(keyword);
}

// Shares the floats with SetMaterialFloat, so for one property the last call of either wins. A
// float holds whole numbers exactly up to 16777216; 16777217 would be stored as 16777216.
void ShaderUI::SetMaterialInt(const std::string& property, int value) {
    if (auto* material = MaterialOrWarn("SetMaterialInt"))
        material->floats[property] = static_cast<float>(value);
}

void ShaderUI::SetMaterialFloat(const std::string& property, float value) {
    if (auto* material = MaterialOrWarn("SetMaterialFloat")) material->floats[property] = value;
}

void ShaderUI::SetMaterialColor(const std::string& property, Platform::Color value) {
    if (auto* material = MaterialOrWarn("SetMaterialColor")) material->colors[property] = value;
}

void ShaderUI::SetMaterialTexture(const std::string& property, const std::string& texture) {
    // The material only decides whether the name is accepted; the name itself goes into the map
    // that MaterialTexture reads.
    if (MaterialOrWarn("SetMaterialTexture")) _textures[property] = texture;
}

std::string ShaderUI::MaterialTexture(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? std::string() : it->second;
}

Platform::Image* ShaderUI::ImageOrWarn(const char* operation) const {
    Platform::Image* image = _image.Get();
    if (!image)
        Platform::Log::Warning("[ShaderUI] - {0}: Image is NULL! Init first (Object: {1})", operation,
                               Object().Path());
    return image;
}

Platform::MaterialOverride* ShaderUI::MaterialOrWarn(const char* operation) const {
    Platform::MaterialOverride* material = MaterialInstance();
    if (!material)
        Platform::Log::Warning("[ShaderUI] - {0}: MaterialInstance is NULL! Init first (Object: {1})",
                               operation, Object().Path());
    return material;
}

}  // namespace Tessaly::Swishvale::Components::UI::ShineShader
