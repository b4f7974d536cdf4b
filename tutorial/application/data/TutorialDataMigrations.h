#pragma once

#include <memory>
#include <string_view>

#include "framework/data/KRepositoryDataCollection.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Data {

// The first data version: the tutorial was one part, finished or not.
struct TutorialData_v1 {
    bool IsCompleted = false;
    TESSALY_JSON_FIELDS(IsCompleted)
};

// A "1.0" Tutorial file.
struct TutorialDataRepositoryCollection_v1 : Tessaly::Data::KRepositoryDataCollection {
    Data::TutorialData_v1 TutorialData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, TutorialData)
};

// How a saved Tutorial collection of an earlier data version becomes one of the current
// version, named after the version each starts from. `local` is the shipped default, which
// always supplies the step records; `persistent` is the saved copy, which supplies states.
//
// Trap: each one changes the default's part and step records in place before it copies them
// into its result, so when several run in a row (a saved file without a version) a later one
// finds the default as the earlier one left it. Each reads only the saved copy, never an
// earlier one's result. Every result carries the default's Version and no scene reward record
// unless the saved one is carried over (the repository adds a fresh one at load).
namespace TutorialDataMigrations {

// The old completion flag of a first-version file's text; throws std::runtime_error when the
// text is not one.
bool ReadIsCompleted(std::string_view text);

// "1.0": the flag read from the old file decides the Scene part; saved lobby parts are merged
// field by field over the default's.
std::shared_ptr<TutorialDataRepositoryCollection> FromV1(TutorialDataRepositoryCollection& local,
                                                         const TutorialDataRepositoryCollection& persistent,
                                                         bool isCompleted);
// "3.0": PlayNormalMode counts as played; the Box part gains the default's second step.
std::shared_ptr<TutorialDataRepositoryCollection> FromV3(TutorialDataRepositoryCollection& local,
                                                         const TutorialDataRepositoryCollection& persistent);
// "4.0": the default's step lists take the saved states and resume at the last step reached.
std::shared_ptr<TutorialDataRepositoryCollection> FromV4(TutorialDataRepositoryCollection& local,
                                                         const TutorialDataRepositoryCollection& persistent);

}  // namespace TutorialDataMigrations

}  // namespace Tessaly::Swishvale::Data
