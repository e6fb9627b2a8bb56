#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayTradesProposalsListService;

// Paged on the markets' paging helper: an answer to an older first page, or a
// next page asked before the latest first page, changes nothing.
class CORE_EXPORT DefaultMarketsPlayTradesProposalsListRepository : public virtual MarketsPlayTradesProposalsListRepository {
public:
    // Two constructors, not a default argument: the records are only declared here.
    explicit DefaultMarketsPlayTradesProposalsListRepository(std::shared_ptr<MarketsPlayTradesProposalsListService> service);
    DefaultMarketsPlayTradesProposalsListRepository(std::shared_ptr<MarketsPlayTradesProposalsListService> service,
                                                    Records records);
    ~DefaultMarketsPlayTradesProposalsListRepository() override;

    const Records& items() const override;
    bool hasNextPage() const override;
    bool isLoading() const override;
    rx::Observable<fnd::Result<Records>> loadFirstPage() override;
    rx::Observable<Records> loadNextPage() override;

    const std::shared_ptr<MarketsPlayTradesProposalsListService> service;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
