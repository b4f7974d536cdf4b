#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/screens/IScreenPart.h"
#include "ui/screens/ScreenPlace.h"

namespace Tessaly::UI {

// The parts of the game's screens that belong to a feature above the screen's own. A part
// declares itself in its own .cpp, beside its class, with its place and its order there:
//
//     TESSALY_SCREEN_MENU(CardsMenuController, LobbyTabs, Lobby::LobbyMenu::Cards);
//     TESSALY_SCREEN_PART(TutorialArea, LobbyTutorialLayer, 0, &TutorialOverlayLayout::PlaceArea);
//
// A menu is a triplet: its view is placed hidden with the view's own TEMPLATE, and the
// screen's controller makes the menu's controller (with a new model of the controller's own
// type) as an IScreenMenu. Any other part is built by the function given and is driven by
// the screen's view as an IScreenPart. The screen's template places a place's parts with one
// call, `ScreenPartRegistry::Declared().PlaceAll({root, root}, ScreenPlace::LobbyTabs)`, by order,
// so the tree never depends on which library loaded first.
class ScreenPartRegistry {
public:
    struct Declaration;

    // One placed part: its declaration, its object, and for a part the view drives, the part.
    struct PlacedPart {
        const Declaration* Declared = nullptr;
        Platform::Weak<Platform::SceneObject> Object;
        Platform::Weak<IScreenPart> Part;
    };

    using Placer = PlacedPart (*)(const ScreenSite& site);
    // The menu's controller over the view placed for it (nullptr when none was placed).
    using MenuMaker = std::unique_ptr<IScreenMenu> (*)(Platform::SceneObject* placed);

    struct Declaration {
        std::string_view Part;  // the class as declared, for messages
        ScreenPlace Place = ScreenPlace::LobbyTabs;
        int Order = 0;
        Placer PlaceIn = nullptr;
        MenuMaker MakeMenu = nullptr;  // a menu's; nullptr for a part the view drives

        // A part the screen's view drives, built by `Build(site)` (which may give nullptr).
        template <typename TPart, auto Build>
        static Declaration Of(std::string_view part, ScreenPlace place, int order) {
            static_assert(std::is_base_of_v<IScreenPart, TPart>, "a declared part is an IScreenPart");
            return {part, place, order, [](const ScreenSite& site) -> PlacedPart {
                        TPart* placed = Build(site);
                        if (placed == nullptr) return {};
                        return {nullptr, Platform::Weak<Platform::SceneObject>(&placed->Object()),
                                Platform::Weak<IScreenPart>(placed)};
                    }};
        }

        // A menu whose controller is `TController`: its view placed hidden under the site's
        // parent with the view's own TEMPLATE.
        template <typename TController>
        static Declaration Menu(std::string_view part, ScreenPlace place, int order) {
            using TView = std::remove_pointer_t<decltype(std::declval<const TController&>().View())>;
            using TModel = typename std::remove_cvref_t<
                decltype(std::declval<const TController&>().Model())>::element_type;
            return {
                part, place, order,
                [](const ScreenSite& site) -> PlacedPart {
                    TView* view = Swishvale::Mvc::MvcFactory::Instance().PlaceView<TView>(site.Parent);
                    if (view == nullptr) return {};
                    view->Object().SetActive(false);
                    return {nullptr, Platform::Weak<Platform::SceneObject>(&view->Object()), {}};
                },
                [](Platform::SceneObject* placed) -> std::unique_ptr<IScreenMenu> {
                    const Swishvale::Mvc::MvcFactory& factory = Swishvale::Mvc::MvcFactory::Instance();
                    return std::make_unique<Triplet<TController>>(factory.CreateController<TController>(
                        factory.CreateModel<TModel>(), placed != nullptr ? placed->Get<TView>() : nullptr));
                }};
        }
    };

    // A menu's controller, driven through IScreenMenu.
    template <typename TController>
    class Triplet final : public IScreenMenu {
    public:
        explicit Triplet(std::unique_ptr<TController> controller) : _controller(std::move(controller)) {}
        void Show() override { _controller->Show(); }
        void Hide() override { _controller->Hide(); }
        void DeInit() override { _controller->DeInit(); }
        TController& Controller() const { return *_controller; }

    private:
        std::unique_ptr<TController> _controller;
    };

    // The game's declarations, filled by TESSALY_SCREEN_PART and TESSALY_SCREEN_MENU as each
    // library loads.
    static ScreenPartRegistry& Declared();

    // A second part at one place and order, or one class declared twice at one place, is a
    // programming error: std::logic_error "Screen part declared twice: <class> (<place> <order>)",
    // and the registry stays as it was.
    void Declare(const Declaration& declaration);

    // The declarations for `place`, by order.
    std::vector<const Declaration*> For(ScreenPlace place) const;

    // Places every part declared for `place` under the site's parent, in For's order; gives
    // them in that order (a part whose builder gave nothing with no object).
    std::vector<PlacedPart> PlaceAll(const ScreenSite& site, ScreenPlace place) const;

    // The placed part of that class among the container's children, or on the container
    // itself for a part built on it; nullptr when none was placed.
    template <typename TPart>
    static TPart* Placed(const Platform::SceneObject& container) {
        for (const auto& child : container.Children())
            if (TPart* part = child->Get<TPart>()) return part;
        return container.Get<TPart>();
    }

    // What the declaring macros leave in the part's file: its declaration, made as the
    // library loads.
    struct Registrar {
        explicit Registrar(const Declaration& declaration) { Declared().Declare(declaration); }
    };

private:
    std::vector<Declaration> _declarations;
};

}  // namespace Tessaly::UI

// Declares `Part` (its class, unqualified, written in its own namespace), built by `Build`
// (a `Part* (const UI::ScreenSite&)`), at `Place` (a UI::ScreenPlace name) with
// the order `Order` (a number or an enum value) among that place's parts.
#define TESSALY_SCREEN_PART(Part, Place, Order, Build)                                             \
    static const ::Tessaly::UI::ScreenPartRegistry::Registrar TessalyScreenPart_##Part##_##Place { \
        ::Tessaly::UI::ScreenPartRegistry::Declaration::Of<Part, Build>(                           \
            #Part, ::Tessaly::UI::ScreenPlace::Place, static_cast<int>(Order))                     \
    }

// Declares the menu whose controller is `Controller` (unqualified, in its own namespace) at
// `Place` with the order `Order`.
#define TESSALY_SCREEN_MENU(Controller, Place, Order)                                                    \
    static const ::Tessaly::UI::ScreenPartRegistry::Registrar TessalyScreenMenu_##Controller##_##Place { \
        ::Tessaly::UI::ScreenPartRegistry::Declaration::Menu<Controller>(                                \
            #Controller, ::Tessaly::UI::ScreenPlace::Place, static_cast<int>(Order))                     \
    }
