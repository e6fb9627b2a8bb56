/*
 * Adds to the common item fields the two recovery values and the limit on releases, which the
 * constructor fills from the kind's record.
 */
#pragma once
// A hidden releases market as the creation wizard holds it.
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsHiddenReleasesDTO;
struct MarketsCreateHiddenReleasesNewRequest;
struct MarketsModifyHiddenReleasesRequest;

class CORE_EXPORT MarketsCreateHiddenReleasesItem final
    : public MarketsCreateKindItem<MarketsHiddenReleasesDTO, MarketsCreateHiddenReleasesNewRequest,
                                   MarketsModifyHiddenReleasesRequest, MarketsType::hiddenReleases> {
public:
    explicit MarketsCreateHiddenReleasesItem(const DTO& dto);

    // The recovery values have no initializer here; the constructor assigns both.
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    // Stays free when the record has no limit or a limit of 0.
    MarketsCreateHiddenReleasesLimitType numberOfReleases = MarketsCreateHiddenReleasesLimitType::free();
};

} // namespace drovo
