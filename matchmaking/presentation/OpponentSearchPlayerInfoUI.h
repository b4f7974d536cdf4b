#pragma once

#include <string>

#include "framework/core/KBehaviour.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Platform {
class Image;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Matchmaking {

// One player's panel of a search screen: name, level, win streak, the three success rates and
// the character card (period background, frame in the rarity colour, picture, name). The view
// writes it; its own hooks do nothing.
class OpponentSearchPlayerInfoUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct SceneReferences {
        BorderedText* TxtName = nullptr;
        Platform::Text* TxtCharacterName = nullptr;
        BorderedText* TxtLevel = nullptr;
        BorderedText* TxtWinStreak = nullptr;
        Platform::Text* TxtPoints1 = nullptr;
        Platform::Text* TxtPoints2 = nullptr;
        Platform::Text* TxtPoints3 = nullptr;
        Platform::Image* ImgCharacterBg = nullptr;
        Platform::Image* ImgCharacterFrame = nullptr;
        Platform::Image* ImgCharacter = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void SetName(const std::string& avatarName);
    void SetLevel(int level);
    void SetWinStreak(int winStreak);
    // Picture, period card, rarity tint and the upper-case name; nothing without a character.
    void SetCharacter(const Data::CharacterData* characterData);
    // Each rate to the nearest whole percent: 66.6 shows "67%".
    void SetPoints(float pts1, float pts2, float pts3);

    // "{0:0}%": halves away from zero, as the shown format rounds.
    static std::string FormatPoints(float percentage);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Matchmaking
