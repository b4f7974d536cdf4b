#pragma once

#include <any>
#include <string>
#include <utility>

#include "framework/core/KEventArgs.h"

namespace Tessaly::Services::Ads {

// The records of the twenty advert events, the same for an adapter's event and the advert
// service's event of the same name. Values are set when the record is made and read only.

// An advert earned revenue. `Data` is the network's impression record (the game's
// mediation adapter puts an AdImpressionData in it: read it with std::any_cast).
struct KAdServiceAdImpressionSuccessEventArgs : Core::KEventArgs {
    explicit KAdServiceAdImpressionSuccessEventArgs(std::any data) : Data(std::move(data)) {}
    const std::any Data;
};

// A rewarded advert became available (or not).
struct KAdServiceRewardedVideoStateChangedEventArgs : Core::KEventArgs {
    explicit KAdServiceRewardedVideoStateChangedEventArgs(bool available) : Available(available) {}
    const bool Available;
};

struct KAdServiceRewardedVideoOpenedEventArgs : Core::KEventArgs {};
struct KAdServiceRewardedVideoStartedEventArgs : Core::KEventArgs {};
struct KAdServiceRewardedVideoEndedEventArgs : Core::KEventArgs {};
struct KAdServiceRewardedVideoClosedEventArgs : Core::KEventArgs {};

// The reward of a rewarded advert was earned for the placement.
struct KAdServiceRewardedVideoSuccessEventArgs : Core::KEventArgs {
    explicit KAdServiceRewardedVideoSuccessEventArgs(std::string placementName)
        : PlacementName(std::move(placementName)) {}
    const std::string PlacementName;
};

// A rewarded advert failed to load or to display.
struct KAdServiceRewardedVideoFailedEventArgs : Core::KEventArgs {};

struct KAdServiceRewardedVideoClickedEventArgs : Core::KEventArgs {
    explicit KAdServiceRewardedVideoClickedEventArgs(std::string placementName)
        : PlacementName(std::move(placementName)) {}
    const std::string PlacementName;
};

struct KAdServiceInterstitialReadyEventArgs : Core::KEventArgs {};

// `Error` is the network's error code name, `Description` its message.
struct KAdServiceInterstitialLoadFailEventArgs : Core::KEventArgs {
    KAdServiceInterstitialLoadFailEventArgs(std::string error, std::string description)
        : Error(std::move(error)), Description(std::move(description)) {}
    const std::string Error;
    const std::string Description;
};

struct KAdServiceInterstitialSuccessEventArgs : Core::KEventArgs {};

struct KAdServiceInterstitialShowFailEventArgs : Core::KEventArgs {
    KAdServiceInterstitialShowFailEventArgs(std::string error, std::string description)
        : Error(std::move(error)), Description(std::move(description)) {}
    const std::string Error;
    const std::string Description;
};

struct KAdServiceInterstitialClickedEventArgs : Core::KEventArgs {};
struct KAdServiceInterstitialOpenedEventArgs : Core::KEventArgs {};
struct KAdServiceInterstitialClosedEventArgs : Core::KEventArgs {};

struct KAdServiceEmbeddedAdReadyEventArgs : Core::KEventArgs {};

struct KAdServiceEmbeddedAdLoadFailEventArgs : Core::KEventArgs {
    KAdServiceEmbeddedAdLoadFailEventArgs(std::string error, std::string description)
        : Error(std::move(error)), Description(std::move(description)) {}
    const std::string Error;
    const std::string Description;
};

struct KAdServiceEmbeddedAdSuccessEventArgs : Core::KEventArgs {};

struct KAdServiceEmbeddedAdShowFailEventArgs : Core::KEventArgs {
    KAdServiceEmbeddedAdShowFailEventArgs(std::string error, std::string description)
        : Error(std::move(error)), Description(std::move(description)) {}
    const std::string Error;
    const std::string Description;
};

}  // namespace Tessaly::Services::Ads
