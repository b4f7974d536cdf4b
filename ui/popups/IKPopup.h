#pragma once

#include <memory>

#include "framework/core/IKBehaviour.h"
#include "ui/popups/KPopupConfigData.h"

namespace Tessaly::Platform {
class Transform;
}

namespace Tessaly::UI {

// What the popup manager sees of a popup: the view interface (name, data, show, refresh,
// hide, show and hide events) plus the request it was last shown with and its transform.
// Derives virtually from IKBehaviour<>, as every interface over a view must, so a popup has
// one set of view events whichever interface it is reached through.
class IKPopup : public virtual Core::Behaviours::IKBehaviour<> {
public:
    // The request with which the popup was last shown; nothing before its first show.
    virtual const std::shared_ptr<KPopupConfigData>& PopupConfigData() const = 0;
    virtual void SetPopupConfigData(std::shared_ptr<KPopupConfigData> configData) = 0;
    // The transform of the popup's scene object (its place among its siblings is its
    // drawing order).
    virtual Platform::Transform& Transform() = 0;
};

}  // namespace Tessaly::UI
