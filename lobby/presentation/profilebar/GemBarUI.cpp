#include "lobby/presentation/profilebar/GemBarUI.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"

namespace Tessaly::Swishvale::Lobby {

void GemBarUI::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    SetParts({references.TxtGem, references.BtnGem, references.ImgPlus});
}

int GemBarUI::Balance() const {
    if (auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        return currency->Gem().Value;
    Core::Missing(Owner(), "InitTexts", "CurrencyManager");
    return 0;
}

void GemBarUI::AddBalanceChanged(Platform::Subscriptions& subscriptions) {
    if (auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        subscriptions.Add(currency->OnGemValueChangedEvent, this,
                          [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                              OnBalanceChanged();
                          });
    else
        Core::Missing(Owner(), "AddEvents", "CurrencyManager");
}

}  // namespace Tessaly::Swishvale::Lobby
