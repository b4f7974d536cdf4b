#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Image;
struct MaterialOverride;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI::ShineShader {

// Drives an image with a shine material of its own. Init (once per object) takes the
// image of the same object, makes MaterialInstance a copy of the image's material (with
// "_ShineColor", "_ShineLocation", "_ShineRotate", "_ShineWidth" and "_ShineGlow" copied
// over) and gives the image that copy, so every later setter changes only this image's
// copy. The setters need Init to have run: before it there is no image and no copy, and
// they do nothing (with a warning).
class ShaderUI : public Platform::Behaviour {
public:
    static constexpr const char* SHINE_COLOR = "_ShineColor";
    static constexpr const char* SHINE_LOCATION = "_ShineLocation";
    static constexpr const char* SHINE_ROTATE = "_ShineRotate";
    static constexpr const char* SHINE_WIDTH = "_ShineWidth";
    static constexpr const char* SHINE_GLOW = "_ShineGlow";

    void Init();
    bool IsInitialized() const { return _isInitialized; }
    Platform::Image* Image() const { return _image.Get(); }
    // The image's own copy; nullptr before Init.
    Platform::MaterialOverride* MaterialInstance() const;

    void SetImageSprite(const std::string& sprite);
    // From an HTML colour, alpha kept.
    void SetImageColor(std::string_view hexColor);
    void SetImageAlpha(float alpha);

    void EnableMaterialKeyword(const std::string& keyword);
    void DisableMaterialKeyword(const std::string& keyword);
    // The material keeps numbers as floats; an int property is stored as its float value.
    void SetMaterialInt(const std::string& property, int value);
    void SetMaterialFloat(const std::string& property, float value);
    void SetMaterialColor(const std::string& property, Platform::Color value);
    // Textures are names here; the copy's textures are kept beside it.
    void SetMaterialTexture(const std::string& property, const std::string& texture);
    std::string MaterialTexture(const std::string& property) const;

private:
    Platform::Image* ImageOrWarn(const char* operation) const;
    Platform::MaterialOverride* MaterialOrWarn(const char* operation) const;

    bool _isInitialized = false;
    Platform::Weak<Platform::Image> _image;
    std::map<std::string, std::string> _textures;
};

}  // namespace Tessaly::Swishvale::Components::UI::ShineShader
