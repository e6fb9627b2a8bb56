#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchRow.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

// What a kind's list brings. A page's answer is handed back as the step that
// builds its rows (run on main when it is the latest), a team's as the step
// that opens its page.
struct MarketsPlayKindSearchPolicy {
    using Rows = std::vector<MarketsPlayKindMovementRow>;
    using BuildRows = std::function<Rows()>;
    // The first page, the list started again.
    std::function<rx::Observable<fnd::Result<BuildRows>>()> loadFirstPage;
    // Every row after the next page (the list as it was after a failure).
    std::function<rx::Observable<BuildRows>()> loadNextPage;
    std::function<bool()> hasNextPage;
    std::function<bool()> isLoading;
    std::function<rx::Observable<fnd::Result<std::function<void()>>>(std::int64_t teamId)> loadTeam;
    // The teams a search looks through (the market's division's).
    std::function<std::vector<MarketsTeam>()> teams;
    // A failed request's text: the first page's empty view, the team's toast.
    std::function<std::string(const fnd::Error&)> errorText;
    std::string noMovementsText;
    std::string searchHint;
    std::string noResultsImage = "markets_placeholder_search";
    // A page without rows still shows its (empty) section.
    bool keepsEmptySection = false;
};

} // namespace drovo
