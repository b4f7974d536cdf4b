#pragma once

#include <optional>
#include <string>

#include "framework/core/KService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// Records the player's sessions with the session-recording SDK when the build enables it
// (`SmartLookEnable` of the app configuration), tagged with the backend player id once the
// backend's start-up chain is ready. With the switch off every call does nothing and the
// session address reads "SmartLook isn't enabled!", so callers need not test the switch.
class SmartLookService : public Core::Services::KService {
public:
    struct Settings {
        bool Enabled = false;
        // The project key; never logged.
        std::string ApiKey;
    };
    static constexpr const char* NOT_ENABLED = "SmartLook isn't enabled!";

    // Reads the running app's configuration when built.
    SmartLookService() = default;
    explicit SmartLookService(Settings settings) : _settings(std::move(settings)) {}

    void StartRecording();
    // The recording's user id: the stored backend player id ("PLAYFAB_ID"), "" when none.
    void SetUserIdentifier();
    void StopRecording();
    bool IsRecording() const;
    void ActivateNoRendering();
    void DeactivateNoRendering();
    // The dashboard address of this session, time-stamped now.
    std::string GetSessionUrl() const;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    bool Enabled() const { return _settings && _settings->Enabled; }
    void Init();

    std::optional<Settings> _settings;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
