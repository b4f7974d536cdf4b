#pragma once

namespace Tessaly::Data {

class IKRepository;

enum class KRepositoryState { Waiting = 0, Loading = 1, Succeeded = 2, Failed = 3 };

// A container's record of one repository's load. The container owns the repository; the
// record only names it, and is found by the repository's identity.
struct KRepositoryInfo {
    explicit KRepositoryInfo(IKRepository* repository) : Repository(repository) {}

    IKRepository* Repository;
    KRepositoryState State = KRepositoryState::Waiting;
};

}  // namespace Tessaly::Data
