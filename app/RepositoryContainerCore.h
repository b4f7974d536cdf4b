#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/data/IKRepository.h"
#include "framework/data/KDataConverterJson.h"
#include "framework/data/KDataProcessor.h"
#include "framework/data/KDataProviderPath.h"
#include "framework/data/KDataProviderResource.h"
#include "framework/data/KRepositoryInfo.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::App {

// What the player and the config repository containers share: the two providers, the owned
// set of repositories with their load records, loading in order and the ready and fail
// events. The container it serves is the sender of those events.
//
// An exception that escapes one repository's load or save never stops the others: that
// repository counts as failed (its fail event is raised once, its handlers are detached) and
// the rest still load or save.
class RepositoryContainerCore : public Platform::Trackable {
public:
    RepositoryContainerCore(std::string name, Platform::Trackable* container, Core::KEventHandler<>& onReady,
                            Core::KEventHandler<>& onFail)
        : _name(std::move(name)), _container(container), _onReady(onReady), _onFail(onFail) {}
    ~RepositoryContainerCore() override;

    // Drops the earlier set (repositories before the providers they read through), makes new
    // providers and an empty list; Ready is false.
    void Reset();

    // Creates one repository with its own JSON converter (with the given settings, if any) and
    // its two processors, owns it and appends its record (Waiting).
    template <typename TRepository>
    TRepository* Create(const char* key, bool savable,
                        std::shared_ptr<const Tessaly::Data::KJsonSerializerSettings> settings = nullptr) {
        auto converter = settings ? std::make_shared<Tessaly::Data::KDataConverterJson>(std::move(settings))
                                  : std::make_shared<Tessaly::Data::KDataConverterJson>();
        auto repository = std::make_unique<TRepository>(
            std::make_unique<Tessaly::Data::KDataProcessor>(*_resourceProvider, converter),
            std::make_unique<Tessaly::Data::KDataProcessor>(*_fileProvider, converter),
            Tessaly::Data::KRepositoryConfig(key, savable));
        TRepository* created = repository.get();
        _repositories.push_back(std::move(repository));
        _repositoryInfoList.emplace_back(created);
        return created;
    }

    // Loads every repository in list order; with `logEachKey` each key is logged before and
    // after its load.
    void LoadRepositories(bool logEachKey);
    void LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo);
    // Saves every repository in list order.
    void SaveRepositories();

    // The record of that very repository object, or nullptr.
    Tessaly::Data::KRepositoryInfo* GetRepositoryInfo(const Tessaly::Data::IKRepository* repository);
    // Every record Succeeded (true for an empty list).
    bool CheckIsReady() const;
    bool Ready() const { return _ready; }
    const std::vector<Tessaly::Data::KRepositoryInfo>& RepositoryInfoList() const {
        return _repositoryInfoList;
    }

    void OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e);

private:
    void Detach(Tessaly::Data::IKRepository& repository);
    void FailAfterException(Tessaly::Data::IKRepository& repository, const std::string& message);

    std::string _name;
    Platform::Trackable* _container;
    Core::KEventHandler<>& _onReady;
    Core::KEventHandler<>& _onFail;
    std::unique_ptr<Tessaly::Data::KDataProviderResource> _resourceProvider;
    std::unique_ptr<Tessaly::Data::KDataProviderPath> _fileProvider;
    std::vector<std::unique_ptr<Tessaly::Data::IKRepository>> _repositories;
    std::vector<Tessaly::Data::KRepositoryInfo> _repositoryInfoList;
    // Each repository's load handlers, cleared when that repository reports.
    std::map<const Tessaly::Data::IKRepository*, Platform::Subscriptions> _repositorySubscriptions;
    bool _ready = false;
    unsigned _generation = 0;
};

}  // namespace Tessaly::Swishvale::App
