#pragma once

#include <cstdint>
#include <string>

namespace Tessaly::Platform {

// How an asset operation ended, or that it has not yet.
enum class AssetOperationStatus { Running, Succeeded, Failed };

// What downloads and loads have in common: a status that the store sets on a frame, never
// inside the call that started the operation (apart from a download with nothing to fetch),
// and an error text when it failed. Wait for one in a routine with
// `co_await WaitUntil([op] { return op->IsDone(); });`.
class AssetOperation {
public:
    bool IsDone() const { return _status != AssetOperationStatus::Running; }
    AssetOperationStatus Status() const { return _status; }
    bool Succeeded() const { return _status == AssetOperationStatus::Succeeded; }
    bool Failed() const { return _status == AssetOperationStatus::Failed; }
    // Empty unless the operation failed.
    const std::string& Error() const { return _error; }
    // The frame the operation was started on.
    std::int64_t StartFrame() const { return _startFrame; }

protected:
    AssetOperation() = default;

private:
    friend class AssetStore;

    void Finish(AssetOperationStatus status, std::string error = {}) {
        _status = status;
        _error = std::move(error);
    }

    AssetOperationStatus _status = AssetOperationStatus::Running;
    std::string _error;
    std::int64_t _startFrame = 0;
};

}  // namespace Tessaly::Platform
