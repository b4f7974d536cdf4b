/*
 * Creates the login test scene's objects in code: first the root objects for the app controller,
 * the services and the camera, then a canvas with three button columns and three hidden popups.
 * One TestLoginManager stands behind the screen. It is made before the columns, because their
 * buttons are bound to its methods, and it gets its pointers to the status lines and popups last,
 * once they exist. Clicks go through weak handles, so a button whose target is gone does nothing.
 */
#include "debug/login/TestLoginScene.h"

#include <functional>
#include <string>

#include "app/AppConfig.h"
#include "app/ServiceContainer.h"
#include "debug/login/TestLoginAppController.h"
#include "debug/login/TestLoginManager.h"
#include "debug/login/TestLoginPopups.h"
#include "framework/core/CameraBehaviour.h"
#include "framework/core/KMono.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "ui/assets/ResourceService.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Debug {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// The columns are placed 630 apart, so a width of 600 leaves a gap of 30 between neighbours.
constexpr float COLUMN_WIDTH = 600.0f;
constexpr float COLUMN_HEIGHT = 900.0f;
constexpr Vec2 BUTTON{520.0f, 84.0f};
// Counted from one button's position to the next: 104 less the button height of 84 leaves 20
// between two buttons.
constexpr float BUTTON_STEP = 104.0f;

// Binds a button to a manager method through a member pointer, so one helper serves both the
// columns and the data choice popup. The listener holds a weak handle and asks it again on each
// click; a raw pointer here would dangle if the manager were destroyed before the button.
void Wire(UI::Controls::KButton* button, TestLoginManager* manager, void (TestLoginManager::*operation)()) {
    const Platform::Weak<TestLoginManager> target(manager);
    button->AddOnClickListener([target, operation] {
        if (TestLoginManager* m = target.Get()) (m->*operation)();
    });
}

// One row of a column: name becomes the button object's name, label the text drawn on it, and call
// the manager method a click runs. The strings are held as plain pointers, so they must outlive
// the Column call; the literals passed below do.
struct Operation {
    const char* name;
    const char* label;
    void (TestLoginManager::*call)();
};

// One column: its heading, its status line (two lines tall), and a button per operation.
Platform::Text* Column(SceneObject& canvas, const char* name, float x, const char* heading,
                       std::initializer_list<Operation> operations, TestLoginManager* manager) {
    SceneObject& column = Screen::Box(canvas, {.name = name,
                                               .position = {x, -40.0f},
                                               .size = {COLUMN_WIDTH, COLUMN_HEIGHT},
                                               .color = Palette::PANEL})
                              ->Object();
    Screen::Bordered(column, {.name = "TxtHeading",
                              .position = {0.0f, 390.0f},
                              .size = {560.0f, 70.0f},
                              .text = heading,
                              .fontSize = 52.0f,
                              .color = Palette::ORANGE});
    // The object's name is put together from the column's: "Apple" gives "TxtAppleStatus", the
    // same name as the field in SceneReferences that receives the label.
    SceneObject& statusBox = Screen::Box(column, {.name = std::string("Txt") + name + "Status",
                                                  .position = {0.0f, 265.0f},
                                                  .size = {560.0f, 150.0f},
                                                  .color = Palette::NIGHT})
                                 ->Object();
    Platform::Text* status =
        Screen::Label(statusBox, {.name = "Text", .fontSize = 28.0f, .color = Palette::MIST});
    // A progress or error message can be wider than the 560 of the box, so it wraps onto a further
    // line.
    status->SetWordWrap(true);
    // Buttons run downwards from 120 in steps of 104. The longest column has six, so its last one
    // sits at 120 - 5 * 104 = -400 and reaches down to -442, just within the column's half height
    // of 450. A seventh would need a taller column or a smaller step.
    float y = 120.0f;
    for (const Operation& operation : operations) {
        UI::Controls::KButton* button = Screen::Button(column, {.name = operation.name,
                                                                .position = {0.0f, y},
                                                                .size = BUTTON,
                                                                .text = operation.label,
                                                                .textColor = Palette::NIGHT});
        Wire(button, manager, operation.call);
        y -= BUTTON_STEP;
    }
    // The caller keeps this label in the scene references; the manager writes to it through them
    // when one of this column's buttons is pressed.
    return status;
}

