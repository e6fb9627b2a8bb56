#pragma once
// The markets list loaded from the markets back-end one page at a time, its
// markets, cursor and loading flag kept in the list's pages. One load runs
// at a time; a call meanwhile only calls its own completion. A
// load remembers the type and division it asked for: a result that is no
// longer current is dropped and the current type's first page loads. A
// load's result runs on the main queue and refers to the repository weakly.
// Made with std::make_shared; used on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/NetworkMarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/DefaultMarketsListRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT DefaultNetworkMarketsListRepository
    : public DefaultMarketsListRepository,
      public NetworkMarketsListRepository,
      public std::enable_shared_from_this<DefaultNetworkMarketsListRepository> {
public:
    explicit DefaultNetworkMarketsListRepository(std::shared_ptr<MarketsListService> service);
    ~DefaultNetworkMarketsListRepository() override;

    std::shared_ptr<MarketsListService> service() const override { return service_; }
    // The markets loaded, in server order; the next page's cursor (none after the last).
    const std::vector<MarketsListItem>& items() const;
    const std::optional<std::string>& lastMarketId() const;
    bool isLoading() const;

    // Loads a page: appended after the items, or replacing them (the old
    // items stay published until the answer).
    void load(bool append, std::function<void()> completion = nullptr);

    // Also the service's division, at once.
    void setCurrentDivision(std::string division) override;
    void changeListType(MarketsListType type) override;
    // Nothing after the last page (no cursor) or while a load runs.
    void loadNextPage() override;
    void refresh(std::function<void()> completion) override;

private:
    struct LoadKey {
        MarketsListType type;
        std::string division;
        bool operator==(const LoadKey&) const = default;
    };
    LoadKey currentKey() const { return {listType_, currentDivision_}; }
    void handle(const fnd::Result<MarketsListResponse>& result, bool append, std::uint64_t asked,
                const LoadKey& key, std::function<void()> completion);

    struct Pages;
    std::shared_ptr<MarketsListService> service_;
    std::shared_ptr<Pages> pages_;
};

} // namespace drovo
