#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"

namespace drovo {

MarketsPlayRosterInfo::MarketsPlayRosterInfo(const std::optional<MarketsPlayRosterInfoDTO>& dto) {
    if (!dto) return;
    playersInRole = dto->rstln.value_or(std::vector<std::int64_t>{});
    winningPlayersByRole = dto->trstl.value_or(std::vector<std::int64_t>{});
    if (dto->plyrs) {
        playersInRoster.reserve(dto->plyrs->size());
        for (const auto& player : *dto->plyrs) playersInRoster.push_back({player.id, player.cpidf, player.cost});
    }
    numberOfUnderPlayers = dto->under.value_or(0);
    availableCredits = dto->budg.value_or(0);
}

std::optional<MarketsPlayRosterMarketInfo> MarketsPlayRosterMarketInfo::make(
    const std::optional<MarketsPlayRosterMarketInfoDTO>& dto) {
    if (!dto) return std::nullopt;
    return MarketsPlayRosterMarketInfo(*dto);
}

MarketsPlayRosterMarketInfo::MarketsPlayRosterMarketInfo(const MarketsPlayRosterMarketInfoDTO& dto)
    : MarketsPlayRosterLimits(dto.msltc, dto.xsltc, dto.minrl, dto.maxrl),
      MarketsPlayRosterInfo(std::optional<MarketsPlayRosterInfoDTO>(dto)) {}

MarketsPlayRosterRepository::MarketsPlayRosterRepository(std::shared_ptr<const MarketsPlayRosterService> service)
    : service_(std::move(service)) {}

rx::Observable<fnd::Result<MarketsPlayRosterInfo>> MarketsPlayRosterRepository::getRosterInfo() const {
    using Element = fnd::Result<MarketsPlayRosterInfo>;
    return rx::Observable<Element>::create([service = service_](const rx::Observer<Element>& observer) {
        service->requestRosterInfo(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                   [observer](fnd::Result<MarketsPlayRosterInfoDTO> result) {
                                       if (result.isSuccess()) observer.onNext(Element(MarketsPlayRosterInfo(result.value())));
                                       else observer.onNext(Element(result.error()));
                                   });
        return rx::Disposable::empty();
    });
}

} // namespace drovo
