#pragma once
// The trades market's propose tab: the other teams of the market's division
// (never the user's own) by name in plain code-point order, narrowed by the
// lower-cased search text contained in the lower-cased name (no trimming, no
// minimum), the team's summary strip behind the search bar's button, and the
// empty view telling why nothing can be proposed (paused, closed, no team
// found). Nothing is computed before the first appearance; each appearance
// and each new item recompute the list and ask the team's roster again (the
// newest ask wins; a failure keeps the item's figures). An administrator
// looking at another division's market sees only that it is another
// division's, and nothing is asked. A tapped team opens a new proposal to it.
// Built in code (identifiers "<Class>.<outlet>").
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposeTeamCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace ui {
class Label;
class SearchBar;
} // namespace ui

namespace drovo {

class DefaultMarketsPlayFreeAgentsFilterButton;
class MarketsPlaySummaryView;

// The search bar ("Cerca squadra"; the return key ends the editing) and the
// button that shows and hides the summary strip under it (hidden at first).
class CORE_EXPORT MarketsPlayTradesProposeSearchView : public ui::View {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposeSearchView";
    static constexpr double barHeight = 76;
    static constexpr double summaryHeight = 72;
    explicit MarketsPlayTradesProposeSearchView(ui::Rect frame = {0, 0, 0, barHeight});
    ~MarketsPlayTradesProposeSearchView() override;
    // The bar, and the strip while it shows.
    double contentHeight() const;

    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::View> summaryContainer;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> summaryButton;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    rx::DisposeBag disposeBag;

private:
    class FieldDelegate;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
};

class CORE_EXPORT MarketsPlayTradesProposeTeamCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposeTeamCell";
    MarketsPlayTradesProposeTeamCell();
    ~MarketsPlayTradesProposeTeamCell() override;
    std::string className() const override { return typeName; }
    // Drops the previous team's logo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayTradesProposeTeamCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> logoImageView;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> managerNameLabel;
};

} // namespace drovo
