#pragma once
// A markets list that loads copies of the sample item (or fails) one second
// after each request, for screens shown without a back-end. Made with
// std::make_shared; used on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"

namespace drovo {

class MockMarketsListRepository : public DefaultMarketsListRepository,
                                  public std::enable_shared_from_this<MockMarketsListRepository> {
public:
    // `count` sample items, or the mock's error ("Errore mock mercato", 1000).
    struct DataLoadingResult {
        bool isError = false;
        std::int64_t count = 0;
        static DataLoadingResult items(std::int64_t count) { return {false, count}; }
        static DataLoadingResult error() { return {true, 0}; }
    };

    MockMarketsListRepository(MarketsListType listType, DataLoadingResult initialLoadingResult,
                              DataLoadingResult nextLoadingResult, DataLoadingResult refreshLoadingResult)
        : DefaultMarketsListRepository(listType),
          initialLoadingResult(initialLoadingResult),
          nextLoadingResult(nextLoadingResult),
          refreshLoadingResult(refreshLoadingResult) {}

    // Keeps the type it was made with.
    void changeListType(MarketsListType type) override;
    void loadNextPage() override;
    void refresh(std::function<void()> completion) override;

    // Refused while a load runs (only the completion is called). Not
    // appending empties the items at once; the result comes a second later.
    void simulateLoading(DataLoadingResult result, bool append, std::function<void()> completion);

    DataLoadingResult initialLoadingResult;
    DataLoadingResult nextLoadingResult;
    DataLoadingResult refreshLoadingResult;
    std::vector<MarketsListItem> items;
    bool isLoading = false;

private:
    void apply(DataLoadingResult result, bool append);
};

} // namespace drovo
