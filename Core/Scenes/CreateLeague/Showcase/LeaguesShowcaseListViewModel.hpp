#pragma once
// The public-league list: pages of 10 from the server, the first asked at
// creation; reaching the bottom asks the next one unless a page is loading or
// the last one has come; a pull, a new filter or a settled search text (200 ms
// without typing, empty counting as none) start again from page 1 at once,
// abandoning a page still loading, and page 1 replaces the rows (later pages
// add to them). A failed page keeps the
// rows, shows the error toast and stops the refresh control: later pulls,
// pages, searches and taps work as before. Rows open their league's detail;
// the filter button opens the filter form on the filter applied.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class LeaguesShowcaseListService;

using LeaguesShowcaseListSection = ui::AnimatableSectionModel<std::string, LeaguesShowcaseListCellViewModel>;

class CORE_EXPORT LeaguesShowcaseListViewModelInput {
public:
    virtual ~LeaguesShowcaseListViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> filterButtonSelected() const = 0;
    virtual rx::BehaviorRelay<rx::Void> requestNextPage() const = 0;
    virtual rx::BehaviorRelay<rx::Void> requestRefresh() const = 0;
    virtual rx::PublishRelay<ui::IndexPath> itemSelected() const = 0;
};

class CORE_EXPORT LeaguesShowcaseListViewModelOutput {
public:
    virtual ~LeaguesShowcaseListViewModelOutput() = default;
    virtual rx::Driver<std::vector<LeaguesShowcaseListSection>> data() const = 0;
    virtual rx::Driver<rx::Void> endRefreshing() const = 0;
    virtual std::string title() const = 0;
};

class CORE_EXPORT LeaguesShowcaseListViewModel : public LeaguesShowcaseListViewModelInput,
                                                 public LeaguesShowcaseListViewModelOutput {
public:
    using RouterType = std::optional<ui::StrongRouter<LeaguesShowcaseRoute>>;
    static constexpr int pageSize = 10;

    LeaguesShowcaseListViewModel(RouterType router, std::shared_ptr<LeaguesShowcaseListService> service);
    ~LeaguesShowcaseListViewModel() override;

    rx::PublishRelay<rx::Void> filterButtonSelected() const override;
    rx::BehaviorRelay<rx::Void> requestNextPage() const override;
    rx::BehaviorRelay<rx::Void> requestRefresh() const override;
    rx::PublishRelay<ui::IndexPath> itemSelected() const override;
    rx::PublishRelay<std::optional<std::string>> searchText() const;

    rx::Driver<std::vector<LeaguesShowcaseListSection>> data() const override;
    rx::Driver<rx::Void> endRefreshing() const override;
    std::string title() const override;

    // The filter applied, search text included; the filter form writes into it.
    rx::BehaviorRelay<LeaguesShowcaseFilterDataModel> filterRelay() const;
    // Whether a page request is in flight.
    bool isLoading() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
