#pragma once

#include <optional>

#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Backend {

// Why the backend turned a display name down.
enum class PlayFabUpdateTitleDisplayNameFailReason : int {
    AlreadyInUse = 0,
    ProfaneDisplayName = 1,
    Timeout = 2
};

// The reason a display-name error reports: profane (1234) and taken (1058) have their own;
// any other error, a refusal among them, reports nothing.
inline std::optional<PlayFabUpdateTitleDisplayNameFailReason> DisplayNameFailReason(
    const Platform::BackendError& error) {
    switch (error.Code()) {
        case Platform::BackendErrorCode::ProfaneDisplayName:
            return PlayFabUpdateTitleDisplayNameFailReason::ProfaneDisplayName;
        case Platform::BackendErrorCode::NameNotAvailable:
            return PlayFabUpdateTitleDisplayNameFailReason::AlreadyInUse;
        default:
            return std::nullopt;
    }
}

}  // namespace Tessaly::Swishvale::Backend
