#pragma once

#include <string>

#include "platform/json/EnumNames.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

class SpriteRenderer;

enum class AdvertyAgeSegment : int { Unknown = 0, Under18 = 1, From18To24 = 2, From25To34 = 3, Over35 = 4 };
TESSALY_ENUM_NAMES(AdvertyAgeSegment, Unknown, Under18, From18To24, From25To34, Over35)

enum class AdvertyGender : int { Unknown = 0, Male = 1, Female = 2 };
TESSALY_ENUM_NAMES(AdvertyGender, Unknown, Male, Female)

struct AdvertyUserData {
    AdvertyAgeSegment AgeSegment = AdvertyAgeSegment::Unknown;
    AdvertyGender Gender = AdvertyGender::Unknown;
};

// The in-scene advert SDK's settings, set before Init.
struct AdvertySettings {
    static std::string APIKey;
    static std::string AndroidAPIKey;
    static bool SandboxMode;
};

// The in-scene advert SDK's stand-in: it draws no advert and reaches no network. Init is
// kept (count, user data) and appended as one JSON line to the mediation stand-in's
// "Ads.jsonl" in the data folder, with the sandbox switch and without the keys.
// Main thread only; one process-wide state, as the SDK has.
class Adverty {
public:
    static void Init(const AdvertyUserData& userData, bool localFeatures = false);
    static bool IsInitialized();
    static int InitCount();
    static const AdvertyUserData& UserData();
    // Not initialised, settings cleared. The file stays.
    static void Reset();
};

// One surface of the scene the SDK draws its adverts on: a behaviour beside the sprite
// renderer that shows them. Until the SDK draws one (never, in the stand-in), the renderer
// shows whatever sprite the scene gives it.
class AdvertyInPlayUnit : public Behaviour {
public:
    // The renderer on the unit's own object; nullptr when it has none.
    SpriteRenderer* Renderer() const;
};

}  // namespace Tessaly::Platform
