/*
 * Checks that the framework's base classes pass each public life cycle call on to the protected
 * hook of the same name. Probe classes derive from the bases and append every hook's name to a
 * journal. RunSteps or a loop in the test calls steps by name, and Hooks turns the same list of
 * names into the expected journal, so order, repeats and strays are all compared at once. Layers
 * and the app controller have fewer hooks and write out their expected journals by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/KAppController.h"
#include "framework/core/KLayer.h"
#include "framework/core/KLayerFactory.h"
#include "framework/core/KManager.h"
#include "framework/core/KManagerBehaviour.h"
#include "framework/core/KModule.h"
#include "framework/core/KService.h"
#include "framework/core/KServiceBehaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using namespace Tessaly::Core;

namespace {

using Journal = std::vector<std::string>;

// Records every hook; each kind of base gets one, so a mixed-up forwarding shows at once.
class ProbeService : public Services::KService {
public:
    Journal journal;

protected:
    void OnBuild() override { journal.push_back("OnBuild"); }
    void OnBegin() override { journal.push_back("OnBegin"); }
    void OnReBegin() override { journal.push_back("OnReBegin"); }
    void OnEnd() override { journal.push_back("OnEnd"); }
};

// Kept apart from the plain probe because this kind is created through AddBehaviour on a scene
// object, not as a local variable.
class ProbeServiceBehaviour : public Services::KServiceBehaviour {
public:
    Journal journal;

protected:
    void OnBuild() override { journal.push_back("OnBuild"); }
    void OnBegin() override { journal.push_back("OnBegin"); }
    void OnReBegin() override { journal.push_back("OnReBegin"); }
    void OnEnd() override { journal.push_back("OnEnd"); }
};

template <typename TBase>
class ProbeManagerOf : public TBase {
public:
    Journal journal;
    std::vector<int> lists;  // what a real manager would create in OnBuild

protected:
    void OnBuild() override {
        journal.push_back("OnBuild");
        // Clearing here is what makes a second Build start over. Without it, entries added after
        // the first Build would survive.
        lists.clear();
    }
    void OnBegin() override { journal.push_back("OnBegin"); }
    void OnReBegin() override { journal.push_back("OnReBegin"); }
    void OnRegister() override { journal.push_back("OnRegister"); }
    void OnUnRegister() override { journal.push_back("OnUnRegister"); }
    void OnEnd() override { journal.push_back("OnEnd"); }
};

using ProbeManager = ProbeManagerOf<Managers::KManager>;
using ProbeManagerBehaviour = ProbeManagerOf<Managers::KManagerBehaviour>;
using ProbeModule = ProbeManagerOf<Modules::KModule>;

class EmptyManager : public Managers::KManager {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};

class ProbeLayer : public Layers::KLayer {
public:
    Journal journal;

protected:
    void OnInit() override { journal.push_back("OnInit"); }
    void OnDeInit() override { journal.push_back("OnDeInit"); }
};

// The default of 1 differs from the 3 used in the test, so a controller that ignored the given
// configuration would show up as "OnInit:1".
struct ProbeAppConfig : App::KAppConfig {
    int environment = 1;
};

class ProbeAppController : public App::KAppController<ProbeAppConfig> {
public:
    Journal journal;

protected:
    // The configuration is read when the hook runs, so it has to be set before Init is called.
    void OnInit() override { journal.push_back("OnInit:" + std::to_string(AppConfig().environment)); }
};

// Drives any of the six-step kinds through the owner's interface and the given steps.
template <typename TInterface>
void RunSteps(TInterface& target, const std::vector<std::string>& steps) {
    // Calls follow the list, repeats included. An unknown name calls nothing but still gets an
    // entry from Hooks, so a typing error fails the comparison. All six calls are compiled
    // whatever the list holds, so the target type needs all six methods.
    for (const std::string& step : steps) {
        if (step == "Build") target.Build();
        if (step == "Begin") target.Begin();
        if (step == "ReBegin") target.ReBegin();
        if (step == "Register") target.Register();
        if (step == "UnRegister") target.UnRegister();
        if (step == "End") target.End();
    }
}

// Relies on each hook being named after its step, "Build" giving "OnBuild". A hook named otherwise
// would need its own mapping.
Journal Hooks(const std::vector<std::string>& steps) {
    Journal hooks;
    for (const std::string& step : steps) hooks.push_back("On" + step);
    return hooks;
}

// Every step once in the owners' order, then a few repeated and out of order: the bases
// keep no state, so each call runs its own hook and nothing else.
const std::vector<std::string> SIX_STEPS = {"Build", "Begin",      "Register", "ReBegin", "UnRegister",
                                            "End",   "Build",      "Build",    "End",     "Register",
                                            "Begin", "UnRegister", "ReBegin"};

}  // namespace

TEST(LifeCycleTest, EachManagerAndModuleStepRunsExactlyItsOwnHook) {
    // Declared first so that it exists before the scene object is created and is destroyed after
    // the local probes.
    Platform::Engine engine;
    ProbeManager manager;
    ProbeModule module;
    ProbeManagerBehaviour* sceneManager =
        Platform::SceneObject::Create("Managers")->AddBehaviour<ProbeManagerBehaviour>();

    // The interface is named explicitly because deduction would pick the probe's own type, and the
    // calls would no longer go through what an owner sees.
    RunSteps<Managers::IKManager>(manager, SIX_STEPS);
    RunSteps<Modules::IKModule>(module, SIX_STEPS);
    RunSteps<Managers::IKManager>(*sceneManager, SIX_STEPS);

    EXPECT_EQ(manager.journal, Hooks(SIX_STEPS));
    EXPECT_EQ(module.journal, Hooks(SIX_STEPS));
    EXPECT_EQ(sceneManager->journal, Hooks(SIX_STEPS));
}

TEST(LifeCycleTest, EachServiceStepRunsExactlyItsOwnHook) {
    Platform::Engine engine;
    const std::vector<std::string> steps = {"Build", "Begin", "ReBegin", "End", "Begin", "Begin", "Build"};
    ProbeService service;
    ProbeServiceBehaviour* sceneService =
        Platform::SceneObject::Create("Services")->AddBehaviour<ProbeServiceBehaviour>();

    // The casts give both pointers one common type, which the braced list needs.
    for (Services::IKService* target :
         {static_cast<Services::IKService*>(&service), static_cast<Services::IKService*>(sceneService)}) {
        // Spelled out for the four service steps, since RunSteps would also demand Register and
        // UnRegister from the target.
        for (const std::string& step : steps) {
            if (step == "Build") target->Build();
            if (step == "Begin") target->Begin();
            if (step == "ReBegin") target->ReBegin();
            if (step == "End") target->End();
        }
    }
    EXPECT_EQ(service.journal, Hooks(steps));
    EXPECT_EQ(sceneService->journal, Hooks(steps));
}

TEST(LifeCycleTest, BuildingTwiceStartsOverAndEmptyHooksDoNothing) {
    ProbeManager manager;
    manager.Build();
    // Stands for what a manager gathers between two builds. The journal is not cleared by OnBuild,
    // so it shows both calls.
    manager.lists = {1, 2, 3};
    manager.Build();
    EXPECT_TRUE(manager.lists.empty());
    EXPECT_EQ(manager.journal, (Journal{"OnBuild", "OnBuild"}));

    EmptyManager empty;
    RunSteps<Managers::IKManager>(empty, SIX_STEPS);  // nothing to see, nothing thrown
}

TEST(LifeCycleTest, LayersInitAndDeInitAndTheFactoryMakesANewLayerEachCall) {
    auto first = Layers::KLayerFactory::CreateLayer<ProbeLayer>();
    auto second = Layers::KLayerFactory::CreateLayer<ProbeLayer>();
    // These stop the test on a null layer, before anything is read through it.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both layers are alive at this point, so different addresses prove two separate objects.
    EXPECT_NE(first.get(), second.get());

    Layers::IKLayer& layer = *first;
    layer.Init();
    layer.DeInit();
    // A layer may be started again after DeInit, and its hook runs anew.
    layer.Init();
    EXPECT_EQ(first->journal, (Journal{"OnInit", "OnDeInit", "OnInit"}));
    // The second layer was never started; an entry here would mean the two share a journal.
    EXPECT_TRUE(second->journal.empty());
}

TEST(LifeCycleTest, AppControllerInitRunsItsHookWithTheConfigurationItWasGiven) {
    Platform::Engine engine;
    auto* controller = Platform::SceneObject::Create("AppController")->AddBehaviour<ProbeAppController>();
    // The empty braces fill the KAppConfig base part and the 3 goes to environment.
    controller->SetAppConfig(ProbeAppConfig{{}, 3});
    controller->Init();
    // Init has no guard against being called twice: the hook runs again with the same
    // configuration.
    controller->Init();
    EXPECT_EQ(controller->journal, (Journal{"OnInit:3", "OnInit:3"}));
}
