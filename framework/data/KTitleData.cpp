/*
 * Keeps one process-wide pointer to the title-data source, without owning it, and forwards lookups
 * to it; with no source set, a lookup gives nullptr, the same answer as for an absent key.
 */
#include "framework/data/KTitleData.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Data {
namespace {

const IKTitleDataSource*& SourceSlot() {
    static const IKTitleDataSource* source = nullptr;
    return source;
}

const Platform::ProcessReset::Registrar resetSource{"KTitleData.Source", [] { SourceSlot() = nullptr; }};

}  // namespace

void KTitleData::SetSource(const IKTitleDataSource* source) {
    SourceSlot() = source;
}

const IKTitleDataSource* KTitleData::Source() {
    return SourceSlot();
}

const Platform::Json* KTitleData::Find(std::string_view key) {
    const IKTitleDataSource* source = SourceSlot();
    return source ? source->Find(key) : nullptr;
}

}  // namespace Tessaly::Data
