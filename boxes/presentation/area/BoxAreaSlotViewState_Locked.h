/*
 * Declares the view of a level-locked slot, whose one changing part is the required-level label.
 */
#pragma once

#include <memory>

#include "boxes/application/data/BoxData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Lobby {

struct BoxAreaSlotViewState_LockedData : Core::Behaviours::KBehaviourData {
    std::shared_ptr<Data::TimedBoxData> TimedBoxData;
};

// The last slot below the level that opens it: a padlock over the required level.
class BoxAreaSlotViewState_Locked : public Core::Behaviours::KBehaviour<BoxAreaSlotViewState_LockedData> {
public:
    void SetSceneReferences(Components::UI::BorderedTextUIComponent* txtRequiredLevel);
    Components::UI::BorderedTextUIComponent* TxtRequiredLevel() const { return _txtRequiredLevel.Get(); }

protected:
    void OnShow() override;
    // Refreshing repeats the show step, so the label is read again from the box manager.
    void OnRefresh() override { OnShow(); }
    void OnHide() override {}

private:
    // Weak, since the label belongs to the scene; TxtRequiredLevel gives null once it is gone.
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtRequiredLevel;
};

}  // namespace Tessaly::Swishvale::Lobby
