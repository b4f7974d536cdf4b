#pragma once

#include <string>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityModel;

// The scene references every leaderboard row has, whoever places it (the recycled list's row,
// the pinned row of the player outside the list), and the one way they are drawn.
struct LeaderboardEntityReferences {
    using BorderedText = Components::UI::BorderedTextUIComponent;
    Platform::Weak<BorderedText> TxtPlacement;
    Platform::Weak<BorderedText> TxtName;
    Platform::Weak<BorderedText> TxtRewardAmount;
    Platform::Weak<BorderedText> TxtCrownAmount;
    Platform::Weak<BorderedText> TxtRingAmount;
    Platform::Weak<BorderedText> TxtKingsCupAmount;
    Platform::Weak<BorderedText> TxtGOATBallAmount;
    Platform::Weak<Platform::SceneObject> GoCrownContainer;
    Platform::Weak<Platform::SceneObject> GoRingContainer;
    Platform::Weak<Platform::SceneObject> GoKingsCupContainer;
    Platform::Weak<Platform::SceneObject> GoGOATContainer;
    Platform::Weak<Platform::Image> ImgPlacementBg;
    Platform::Weak<Platform::Image> ImgFrame;
    Platform::Weak<Platform::Image> ImgBg;
    Platform::Weak<Platform::Image> ImgAvatar;
    Platform::Weak<Platform::SceneObject> GoSeparator;
    // The statistic icon of each kind, in the kinds' order.
    Platform::Weak<Platform::Image> ImgStat[4];
};

class LeaderboardEntityDrawing {
public:
    static constexpr const char* THIS_PLAYER_FRAME_HEX_COLOR = "#CD4300";
    static constexpr const char* THIS_PLAYER_BACKGROUND_HEX_COLOR = "#F7AF0E";
    static constexpr const char* NAME_PREFIX = "Player_";
    static constexpr int NAME_ID_LENGTH = 5;
    // The own Ring row without rings shows this for placement, reward and rings.
    static constexpr const char* NO_RINGS = "-";

    LeaderboardEntityDrawing() = delete;

    // The logged-in player's row (ordinal comparison of the ids).
    static bool IsThisPlayer(const LeaderboardEntityModel& model);
    // The name shown: the row's, else "Player_" and the first five characters of its id.
    static std::string DisplayName(const LeaderboardEntityModel& model);
    // The character's name for the avatar: the default character's when the id names none.
    static std::string AvatarCharacterName(const std::string& characterId);

    // `unrankedRingDash`: the own Ring row without rings reads "-" and has no medal; the
    // animated rows of the match end always show their values.
    static void Init(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model,
                     bool unrankedRingDash = true);
    static void InitTexts(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model,
                          bool unrankedRingDash = true);
    static void InitContainers(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model);
    static void InitImages(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model,
                           bool unrankedRingDash = true);
    // The placement, the reward and the medal alone (a row that changed places).
    static void InitPlacement(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model);
    // The statistic text of the row's kind; none for a kind outside the four.
    static Components::UI::BorderedTextUIComponent* StatText(const LeaderboardEntityReferences& r,
                                                             const LeaderboardEntityModel& model);
    static void InitSeparator(const LeaderboardEntityReferences& r, const LeaderboardEntityModel& model);
};

}  // namespace Tessaly::Swishvale::Events
