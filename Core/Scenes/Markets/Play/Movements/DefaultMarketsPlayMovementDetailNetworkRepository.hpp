/*
 * Pages through the movements of a detail screen, reading them from the given service and handing
 * them out as one growing list. The first page is supplied from outside through setFirstPage, and
 * later ones are asked for with loadNextPage.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailService.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// Instances must be owned by a std::shared_ptr before shared_from_this() is used, otherwise it
// throws std::bad_weak_ptr.
class CORE_EXPORT DefaultMarketsPlayMovementDetailNetworkRepository
    : public MarketsPlayMovementDetailNetworkRepository,
      public std::enable_shared_from_this<DefaultMarketsPlayMovementDetailNetworkRepository> {
public:
    // Pass a date key for records that name their closing moment otherwise, such as "eDate"; the
    // default fits those that send "date".
    explicit DefaultMarketsPlayMovementDetailNetworkRepository(std::shared_ptr<MarketsPlayMovementDetailService> service,
                                                               std::string dateKey = "date");

    ~DefaultMarketsPlayMovementDetailNetworkRepository() override;
    const Movements& items() const override;
    bool hasMore() const override;
    bool isLoading() const override;
    rx::Observable<Movements> loadNextPage() override;
    void setFirstPage(const MarketsPlayMovementsResponse& response) override;
    std::string dateKey() const override { return dateKey_; }

    const std::shared_ptr<MarketsPlayMovementDetailService> service;

private:
    // Only declared here, which std::shared_ptr allows, so the paging details stay out of the
    // files that include this header.
    struct Pages;
    std::string dateKey_;
    // The records and the cursor, which the service keeps too.
    std::shared_ptr<Pages> pages_;
};

} // namespace drovo
