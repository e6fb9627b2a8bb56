#pragma once
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayTradesProposalsListRepository {
public:
    using Records = std::vector<MarketsPlayTradesProposalDTO>;
    virtual ~MarketsPlayTradesProposalsListRepository() = default;
    virtual const Records& items() const = 0;
    // A cursor is set (an empty one too).
    virtual bool hasNextPage() const = 0;
    virtual bool isLoading() const = 0;
    // Empties the records and the cursor at once; the first page's records or the failure.
    virtual rx::Observable<fnd::Result<Records>> loadFirstPage() = 0;
    // Every record loaded so far after this page; a failure adds nothing and is dropped.
    virtual rx::Observable<Records> loadNextPage() = 0;
};

} // namespace drovo
