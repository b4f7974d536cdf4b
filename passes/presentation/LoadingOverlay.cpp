/*
 * Forwards a show or hide to the loading view, looked up afresh on each call, and reports it
 * missing under the caller's owner and step names when there is none.
 */
#include "passes/presentation/LoadingOverlay.h"

#include "app/LoadingView.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Passes::LoadingOverlay {

void Show(const char* owner, const char* step) {
    if (App::LoadingView* view = App::LoadingView::Instance())
        view->ShowLoading();
    else
        Core::Missing(owner, step, "LoadingView");
}

void Hide(const char* owner, const char* step) {
    if (App::LoadingView* view = App::LoadingView::Instance())
        view->HideLoading();
    else
        Core::Missing(owner, step, "LoadingView");
}

}  // namespace Tessaly::Swishvale::Passes::LoadingOverlay
