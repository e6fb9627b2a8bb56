#pragma once
// The hidden-releases market's requests as streams: the item (ends with the
// request's error), the release of players, the paged pending or executed
// releases with the withdrawal of a pending one, and one team's or player's
// executed releases for the detail screens. Requests are processed on a
// utility queue and answered on main.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesRepository {
public:
    virtual ~MarketsPlayHiddenReleasesRepository() = default;
    // One request per subscription: the item, then nothing more; a failure ends the stream with its error.
    virtual rx::Observable<MarketsPlayHiddenReleasesItem> getItem(const std::string& division,
                                                                  const std::string& marketId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayHiddenReleasesRepository : public MarketsPlayHiddenReleasesRepository {
public:
    rx::Observable<MarketsPlayHiddenReleasesItem> getItem(const std::string& division,
                                                          const std::string& marketId) const override;
};

// POSTs the players in the given order as [{"id","cost"}]; any decoded answer is a success.
class CORE_EXPORT MarketsPlayHiddenReleasesReleasePlayersRepository : public MarketsPlayReleasePlayersRepository {
public:
    rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                   const std::string& division, const std::string& marketId) const override;
};

// One team's or player's executed releases after the first page ("eDate" dates).
class CORE_EXPORT MarketsPlayHiddenReleasesMovementDetailNetworkRepository
    : public DefaultMarketsPlayMovementDetailNetworkRepository {
public:
    explicit MarketsPlayHiddenReleasesMovementDetailNetworkRepository(std::shared_ptr<MarketsPlayMovementDetailService> service)
        : DefaultMarketsPlayMovementDetailNetworkRepository(std::move(service), "eDate") {}
};

// A list of the market (pending or executed, by its service's list type) page
// by page; one team's or player's page of the list type given. A withdrawal's
// decoded `false` is a failure ("general.error"): the server kept the release.
class CORE_EXPORT MarketsPlayHiddenReleasesMovementsNetworkRepository : public MarketsPlayKindMovementsRepository {
public:
    explicit MarketsPlayHiddenReleasesMovementsNetworkRepository(
        std::shared_ptr<MarketsPlayKindMovementsService> service,
        MarketsPlayMovementsListType pagesListType = MarketsPlayMovementsListType::movements);
};

} // namespace drovo
