#pragma once

#include <string>

namespace Tessaly::Swishvale::App {

// The engine names of the app's six scenes, and of the developer build's login test scene.
class AppSceneName {
public:
    AppSceneName() = delete;

    // Loading screen and launch chain.
    static inline const std::string Init = "01-Init";
    static inline const std::string Tutorial = "02-Tutorial";
    // The lobby with its menus.
    static inline const std::string Lobby = "03-Lobby";
    // A match.
    static inline const std::string Game = "04-Game";
    static inline const std::string Training = "05-Training";
    // The restart: tears the app down and loads the init scene again.
    static inline const std::string Reset = "99-Reset";
    // A developer build's scene for trying the login steps one at a time.
    static inline const std::string TestLogin = "98-TestLogin";
};

}  // namespace Tessaly::Swishvale::App
