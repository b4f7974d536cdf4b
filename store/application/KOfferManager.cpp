/*
 * Keeps one owned module per offer kind and a map from kind to raw pointer for lookups. Each
 * CreateModule overload enters the map first and takes ownership afterwards, so Module(type) and
 * the typed members agree. InitModules and DeInitModules pass over a kind whose module was never
 * created.
 */
#include "store/application/KOfferManager.h"

#include <utility>

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

void Add(std::map<Data::OfferType, KOfferManagerModule*>& modules, Data::OfferType type,
         KOfferManagerModule* module) {
    // The map refuses a second module of one kind: a programming error.
    if (!modules.emplace(type, module).second) {
        Platform::Log::Error("KOfferManager.CreateModule: a second module of one kind - OfferType: " +
                             std::string(Platform::EnumName(type)));
        std::abort();
    }
}

}  // namespace

KOfferManager::KOfferManager() = default;
KOfferManager::~KOfferManager() = default;

KOfferManagerModule* KOfferManager::Module(Data::OfferType type) const {
    auto it = _modules.find(type);
    return it != _modules.end() ? it->second : nullptr;
}

void KOfferManager::CreateModule(std::unique_ptr<KOfferManagerModuleOneTime> module) {
    // The raw pointer must be read before the move below empties module; in the other order the
    // map would hold null.
    Add(_modules, Data::OfferType::OneTime, module.get());
    _oneTimeModule = std::move(module);
}

void KOfferManager::CreateModule(std::unique_ptr<KOfferManagerModulePermanent> module) {
    Add(_modules, Data::OfferType::Permanent, module.get());
    _permanentModule = std::move(module);
}

void KOfferManager::InitModules() {
    if (_oneTimeModule) _oneTimeModule->Init();
    if (_permanentModule) _permanentModule->Init();
}

void KOfferManager::DeInitModules() {
    if (_oneTimeModule) _oneTimeModule->DeInit();
    if (_permanentModule) _permanentModule->DeInit();
}

}  // namespace Tessaly::Swishvale::Application::Managers
