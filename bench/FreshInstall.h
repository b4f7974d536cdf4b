#pragma once

// A fresh install for one benchmark run: an empty data folder, a local backend of its own
// with no latency, a fixed wall clock and seed, and every process setting reset. Destroying
// it resets the process again and deletes the folder.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backendsim/BackendService.h"
#include "platform/core/ProcessReset.h"
#include "platform/playfab/BackendClient.h"
#include "platform/random/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"

namespace Tessaly::Bench {

class FreshInstall {
public:
    explicit FreshInstall(const char* name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("swishvale-") + name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) _root = pattern;
        Platform::ProcessReset::All();  // each run as a fresh process
        Platform::DataFolder::Set(_root + "/data");
        Platform::Clock::SetManual(1'767'268'800'000);
        Platform::Random::SetSeed(1);
        Platform::BackendClient::SetLatency(0.0f);
        BackendSim::BackendServiceOptions options;
        options.databasePath = _root + "/backend.sqlite";
        _backend = std::make_unique<BackendSim::BackendService>(options);
        Platform::BackendClient::SetTransport(_backend.get());
    }

    ~FreshInstall() {
        Platform::ProcessReset::All();  // nothing left pointing at the backend or the folder
        _backend.reset();
        std::error_code error;
        if (!_root.empty()) std::filesystem::remove_all(_root, error);
    }

    FreshInstall(const FreshInstall&) = delete;
    FreshInstall& operator=(const FreshInstall&) = delete;

private:
    std::string _root;
    std::unique_ptr<BackendSim::BackendService> _backend;
};

}  // namespace Tessaly::Bench
