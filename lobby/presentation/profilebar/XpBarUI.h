#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Platform {
class Image;
class Slider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Application::Managers {
struct XpValueChangedEventArgs;
struct LevelIncreasedEventArgs;
struct EquippedCharacterUpdatedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Lobby {

// The level bar of the lobby's top strip: the level, the experience within the level over its
// target ("40/100") on a slider, and the equipped character's avatar; a tap opens the profile.
// It fills itself on show and follows the level manager while shown.
class XpBarUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr const char* OBJECT_NAME = "XpBarUI";
    static constexpr const char* XP_FORMAT = "{0}/{1}";
    static constexpr const char* BTN_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonLevelBar;

    struct SceneReferences {
        UI::Controls::KButton* BtnProfile = nullptr;
        Platform::Slider* XpSlider = nullptr;
        BorderedText* TxtXpProgress = nullptr;
        BorderedText* TxtLevel = nullptr;
        // The avatar; it keeps the template's picture until the character manager is built.
        Platform::Image* ImgCharacter = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Fills the bar without subscribing.
    void Init();
    void InitTexts();
    void InitSliders();
    void InitImages();

    void OnBtnProfileClicked();

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    void AddEvents();
    void RemoveEvents();
    void OnXpValueChanged(Core::KEventSender, const Application::Managers::XpValueChangedEventArgs&);
    void OnLevelIncreased(Core::KEventSender, const Application::Managers::LevelIncreasedEventArgs&);
    void OnEquippedCharacterUpdated(Core::KEventSender,
                                    const Application::Managers::EquippedCharacterUpdatedEventArgs&);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
