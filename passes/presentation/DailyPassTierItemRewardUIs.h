#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/DailyPassTierRewardUIData.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

// The three reward widgets a tier's reward widget makes from their templates.
namespace Tessaly::Swishvale::Passes {

// Gems or coins: the store pack picture for the amount and the amount.
class DailyPassTierGemRewardUI
    : public Tessaly::Core::Behaviours::KBehaviour<Data::DailyPassTierGemRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyPassTierGemRewardUI"
    void SetSceneReferences(Platform::Image* icon, Platform::Text* amount) {
        _imgIcon = icon;
        _txtAmount = amount;
    }
    Platform::Text* TxtAmount() const { return _txtAmount; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    Platform::Image* _imgIcon = nullptr;
    Platform::Text* _txtAmount = nullptr;
};

class DailyPassTierGoldRewardUI
    : public Tessaly::Core::Behaviours::KBehaviour<Data::DailyPassTierGoldRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyPassTierGoldRewardUI"
    void SetSceneReferences(Platform::Image* icon, Platform::Text* amount) {
        _imgIcon = icon;
        _txtAmount = amount;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    Platform::Image* _imgIcon = nullptr;
    Platform::Text* _txtAmount = nullptr;
};

// A box: its small picture, "NAME BOX", the rarity's background and banner, the rarity's
// label (none for Special) and the information button, which opens "BoxPurchaseInfoPopup"
// without the purchase.
class DailyPassTierBoxRewardUI
    : public Tessaly::Core::Behaviours::KBehaviour<Data::DailyPassTierBoxRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyPassTierBoxRewardUI"
    static constexpr const char* BTN_INFO = "Btn_BoxInfo";
    static constexpr const char* BOX_INFO_POPUP = "BoxPurchaseInfoPopup";

    struct SceneReferences {
        Platform::Image* ImgIcon = nullptr;
        Platform::Text* TxtName = nullptr;
        Platform::Image* ImgBackground = nullptr;
        Platform::Image* ImgBanner = nullptr;
        // Common, Rare, Epic, Legendary.
        Platform::SceneObject* RarityLabels[4] = {nullptr, nullptr, nullptr, nullptr};
        UI::Controls::KButton* BtnInfo = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnInfoClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Passes
