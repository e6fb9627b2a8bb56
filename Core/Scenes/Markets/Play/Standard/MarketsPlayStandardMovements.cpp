/*
 * Supplies the shared movements repository with its service and a fixed answer for deletions.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovements.hpp"

#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayStandardMovementsNetworkRepository::MarketsPlayStandardMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayStandardMovementsService> service)
    : MarketsPlayKindMovementsRepository(std::move(service), [](const std::string&, const std::string&, const std::string&) {
          // The refusal is an emitted value, so subscribers handle it as a result and not as a
          // stream error.
          return rx::Observable<fnd::VoidResult>::just(fnd::Error("You can't delete operations in a standard market", 0));
      }) {}

} // namespace drovo
