#pragma once

namespace Tessaly::Swishvale::Backend {

// The loading screen: the progress bar and the player-id text.
class IPlayFabLoadingView {
public:
    virtual ~IPlayFabLoadingView() = default;
    // Progress from 0 to 1.
    virtual void SetLoadingProcessInfo(float progress) = 0;
    // Shows "ID: " and the stored PlayFab id, or hides the text when none is stored.
    virtual void InitPlayFabIdText() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
