#pragma once

#include <string>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data {

// The kind of a menu-state entry; the discriminator "StateType" in the file.
enum class MenuStateType : int { Unlock = 0, New = 1 };
TESSALY_ENUM_NAMES(MenuStateType, Unlock, New)

// The ids of the menu-state entries.
struct MenuStateId {
    static constexpr const char* SeasonPassButton = "SeasonPassButton";
    static constexpr const char* BlacktopButton = "BlacktopButton";
    static constexpr const char* DezaZevorButton = "DezaZevorButton";
    static constexpr const char* CardBurnButton = "CardBurnButton";
    static constexpr const char* CardsMenu = "CardsMenu";
    static constexpr const char* CharactersMenu = "CharactersMenu";
};

// One marker of a menu; each entry is actually an unlock or a new entry. Whoever creates an
// entry sets StateType.
struct MenuStateInfoData {
    virtual ~MenuStateInfoData() = default;
    std::string Id;
    MenuStateType StateType = MenuStateType::Unlock;
    TESSALY_JSON_FIELDS(Id, StateType)
};

struct MenuStateUnlockInfoData : MenuStateInfoData {
    // The button's unlock animation has been played.
    bool DidUnlockAnimationPlay = false;
    TESSALY_JSON_FIELDS_WITH_BASE(MenuStateInfoData, DidUnlockAnimationPlay)
};

struct MenuStateNewInfoData : MenuStateInfoData {
    // The menu's "new" badge is to be shown.
    bool AllowShowNewIndicator = false;
    TESSALY_JSON_FIELDS_WITH_BASE(MenuStateInfoData, AllowShowNewIndicator)
};

}  // namespace Tessaly::Swishvale::Data