// Builds one popup and returns its behaviour. TPanel must derive from TestLoginPanel, whose Show
// and Hide switch the object the behaviour sits on.
template <typename TPanel>
TPanel* Panel(SceneObject& canvas, const char* name, const char* text, Platform::Color color) {
    SceneObject& root = Screen::Fill(canvas, name);
    Screen::Cover(root, {.name = "ImgDimming"});
    SceneObject& box =
        Screen::Box(root, {.name = "Panel", .size = {900.0f, 420.0f}, .color = color})->Object();
    Screen::Bordered(box, {.name = "TxtTitle",
                           .position = {0.0f, 110.0f},
                           .size = {820.0f, 90.0f},
                           .text = text,
                           .fontSize = 56.0f});
    // The behaviour goes on the root and not on the inner box, so that Hide takes the dimming away
    // together with the box.
    auto* panel = root.AddBehaviour<TPanel>();
    // Popups start hidden; the manager shows one when a step calls for it.
    root.SetActive(false);
    return panel;
}

void CloseButton(TestLoginPanel& panel) {
    // The box is found by the name that Panel() gave it, so the two strings must change together.
    SceneObject& box = *panel.Object().FindChild("Panel");
    UI::Controls::KButton* close = Screen::Button(box, {.name = "BtnClose",
                                                        .position = {0.0f, -110.0f},
                                                        .size = {300.0f, 100.0f},
                                                        .color = Palette::MIST,
                                                        .text = "CLOSE",
                                                        .textColor = Palette::NIGHT});
    // The handle is to the base type, which is enough for Hide and lets one function serve
    // differing popups. Closing goes straight to the panel and does not tell the manager.
    const Platform::Weak<TestLoginPanel> target(&panel);
    close->AddOnClickListener([target] {
        if (TestLoginPanel* p = target.Get()) p->Hide();
    });
}

