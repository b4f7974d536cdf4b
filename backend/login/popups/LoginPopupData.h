#pragma once

#include "backend/login/PlayFabLoginPlatformId.h"
#include "ui/popups/KPopupData.h"

// The data records of the three login popups.
namespace Tessaly::Swishvale::Backend {

struct LoginPopupData : Tessaly::UI::KPopupData {};

// The platform of the attempt that failed; Try again starts a new one on it.
struct LoginFailPopupData : Tessaly::UI::KPopupData {
    PlayFabLoginPlatformId LoginPlatformId = PlayFabLoginPlatformId::Facebook;
};

struct LoginSelectAccountPopupData : Tessaly::UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Backend
