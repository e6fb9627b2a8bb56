/*
 * Declares the wizard's item for the standard kind, built from its DTO, with two recovery settings
 * on top of what the kind base brings.
 */
#pragma once
// A standard market as the creation wizard holds it.
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The DTO is just declared here, so the constructor's definition needs its full header.
struct MarketsStandardDTO;
struct MarketsNewStandardRequest;
struct MarketsModifyStandardRequest;

class CORE_EXPORT MarketsCreateStandardItem final
    : public MarketsCreateKindItem<MarketsStandardDTO, MarketsNewStandardRequest, MarketsModifyStandardRequest,
                                   MarketsType::standard> {
public:
    explicit MarketsCreateStandardItem(const DTO& dto);

    MarketsStandardReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsStandardReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
};

} // namespace drovo
