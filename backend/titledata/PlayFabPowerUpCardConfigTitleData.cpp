#include "backend/titledata/PlayFabPowerUpCardConfigTitleData.h"

#include <algorithm>
#include <string>

#include "cards/application/data/CardConfigDataRepositoryHelper.h"
#include "platform/core/Log.h"
#include "platform/json/PolymorphicRegistry.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Data::CardConfigData;

// The card feature's own converter chooses the class; this one only keeps out the elements
// that name no card. Read as a plain config, such an element would stop the whole value on
// its "Id" (no card id fits), and the game would lose all twelve cards for one bad entry.
class PowerUpCardConverter : public Platform::PolymorphicConverter<CardConfigData> {
public:
    PowerUpCardConverter()
        : _settings(Data::CardConfigDataRepositoryHelper::CreateSerializerSettings()),
          _cards(_settings->Options().Find<CardConfigData>()) {}

    std::unique_ptr<CardConfigData> Read(const Platform::Json& json,
                                         Platform::JsonReadContext& context) const override {
        if (!json.is_object()) {
            context.Fail(std::string("expected an object, found ") + json.type_name());
            return nullptr;
        }
        auto id = json.find("Id");
        if (id == json.end() || !NamesACard(*id)) {
            Platform::Log::Warning(
                "[PlayFabPowerUpCardConfigTitleData] - Read: Id {0} names no power-up card; the card is left "
                "out",
                id == json.end() ? std::string("(missing)") : id->dump());
            return nullptr;
        }
        return _cards->Read(json, context);
    }

    Platform::Json Write(const CardConfigData& value, const Platform::JsonOptions& options) const override {
        return _cards->Write(value, options);
    }

private:
    // Matched as the card converter matches its discriminator: the exact name or the number.
    static bool NamesACard(const Platform::Json& id) {
        const auto cards = Platform::EnumValues<Common::CardId>();
        return std::any_of(cards.begin(), cards.end(), [&](Common::CardId card) {
            return Platform::JsonDiscriminator(card).Matches(id);
        });
    }

    std::shared_ptr<Tessaly::Data::KJsonSerializerSettings> _settings;
    const Platform::PolymorphicConverter<CardConfigData>* _cards;
};

}  // namespace

const Platform::JsonOptions& PowerUpCardConfigReadOptions() {
    static const PowerUpCardConverter CONVERTER;
    static const Platform::JsonOptions OPTIONS = [] {
        Platform::JsonOptions options;
        options.Use(CONVERTER);
        return options;
    }();
    return OPTIONS;
}

void DropEmptyCards(PlayFabPowerUpCardConfigTitleData& title) {
    std::erase_if(title.CardConfigDataList, [](const auto& card) { return card == nullptr; });
}

}  // namespace Tessaly::Swishvale::Backend
