/*
 * Turns the shipped configuration asset into an AppConfig: Load fetches the text and gives it to
 * Parse, and Current prefers what the running controller holds.
 */
#include "app/AppConfig.h"

#include "app/AppController.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Swishvale::App {

std::optional<AppConfig> AppConfig::Parse(const std::string& text, std::string* error) {
    AppConfig config;
    // FromText gives back an error only when reading fails, and the partly filled config is then
    // dropped rather than returned.
    if (auto readError = Platform::JsonCodec::FromText(text, config)) {
        if (error) *error = readError->Text();
        return std::nullopt;
    }
    return config;
}

AppConfig AppConfig::Load() {
    std::optional<std::string> text = Platform::TextAssets::Load(ASSET_PATH);
    // Logged as it stands only when the asset is missing; a failing Parse overwrites it with the
    // reader's message.
    std::string error = "no such asset";
    std::optional<AppConfig> config = text ? Parse(*text, &error) : std::nullopt;
    if (!config) {
        Platform::Log::Error(
            "[AppConfig] - Load: the app configuration \"{0}\" is unreadable ({1}), defaults used",
            ASSET_PATH, error);
        return {};
    }
    return *config;
}

AppConfig AppConfig::Current() {
    if (const AppController* controller = AppController::Instance()) return controller->AppConfig();
    return Load();
}

}  // namespace Tessaly::Swishvale::App
