#pragma once
// The header of a standings section: a row of column titles, each a sort
// button. A tap cycles the column's direction, clears the other columns and
// publishes the new sort to the section, which sorts its rows.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Shared/Ranking/RankingSectionViewModel.hpp"
#include "Core/View/Components/Buttons/SortButton.hpp"
#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

class CORE_EXPORT BaseRankingHeaderView : public XIBUITableViewHeaderFooterView {
public:
    BaseRankingHeaderView();
    explicit BaseRankingHeaderView(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<SortButton> goalConcededButton;
    std::weak_ptr<SortButton> goalScoredButton;
    std::weak_ptr<SortButton> playedGamesButton;
    std::weak_ptr<SortButton> drawGamesButton;
    std::weak_ptr<SortButton> lostGamesButton;
    std::weak_ptr<SortButton> wonGamesButton;
    std::weak_ptr<SortButton> pointsButton;
    std::weak_ptr<SortButton> totalPointsButton;
    // Every sort button, in layout order.
    std::optional<std::vector<std::weak_ptr<SortButton>>> sortButtons;
    // The current bindings; a new one at each reuse.
    rx::DisposeBag disposeBag;

    // Shows the columns the header's rows fill (hiding the points column when
    // the section says so), binds every button and shows the section's
    // current sort. Bindings add up until reuse.
    void configure(const std::shared_ptr<RankingSectionViewModel>& section);
    void bindSortButton(const std::shared_ptr<SortButton>& button, const std::shared_ptr<RankingSectionViewModel>& section);
    std::shared_ptr<SortButton> sortButton(RankingSortButtonType type) const;
    // A button that is none of the outlets is a programming error: it stops the program.
    RankingSortButtonType sortType(const SortButton& button) const;

    // Whether the header titles that column: the base rows fill only the
    // played games and the two points; the fuller headers say more.
    virtual bool showsColumn(RankingSortButtonType type) const;

    void layoutSubviews() override;
    void prepareForReuse() override;

    // Its layout file, under "BaseRankingHeaderView".
    static void registerLayout();

private:
    void resetOtherButtons(const SortButton& tapped);
};

} // namespace drovo
