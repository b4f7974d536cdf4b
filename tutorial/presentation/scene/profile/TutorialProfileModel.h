#pragma once

#include <string>
#include <vector>

#include "common/PlayerProfileData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Tutorial {

// What the profile step opens with: the player's stored profile (its name fills the name
// field). The two lists are the opener's to fill; the screen takes the avatars from the
// profile manager.
class TutorialProfileModel : public Tessaly::Mvc::KModel {
public:
    Data::PlayerProfileData PlayerProfileData;
    std::vector<std::string> PlayerProfileAvatarIdList;
    std::vector<std::string> PlayerProfileBallIdList;
};

}  // namespace Tessaly::Swishvale::Tutorial
