/*
 * Declares a bar that carries no data record of its own and takes its numbers from the currency
 * manager instead. The scene references have to be set before Init or the first show, since a null
 * reference is skipped without a later retry.
 */
#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Application::Managers {
struct GemValueChangedEventArgs;
}

namespace Tessaly::Swishvale::Matchmaking {

// The gem bar: the live gem balance, and a way to the store's gem page.
class GameEndHudGemBarUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct SceneReferences {
        BorderedText* TxtGem = nullptr;
        UI::Controls::KButton* BtnGem = nullptr;
        Platform::SceneObject* ImgPlus = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Fills in the text and the button without subscribing to anything; the bar follows gem
    // changes only once OnShow has called AddEvents.
    void Init() {
        SetGemText();
        InitButtonCoinState();
    }
    void InitTexts() { SetGemText(); }
    void SetGemText();
    void InitButtonCoinState();
    void AddEvents();
    // Hiding calls this, so a hidden bar gets no gem events and catches up at its next show.
    void RemoveEvents();
    void OnBtnGemClicked();

protected:
    // Left empty because the bar has no record to take over.
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    void OnGemValueChanged(Core::KEventSender sender,
                           const Application::Managers::GemValueChangedEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
