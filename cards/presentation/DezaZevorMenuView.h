#pragma once

#include "cards/presentation/DezaZevorMenuModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Swishvale::Cards {

class DezaZevorEntryView;
class DezaZevorGameplayView;

// The DezaZevor screen: the entry screen and the round board, one of them shown.
//
// The object is made from TEMPLATE ("DezaZevorMenuView").
class DezaZevorMenuView : public Tessaly::Mvc::KView<DezaZevorMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorMenuView"

    struct SceneReferences {
        Cards::DezaZevorEntryView* DezaZevorEntryView = nullptr;
        Cards::DezaZevorGameplayView* DezaZevorGameplayView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Cards::DezaZevorEntryView* DezaZevorEntryView() const { return _references.DezaZevorEntryView; }
    Cards::DezaZevorGameplayView* DezaZevorGameplayView() const { return _references.DezaZevorGameplayView; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
