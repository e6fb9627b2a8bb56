/*
 * Holds shared ownership of the channels, so the kind's writes and the screen's observables meet
 * in the same subjects.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsList.hpp"

namespace drovo {

MarketsPlayKindMovementsListViewModel::MarketsPlayKindMovementsListViewModel(std::shared_ptr<MarketsPlayKindListChannels> channels)
    : channels_(std::move(channels)) {}

MarketsPlayKindMovementsListViewModel::~MarketsPlayKindMovementsListViewModel() = default;

} // namespace drovo
