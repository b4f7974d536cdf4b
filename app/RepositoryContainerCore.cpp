/*
 * Owns one set of repositories with their records and providers, and follows each load from
 * Loading to Succeeded or Failed. LoadRepository subscribes to a repository's two load events, and
 * the matching handler detaches again, updates the record and raises ready or fail. An exception
 * takes the same path to Failed through FailAfterException. Event handlers may call Reset in the
 * middle of this, so the code avoids touching records after raising.
 */
#include "app/RepositoryContainerCore.h"

#include <exception>

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {

using Platform::Log;
using Tessaly::Data::IKRepository;
using Tessaly::Data::KRepositoryInfo;
using Tessaly::Data::KRepositoryState;

RepositoryContainerCore::~RepositoryContainerCore() {
    // The repositories read through the providers: they go first.
    _repositorySubscriptions.clear();
    // The records hold plain pointers to the repositories, so they go before the objects they
    // point at.
    _repositoryInfoList.clear();
    _repositories.clear();
}

void RepositoryContainerCore::Reset() {
    // Tells a running LoadRepositories that its list is gone.
    ++_generation;
    _ready = false;
    _repositorySubscriptions.clear();
    _repositoryInfoList.clear();
    _repositories.clear();
    // Replaced only now, when no repository that reads through the old providers is left.
    _resourceProvider = std::make_unique<Tessaly::Data::KDataProviderResource>();
    _fileProvider = std::make_unique<Tessaly::Data::KDataProviderPath>();
}

void RepositoryContainerCore::LoadRepositories(bool logEachKey) {
    // A handler that starts a new set ends this walk.
    const unsigned generation = _generation;
    // If the walk began at generation 3 and a handler resets the set, the number becomes 4 and the
    // loop stops, even though the new list may also have an entry at the next index.
    for (std::size_t i = 0; i < _repositoryInfoList.size() && generation == _generation; ++i) {
        KRepositoryInfo& info = _repositoryInfoList[i];
        // Copied, because a reset during the load leaves the record dangling and the end line
        // below still needs the key.
        const std::string key = info.Repository->Config().Key();
        if (logEachKey) Log::Info("[{0}] - LoadRepository: Start (Key: {1})", _name, key);
        LoadRepository(info);
        if (logEachKey) Log::Info("[{0}] - LoadRepository: End (Key: {1})", _name, key);
    }
}

void RepositoryContainerCore::LoadRepository(KRepositoryInfo& repositoryInfo) {
    IKRepository* repository = repositoryInfo.Repository;
    // Must be set before Load, which may report before it returns; set afterwards, it would
    // overwrite that result. FailAfterException also relies on it to recognise an unreported load.
    repositoryInfo.State = KRepositoryState::Loading;
    Platform::Subscriptions& subscriptions = _repositorySubscriptions[repository];
    subscriptions.Add(repository->OnLoadSuccess(), this, &RepositoryContainerCore::OnLoadRepositorySuccess);
    subscriptions.Add(repository->OnLoadFail(), this, &RepositoryContainerCore::OnLoadRepositoryFail);
    try {
        repository->Load();
    } catch (const std::exception& failure) {
        FailAfterException(*repository, failure.what());
    } catch (...) {
        FailAfterException(*repository, "unknown failure");
    }
}

void RepositoryContainerCore::FailAfterException(IKRepository& repository, const std::string& message) {
    Log::Error("[{0}] - LoadRepository: Error! (Key: {1}) - Message: {2}", _name, repository.Config().Key(),
               message);
    Detach(repository);
    KRepositoryInfo* info = GetRepositoryInfo(&repository);
    // A load that already reported (the failure came from a later step or a handler) keeps
    // its state and is not reported twice.
    if (info == nullptr || info->State != KRepositoryState::Loading) return;
    // Reached only when nothing was reported. If Load raised success and a handler then threw, the
    // state is already Succeeded and the log line is all that happens.
    info->State = KRepositoryState::Failed;
    _onFail.Raise(_container, Core::KEventArgs::Empty());
}

void RepositoryContainerCore::SaveRepositories() {
    for (std::size_t i = 0; i < _repositories.size(); ++i) {
        IKRepository& repository = *_repositories[i];
        // Caught for each repository separately: if the fifth of 29 throws, the other 24 are still
        // saved.
        try {
            repository.Save();
        } catch (const std::exception& failure) {
            Log::Error("[{0}] - SaveRepositories: Error! (Key: {1}) - Message: {2}", _name,
                       repository.Config().Key(), failure.what());
        } catch (...) {
            Log::Error("[{0}] - SaveRepositories: Error! (Key: {1}) - Message: unknown failure", _name,
                       repository.Config().Key());
        }
    }
}

KRepositoryInfo* RepositoryContainerCore::GetRepositoryInfo(const IKRepository* repository) {
    for (KRepositoryInfo& info : _repositoryInfoList) {
        // Matches by object identity, not by key, so a repository of an earlier set is not found.
        if (info.Repository == repository) return &info;
    }
    return nullptr;
}

bool RepositoryContainerCore::CheckIsReady() const {
    for (const KRepositoryInfo& info : _repositoryInfoList) {
        // One Failed, Loading or Waiting record is enough for false; an empty list gives true.
        if (info.State != KRepositoryState::Succeeded) return false;
    }
    return true;
}

void RepositoryContainerCore::Detach(IKRepository& repository) {
    if (auto it = _repositorySubscriptions.find(&repository); it != _repositorySubscriptions.end())
        it->second.Clear();
}

void RepositoryContainerCore::OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs&) {
    // A sender that is not a repository is ignored.
    auto* repository = dynamic_cast<IKRepository*>(sender);
    if (repository == nullptr) return;
    Detach(*repository);
    KRepositoryInfo* info = GetRepositoryInfo(repository);
    if (info == nullptr) return;
    // Set before the check, or the last repository to load would still count as unfinished and
    // ready would never be raised.
    info->State = KRepositoryState::Succeeded;
    if (CheckIsReady()) {
        // Set before raising, so handlers already see Ready() as true.
        _ready = true;
        _onReady.Raise(_container, Core::KEventArgs::Empty());
    }
}

void RepositoryContainerCore::OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs&) {
    auto* repository = dynamic_cast<IKRepository*>(sender);
    if (repository == nullptr) return;
    Detach(*repository);
    KRepositoryInfo* info = GetRepositoryInfo(repository);
    if (info == nullptr) return;
    // One failure keeps the set from being ready until that repository is loaded again with
    // success; the others go on loading.
    info->State = KRepositoryState::Failed;
    _onFail.Raise(_container, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::App
