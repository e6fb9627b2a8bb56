#pragma once
// The markets list loaded from the markets back-end one page at a time. One
// load runs at a time; a call meanwhile only calls its own completion. A
// load's result runs on the main queue and refers to the repository weakly.
// Used on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Network/NetworkMarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/DefaultMarketsListRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT DefaultNetworkMarketsListRepository
    : public DefaultMarketsListRepository,
      public NetworkMarketsListRepository,
      public std::enable_shared_from_this<DefaultNetworkMarketsListRepository> {
public:
    explicit DefaultNetworkMarketsListRepository(std::shared_ptr<MarketsListService> service);

    std::shared_ptr<MarketsListService> service() const override { return service_; }
    const std::optional<std::string>& lastMarketId() const { return lastMarketId_; }

    // Loads a page: appended after the items, or replacing them.
    void fetchMarkets(bool append, std::function<void()> completion = nullptr);

    void changeListType(MarketsListType type) override;
    void reload() override;
    // Nothing after the last page (no cursor).
    void nextPage() override;

private:
    void handle(const fnd::Result<MarketsListResponse>& result, bool append);
    void startAfresh();

    std::shared_ptr<MarketsListService> service_;
    std::optional<std::string> lastMarketId_;
};

} // namespace drovo
