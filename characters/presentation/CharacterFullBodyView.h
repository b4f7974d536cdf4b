#pragma once

#include <string>

#include "characters/application/CharacterManagerEventArgs.h"
#include "common/CharacterPeriod.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Data {
struct CharacterPeriodConfigData;
struct PremiumCharacterData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Characters {

// One period of a premium character: the character by id (its live record is read from the
// character manager at every draw, since a reply updates it in place) and the period drawn.
class CharacterFullBodyModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterId;
    Common::CharacterPeriod Period = Common::CharacterPeriod::Rookie;

    // The character's live record; none without the manager or the record.
    const Data::PremiumCharacterData* PremiumCharacterData() const;
    // The period's entry in the character's configuration; none when it lists no such period.
    const Data::CharacterPeriodConfigData* PeriodConfigData() const;
};

// The full-body card of one period: the large picture on the period's card, the period's name
// and its level range, and whether the period is behind the character (owned), its current one
// (not owned, with the glow; owned with the glow once maxed) or ahead (locked).
class CharacterFullBodyView : public Tessaly::Mvc::KView<CharacterFullBodyModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterFullBodyView"
    static constexpr const char* CHECK_MARK_SPRITE = "Image_CheckMark_Green_S";

    struct SceneReferences {
        Components::UI::ScalableIconTextUIComponent* TxtOwnedPeriod = nullptr;
        Components::UI::BorderedTextUIComponent* TxtNotOwnedPeriod = nullptr;
        Components::UI::BorderedTextUIComponent* TxtLevel = nullptr;
        Platform::Image* ImgBackground = nullptr;
        Platform::Image* ImgFrame = nullptr;
        Platform::Image* ImgCharacter = nullptr;
        Platform::SceneObject* GoOwnedContainer = nullptr;
        Platform::SceneObject* GoNotOwnedContainer = nullptr;
        Platform::SceneObject* GoLockedContainer = nullptr;
        Platform::SceneObject* GoGlow = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void SetImages();
    void SetTexts();
    void SetState();

protected:
    void OnShow() override;
    void OnRefresh() override { SetState(); }
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

// Redraws the period's state after every level-up, whichever character it names.
class CharacterFullBodyController
    : public Tessaly::Mvc::KController<CharacterFullBodyModel, CharacterFullBodyView> {
public:
    void OnLevelUpCharacterSucceeded(Core::KEventSender sender,
                                     const Application::Managers::CharacterLeveledUpEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
