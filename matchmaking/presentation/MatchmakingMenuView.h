/*
 * Lets the menu's controller reach the three step views as plain pointers, without searching the
 * scene. The references start null; the template's build function sets them together through
 * SetSceneReferences, and the getters return what was stored, null included. The view neither
 * creates nor destroys the screens it points to.
 */
#pragma once

#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Cards {
class CardSelectionMenuView;
}

namespace Tessaly::Swishvale::Matchmaking {

class OpponentSearchNormalModeView;
class OpponentSearchBlacktopView;

// The lobby's matchmaking tab: it holds the two search screens and the card selection; its
// controller shows one of them. Its own hooks do nothing.
class MatchmakingMenuView : public Tessaly::Mvc::KView<MatchmakingMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "MatchmakingMenuView"

    struct SceneReferences {
        Matchmaking::OpponentSearchNormalModeView* NormalModeView = nullptr;
        Matchmaking::OpponentSearchBlacktopView* BlacktopView = nullptr;
        Cards::CardSelectionMenuView* CardSelectionView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    // This getter has the same name as the view type, so the type is written with its namespace
    // throughout the class; unqualified, the name would mean the member function.
    Matchmaking::OpponentSearchNormalModeView* OpponentSearchNormalModeView() const {
        return _references.NormalModeView;
    }
    Matchmaking::OpponentSearchBlacktopView* OpponentSearchBlacktopView() const {
        return _references.BlacktopView;
    }
    Cards::CardSelectionMenuView* CardSelectionMenuView() const { return _references.CardSelectionView; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Matchmaking
