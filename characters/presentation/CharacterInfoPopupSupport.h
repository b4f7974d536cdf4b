#pragma once

#include <string>

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Store {
enum class StoreProductType : int;
}
namespace Tessaly::Swishvale::Data {
struct CharacterData;
struct CharacterLevelUpRequirementsConfigData;
}  // namespace Tessaly::Swishvale::Data

// What the two character info popups share.
namespace Tessaly::Swishvale::Characters::CharacterInfoPopupSupport {

constexpr const char* PRICE_COLOR = "#FFFFFF";
constexpr const char* PRICE_SHORT_COLOR = "#DE4B4B";

void SetButtonShown(UI::Controls::KButton* button, bool shown);
void SetText(Components::UI::BorderedTextUIComponent* text, const std::string& value);

// The button's click runs `method` of the popup while the popup lives.
template <typename TPopup>
void Listen(UI::Controls::KButton* button, TPopup* popup, void (TPopup::*method)()) {
    if (button == nullptr) return;
    button->RemoveOnClickListener();
    button->AddOnClickListener([self = Platform::Weak<TPopup>(popup), method] {
        if (TPopup* target = self.Get()) (target->*method)();
    });
}

// The cost of the character's next level; none past its configured levels or without the manager.
const Data::CharacterLevelUpRequirementsConfigData* Requirement(const Data::CharacterData& character,
                                                                const char* owner);
// The gold of the next level, white when the coins reach it, else red.
void SetUpgradePrice(Components::UI::BorderedTextUIComponent* text, int gold, const char* owner);
// Every popup hides, then the lobby shows its store.
void OpenStore(const char* owner, const char* step);
// The open store scrolls to the screen of that product type.
void SnapStore(Store::StoreProductType type);

}  // namespace Tessaly::Swishvale::Characters::CharacterInfoPopupSupport
