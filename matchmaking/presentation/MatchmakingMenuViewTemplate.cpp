/*
 * Builds the tab's scene objects under a given root and puts that build function into the view's
 * TEMPLATE. The steps are placed through the factory, switched off, and handed to the view
 * component, which is added to the root last.
 */
#include "cards/presentation/CardSelectionMenuView.h"
#include "ui/mvc/MvcFactory.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "matchmaking/presentation/OpponentSearchBlacktopView.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"

// The matchmaking tab: the two search screens and the card selection, each filling the
// tab and hidden until the menu's controller shows its step.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;

void BuildMatchmakingMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    MatchmakingMenuView::SceneReferences references;
    references.NormalModeView = factory.PlaceView<OpponentSearchNormalModeView>(root);
    references.BlacktopView = factory.PlaceView<OpponentSearchBlacktopView>(root);
    references.CardSelectionView = factory.PlaceView<Cards::CardSelectionMenuView>(root);
    // A step that came back null from PlaceView is skipped here and stays null in the references,
    // so the view's getter for it returns null too.
    for (SceneObject* step :
         {references.NormalModeView ? &references.NormalModeView->Object() : nullptr,
          references.BlacktopView ? &references.BlacktopView->Object() : nullptr,
          references.CardSelectionView ? &references.CardSelectionView->Object() : nullptr})
        if (step != nullptr) step->SetActive(false);
    root.AddBehaviour<MatchmakingMenuView>()->SetSceneReferences(references);
}

}  // namespace

// The build function is local to this source file, so other code reaches it only through the
// pointer stored here.
const Tessaly::Mvc::KViewTemplate MatchmakingMenuView::TEMPLATE{"MatchmakingMenuView",
                                                                &BuildMatchmakingMenuView};

}  // namespace Tessaly::Swishvale::Matchmaking
