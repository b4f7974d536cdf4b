#pragma once

#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "store/presentation/currency/StoreMenuScreenCurrencyUI.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Store {

// The store's gem screen: the gem packs' cards and their light sweeps under a title that,
// for a valuable player or one who bought no ads, tells that any gem pack also ends the
// adverts, beside the no-ads badge.
class StoreMenuScreenGemUI final : public StoreMenuScreenCurrencyUI<GemScreenKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuScreenGemUI"

    static constexpr const char* TITLE = "GEM PACKS";
    static constexpr const char* TITLE_NO_ADS = "GEM PACKS + <color=#FBE40A>NO ADS";

    void SetTitleReferences(Components::UI::BorderedTextUIComponent* title, Platform::SceneObject* noAds);

protected:
    void InitTextAndImage() override;

private:
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtTitle;
    Platform::Weak<Platform::SceneObject> _goNoAds;
};

}  // namespace Tessaly::Swishvale::Store