void BuildScreen(Platform::Scene& scene) {
    SceneObject& canvas = *scene.CreateObject("TestLoginCanvas");
    Screen::Canvas(canvas, "Default", 0);
    Screen::Cover(canvas, {.name = "ImgBackground", .color = Palette::NIGHT, .blocking = false});
    Screen::Bordered(canvas, {.name = "TxtTitle",
                              .position = {0.0f, 490.0f},
                              .size = {1200.0f, 80.0f},
                              .text = "LOGIN TEST",
                              .fontSize = 60.0f});

    // The manager has to exist before the first Column call, which binds its buttons to this
    // pointer.
    auto* manager = canvas.CreateChild("TestLoginManager")->AddBehaviour<TestLoginManager>();
    using M = TestLoginManager;
    TestLoginManager::SceneReferences r;
    r.TxtPlayFabStatus = Column(canvas, "PlayFab", -630.0f, "PLAYFAB",
                                {{"PlayFab_Login", "GUEST LOGIN", &M::PlayFab_Login}}, manager);
    r.TxtFacebookStatus = Column(
        canvas, "Facebook", 0.0f, "FACEBOOK",
        {{"PlatformFacebook_Init", "INIT", &M::PlatformFacebook_Init},
         {"PlatformFacebook_LoginWithPlatform", "SIGN IN", &M::PlatformFacebook_LoginWithPlatform},
         {"PlatformFacebook_LoginWithPlayFab", "LOGIN WITH PLAYFAB", &M::PlatformFacebook_LoginWithPlayFab},
         {"PlatformFacebook_LinkAccount", "LINK", &M::PlatformFacebook_LinkAccount},
         {"PlatformFacebook_ForceLinkAccount", "FORCE LINK", &M::PlatformFacebook_ForceLinkAccount},
         {"UserAction_LinkAccount_Facebook", "LINKING FLOW", &M::UserAction_LinkAccount_Facebook}},
        manager);
    // This column has five buttons against Facebook's six: the linking flow has a Facebook method
    // only.
    r.TxtAppleStatus =
        Column(canvas, "Apple", 630.0f, "APPLE",
               {{"PlatformApple_Init", "INIT", &M::PlatformApple_Init},
                {"PlatformApple_LoginWithPlatform", "SIGN IN", &M::PlatformApple_LoginWithPlatform},
                {"PlatformApple_LoginWithPlayFab", "LOGIN WITH PLAYFAB", &M::PlatformApple_LoginWithPlayFab},
                {"PlatformApple_LinkAccount", "LINK", &M::PlatformApple_LinkAccount},
                {"PlatformApple_ForceLinkAccount", "FORCE LINK", &M::PlatformApple_ForceLinkAccount}},
               manager);

    r.LoginCompletePopup =
        Panel<TestLoginCompletePopup>(canvas, "TestLoginCompletePopup", "LOGIN COMPLETE", Palette::GREEN);
    CloseButton(*r.LoginCompletePopup);
    r.LoginFailPopup =
        Panel<TestLoginFailPopup>(canvas, "TestLoginFailPopup", "LOGIN FAILED", Palette::ALERT);
    CloseButton(*r.LoginFailPopup);
    // This popup gets no close button. Its two choices call the manager and do not hide the panel
    // themselves, so closing it is left to the manager.
    r.SelectDataResourcePopup = Panel<TestSelectDataResourcePopup>(canvas, "TestSelectDataResourcePopup",
                                                                   "WHICH DATA TO KEEP?", Palette::PANEL);
    SceneObject& select = *r.SelectDataResourcePopup->Object().FindChild("Panel");
    Wire(Screen::Button(select, {.name = "UserAction_SelectDataResource_Local",
                                 .position = {-200.0f, -110.0f},
                                 .size = {340.0f, 100.0f},
                                 .text = "THIS DEVICE",
                                 .textColor = Palette::NIGHT}),
         manager, &M::UserAction_SelectDataResource_Local);
    Wire(Screen::Button(select, {.name = "UserAction_SelectDataResource_Cloud",
                                 .position = {200.0f, -110.0f},
                                 .size = {340.0f, 100.0f},
                                 .text = "CLOUD",
                                 .textColor = Palette::NIGHT}),
         manager, &M::UserAction_SelectDataResource_Cloud);
    // The three pointers have different types, so the list names the base type; a plain braced
    // list would give the compiler no common type to deduce.
    for (TestLoginPanel* panel : std::initializer_list<TestLoginPanel*>{
             r.LoginCompletePopup, r.LoginFailPopup, r.SelectDataResourcePopup})
        panel->SetLoginManager(manager);
    // Handed over as a copy, so it must come after the last field is filled in. The buttons were
    // wired earlier, but they read the references only when clicked.
    manager->SetSceneReferences(r);
}

}  // namespace

void TestLoginScene::Build(Platform::Scene& scene) {
    // The routine host and the one event system, as the init scene places them.
    scene.CreateObject("KMono")->AddBehaviour<Core::KMono>();
    scene.CreateObject("EventSystem")->AddBehaviour<Platform::EventSystem>();

    auto* controller = scene.CreateObject("TestLoginAppController")->AddBehaviour<TestLoginAppController>();
    controller->SetAppConfig(App::AppConfig::Load());
    // The three scene services become children of the container's object and are passed to it
    // explicitly below.
    SceneObject* services = scene.CreateObject("ServiceContainer");
    auto* container = services->AddBehaviour<App::ServiceContainer>();
    auto* resource =
        services->CreateChild("ResourceService")->AddBehaviour<Infrastructure::Services::ResourceService>();
    auto* timer =
        services->CreateChild("TimerService")->AddBehaviour<Infrastructure::Services::TimerService>();
    auto* audio =
        services->CreateChild("AudioService")->AddBehaviour<Infrastructure::Services::AudioService>();
    // The audio service has its content before the container is given the service.
    audio->SetContent(Infrastructure::Services::AudioContent::Create());
    container->SetSceneServices(resource, timer, audio);

    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddBehaviour<Platform::Camera>();
    camera->AddBehaviour<Utils::CameraBehaviour>();

    // The screen comes last, after the controller and the services its manager relies on have been
    // created.
    BuildScreen(scene);
}

}  // namespace Tessaly::Swishvale::Debug
