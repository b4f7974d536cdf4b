#pragma once

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/core/KViewTemplate.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/IKPopup.h"
#include "ui/popups/PopupScene.h"

namespace Tessaly::UI {

// The game's popups and the scenes each is shown in. A popup declares itself in its own .cpp,
// beside its class, with the scenes and (when it is not its own TEMPLATE) its template:
//
//     TESSALY_POPUP(NoAdsRewardPopup, Lobby | Game);
//     TESSALY_POPUP(ErrorPopup, Lobby | Game, ErrorPopupTemplate::TEMPLATE);
//
// and a scene's template places all of its popups under its popup container with one call,
// `PopupRegistry::Declared().PlaceAll(container, PopupScene::Lobby)`, ordered by template name
// (which is the popup's name): the order never depends on which library loaded first. A popup
// shown comes to the end of its container (PopupManager::Show), so the order placed only
// decides the order of the hidden ones, never which open popup draws over another.
class PopupRegistry {
public:
    // Puts a copy of `view` under `container`; nullptr (with the factory's log line) when the
    // template puts no popup of the declared class on its root.
    using Placer = Platform::SceneObject* (*)(Platform::SceneObject& container,
                                              const Mvc::KViewTemplate& view);

    struct Declaration {
        std::string_view Popup;  // the class as declared, for messages
        std::type_index Type;
        const Mvc::KViewTemplate* Template = nullptr;
        PopupScene Scenes = PopupScene::None;
        Placer Place = nullptr;

        // The template is read only when placing: another library's template may not be
        // constructed yet while this library's declarations register.
        template <typename TPopup>
        static Declaration Of(std::string_view popup, PopupScene scenes,
                              const Mvc::KViewTemplate& view = TPopup::TEMPLATE) {
            static_assert(std::is_base_of_v<IKPopup, TPopup>, "a declared popup derives from KPopup");
            return {popup, std::type_index(typeid(TPopup)), &view, scenes,
                    [](Platform::SceneObject& container,
                       const Mvc::KViewTemplate& placed) -> Platform::SceneObject* {
                        TPopup* popup =
                            Swishvale::Mvc::MvcFactory::Instance().PlaceView<TPopup>(container, placed);
                        return popup != nullptr ? &popup->Object() : nullptr;
                    }};
        }
    };

    // The game's declarations, filled by TESSALY_POPUP as each library loads.
    static PopupRegistry& Declared();

    // A class or a template declared a second time is a programming error:
    // std::logic_error "Popup declared twice: <class>", and the registry stays as it was.
    void Declare(const Declaration& declaration);

    // The declarations for `scene`, by template name. Two of them under one name could not
    // both be found by the popup manager: std::logic_error "Popup name declared twice: <name>".
    std::vector<const Declaration*> For(PopupScene scene) const;

    // Places every popup declared for `scene` as the last children of `container`, in For's order.
    void PlaceAll(Platform::SceneObject& container, PopupScene scene) const;

    // The placed popup of that class among the container's children, for a template that hands
    // it on; nullptr when none was placed.
    template <typename TPopup>
    static TPopup* Placed(const Platform::SceneObject& container) {
        for (const auto& child : container.Children())
            if (TPopup* popup = child->Get<TPopup>()) return popup;
        return nullptr;
    }

    // What TESSALY_POPUP leaves in the popup's file: its declaration, made as the library loads.
    struct Registrar {
        explicit Registrar(const Declaration& declaration) { Declared().Declare(declaration); }
    };

private:
    std::vector<Declaration> _declarations;
};

}  // namespace Tessaly::UI

// Declares the popup `Popup` (its class, unqualified, written in its own namespace) for the
// scenes `Scenes` (`Lobby`, `Game`, or `Lobby | Game`), placed with its own TEMPLATE or with
// the template given as a third argument.
#define TESSALY_POPUP(Popup, Scenes, ...)                                                  \
    static const ::Tessaly::UI::PopupRegistry::Registrar TessalyPopupDeclaration_##Popup { \
        ::Tessaly::UI::PopupRegistry::Declaration::Of<Popup>(#Popup, [] {                  \
            using enum ::Tessaly::UI::PopupScene;                                          \
            return Scenes;                                                                 \
        }() __VA_OPT__(, ) __VA_ARGS__)                                                    \
    }
