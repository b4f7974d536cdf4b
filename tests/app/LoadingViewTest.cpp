/*
 * Tests the loading screen as a view that starts hidden, outlives scene loads and stays the single
 * instance. The fixture registers a scene that places the view, so loading the scene again
 * produces a second copy that has to give way to the first.
 */
#include <gtest/gtest.h>

#include "app/LoadingView.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::LoadingView;

namespace {

class LoadingViewTest : public ::testing::Test {
protected:
    LoadingViewTest() {
        engine.Scenes().Register("01-Init", [](Platform::Scene& scene) {
            Swishvale::Mvc::MvcFactory::Instance().PlaceView<LoadingView>(scene);
        });
        engine.Scenes().LoadImmediately("01-Init");
        view = LoadingView::Instance();
        content = view->Object().FindChild("Content");
    }

    Platform::Engine engine;
    LoadingView* view = nullptr;
    Platform::SceneObject* content = nullptr;
};

TEST_F(LoadingViewTest, ItStartsHiddenAndOneHideUndoesAnyNumberOfShows) {
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(view->IsLoadingActive());

    view->ShowLoading();
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_TRUE(view->IsLoadingActive());
    // Two shows against one hide: the view keeps an on/off state, not a count of callers.
    view->ShowLoading();
    view->HideLoading();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(view->IsLoadingActive());
}

TEST_F(LoadingViewTest, ItSurvivesSceneLoadsAndALaterCopyDestroysItself) {
    view->ShowLoading();
    // The builder registered by the fixture runs again and places a second view while the first is
    // showing.
    engine.Scenes().LoadImmediately("01-Init");
    engine.Tick(0.02f);
    EXPECT_EQ(LoadingView::Instance(), view);
    EXPECT_TRUE(view->IsLoadingActive()) << "the copy neither hid nor replaced it";
    // One persistent object means that the copy is gone, not merely inactive.
    EXPECT_EQ(engine.Scenes().PersistentObjects().size(), 1u);
}

}  // namespace
