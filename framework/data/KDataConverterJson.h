#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/KDataConverter.h"
#include "framework/data/KJsonSerializerSettings.h"

namespace Tessaly::Data {

enum class KJsonFormatting { None = 0, Indented = 1 };

// JSON text, ".json". Compact by default (no line breaks or indentation), UTF-8 without
// byte-order mark.
//
// The settings' sub-type converters are used for reading and writing alike: a record held
// under its base type is written with all the fields of its own class, discriminator
// included, which is what the data files hold. For records without sub-types the text is
// the same with or without settings.
class KDataConverterJson : public KDataConverter {
public:
    KDataConverterJson() = default;
    explicit KDataConverterJson(KJsonFormatting formatting) : _formatting(formatting) {}
    explicit KDataConverterJson(std::shared_ptr<const KJsonSerializerSettings> settings)
        : _settings(std::move(settings)) {}
    KDataConverterJson(std::shared_ptr<const KJsonSerializerSettings> settings, KJsonFormatting formatting)
        : _formatting(formatting), _settings(std::move(settings)) {}

    void SetFormatting(KJsonFormatting formatting) { _formatting = formatting; }
    const Platform::JsonOptions& Options() const override;

protected:
    std::string OnSerialize(const Platform::Json& value) const override;
    std::optional<Platform::Json> OnDeserialize(std::string_view text, std::string& detail) const override;
    std::string OnGetExtension() const override { return ".json"; }

private:
    KJsonFormatting _formatting = KJsonFormatting::None;
    std::shared_ptr<const KJsonSerializerSettings> _settings;
};

}  // namespace Tessaly::Data
