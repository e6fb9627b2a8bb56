/*
 * Builds, fills and lays out the row of sort buttons above a standings section, and keeps their
 * arrows in step with the section's sort relay. The constructors load the registered layout, which
 * sets the weak outlets and the ordered button list that the other methods walk. Configuring then
 * decides which columns are visible, subscribes to the taps and draws the arrow of the relay's
 * current sort. A tap updates the buttons first and then publishes to the relay. Reuse drops those
 * subscriptions before the header serves another section.
 */
#include "Core/Scenes/Shared/Ranking/BaseRankingHeaderView.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Core/Scenes/Shared/Ranking/RankingColumns.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// Sets the state directly, with the arrow that goes with it, or no image for `wild`. It does not
// touch the relay, so configuring, clearing and reusing a header can redraw buttons without asking
// for a new sort.
void showRankingSortState(SortButton& button, SortButton::SortingState state) {
    button.currentState = state;
    switch (state) {
    case SortButton::SortingState::ascending:
        button.setImage(ui::Image::named("sort_arrow_ascending"), ui::controlStateNormal);
        break;
    case SortButton::SortingState::descending:
        button.setImage(ui::Image::named("sort_arrow_descending"), ui::controlStateNormal);
        break;
    case SortButton::SortingState::wild: button.setImage(nullptr, ui::controlStateNormal); break;
    }
}

} // namespace

namespace {
// The standings feature has no registration step of its own yet: the layout
// is registered on first use.
void loadRankingHeaderLayout(BaseRankingHeaderView& view) {
    // The comma expression runs the registration inside the static's initializer: it happens once,
    // however many headers are made, and before loadXIBContent looks for the layout.
    static const bool registered = (BaseRankingHeaderView::registerLayout(), true);
    (void)registered;
    loadXIBContent(view);
    // A column is barely wider than its title and arrow: an inset beside the
    // arrow would squeeze it to a sliver. The arrow has its own view, which
    // the button places before the title.
    if (view.sortButtons)
        for (const auto& weak : *view.sortButtons)
            if (auto button = weak.lock()) {
                button->imageEdgeInsets = {};
                (void)button->imageView();
            }
}
} // namespace

BaseRankingHeaderView::BaseRankingHeaderView() { loadRankingHeaderLayout(*this); }
BaseRankingHeaderView::BaseRankingHeaderView(ui::FromNib nib, ui::Rect frame) : XIBUITableViewHeaderFooterView(nib, frame) {
    loadRankingHeaderLayout(*this);
}

// A null section leaves the header as it was. Only the current column's arrow is drawn here; the
// other buttons count on prepareForReuse having set them to `wild`.
void BaseRankingHeaderView::configure(const std::shared_ptr<RankingSectionViewModel>& section) {
    if (!section) return;
    // Visibility is written for shown and hidden columns alike, so a reused header keeps nothing
    // from its last section. The points column needs both: a header that titles it and a section
    // that does not hide it.
    for (const auto type :
         {RankingSortButtonType::playedGames, RankingSortButtonType::winGames, RankingSortButtonType::drawGames,
          RankingSortButtonType::lostGames, RankingSortButtonType::goalScored, RankingSortButtonType::goalConceded,
          RankingSortButtonType::points, RankingSortButtonType::totalPoints})
        if (auto button = sortButton(type))
            button->setHidden(!showsColumn(type) || (type == RankingSortButtonType::points && section->shouldHidePoints()));
    if (sortButtons)
        for (const auto& weak : *sortButtons)
            if (auto button = weak.lock()) bindSortButton(button, section);
    // The relay holds the latest sort, so a header dequeued again shows the arrow chosen earlier,
    // even if another header view took that tap.
    const auto current = section->sortingRelay().value();
    if (auto button = sortButton(current.type)) showRankingSortState(*button, current.state);
}

// Asked from configure and not from the constructors, where a virtual call would still land here
// instead of in a subclass's override.
bool BaseRankingHeaderView::showsColumn(RankingSortButtonType type) const {
    return type == RankingSortButtonType::playedGames || type == RankingSortButtonType::points ||
           type == RankingSortButtonType::totalPoints;
}

// The header must already be owned by a shared_ptr, or shared_from_this throws; this cannot be
// called from a constructor.
void BaseRankingHeaderView::bindSortButton(const std::shared_ptr<SortButton>& button,
                                           const std::shared_ptr<RankingSectionViewModel>& section) {
    // The closure is held by the header's own disposeBag, so a strong pointer to the header would
    // form a cycle and keep it alive. With weak ones, a tap that finds the button or header gone
    // is ignored.
    std::weak_ptr<SortButton> weakButton = button;
    auto weakSelf = std::weak_ptr<ui::View>(shared_from_this());
    auto relay = section->sortingRelay();
    disposeBag.insert(ui::reactive::tap(button).subscribe([weakButton, weakSelf, relay](const rx::Void&) {
        auto tapped = weakButton.lock();
        auto self = std::static_pointer_cast<BaseRankingHeaderView>(weakSelf.lock());
        if (!tapped || !self) return;
        // The order counts: toggle sets the state that is then published, and the other arrows are
        // cleared before the relay fires, so a subscriber that reacts at once finds a single
        // column marked.
        tapped->toggle();
        self->resetOtherButtons(*tapped);
        relay.accept(RankingSortModel{self->sortType(*tapped), tapped->currentState});
    }));
}

void BaseRankingHeaderView::resetOtherButtons(const SortButton& tapped) {
    if (!sortButtons) return;
    for (const auto& weak : *sortButtons) {
        auto button = weak.lock();
        // The tapped button is told apart by address, as it has just taken its new state. With
        // points descending and a tap on played games, points is the one button cleared.
        if (!button || button.get() == &tapped || button->currentState == SortButton::SortingState::wild) continue;
        showRankingSortState(*button, SortButton::SortingState::wild);
    }
}

// Null when the outlet was never set or its button is gone, so callers check the result.
std::shared_ptr<SortButton> BaseRankingHeaderView::sortButton(RankingSortButtonType type) const {
    switch (type) {
    case RankingSortButtonType::playedGames: return playedGamesButton.lock();
    case RankingSortButtonType::winGames: return wonGamesButton.lock();
    case RankingSortButtonType::drawGames: return drawGamesButton.lock();
    case RankingSortButtonType::lostGames: return lostGamesButton.lock();
    case RankingSortButtonType::goalScored: return goalScoredButton.lock();
    case RankingSortButtonType::goalConceded: return goalConcededButton.lock();
    case RankingSortButtonType::points: return pointsButton.lock();
    case RankingSortButtonType::totalPoints: return totalPointsButton.lock();
    }
    return nullptr;
}

// The inverse of sortButton, matching by address. An expired outlet locks to null and cannot match
// a live button.
RankingSortButtonType BaseRankingHeaderView::sortType(const SortButton& button) const {
    const std::pair<const std::weak_ptr<SortButton>*, RankingSortButtonType> outlets[] = {
        {&playedGamesButton, RankingSortButtonType::playedGames}, {&pointsButton, RankingSortButtonType::points},
        {&totalPointsButton, RankingSortButtonType::totalPoints}, {&goalConcededButton, RankingSortButtonType::goalConceded},
        {&goalScoredButton, RankingSortButtonType::goalScored},   {&drawGamesButton, RankingSortButtonType::drawGames},
        {&lostGamesButton, RankingSortButtonType::lostGames},     {&wonGamesButton, RankingSortButtonType::winGames},
    };
    for (const auto& [outlet, type] : outlets)
        if (outlet->lock().get() == &button) return type;
    std::fputs("BaseRankingHeaderView: a sort button that is no column of the header\n", stderr);
    std::abort();
}

// The base class lays out first, so the frames set here have the last word. Each pass recomputes
// them from the current width, which lets the columns follow a resized table.
void BaseRankingHeaderView::layoutSubviews() {
    XIBUITableViewHeaderFooterView::layoutSubviews();
    auto container = containerView.lock();
    if (!container) return;
    // The card across the table, the titles over the rows' figures.
    const double width = std::max(0.0, bounds().width() - 2 * RankingColumns::cardInset);
    const ui::Rect frame = container->frame();
    container->setFrame({RankingColumns::cardInset, frame.minY(), width, frame.height()});
    if (sortButtons) {
        // On a 375 point table the card is 359 wide: figures take 24 each (359 / 15 is just below
        // the minimum), the total 48, so the first column starts at 139 and the total at 307.
        const RankingColumns columns(width);
        // The index in sortButtons is the column number, so an expired button still keeps its slot
        // and the ones after it do not shift.
        for (std::size_t i = 0; i < sortButtons->size(); ++i)
            if (auto button = (*sortButtons)[i].lock()) {
                const ui::Rect at = button->frame();
                const int column = static_cast<int>(i);
                button->setFrame({columns.minX(column), at.minY(), columns.width(column), at.height()});
            }
    }
    roundCorners(*container, ui::minXMinYCorner | ui::maxXMinYCorner, 10);
}

void BaseRankingHeaderView::prepareForReuse() {
    XIBUITableViewHeaderFooterView::prepareForReuse();
    // Replacing the bag ends the old subscriptions. If they stayed, one tap would toggle the
    // button once per binding and also publish to the previous section's relay.
    disposeBag = rx::DisposeBag();
    if (!sortButtons) return;
    for (const auto& weak : *sortButtons)
        if (auto button = weak.lock()) showRankingSortState(*button, SortButton::SortingState::wild);
}

// The builder makes the view tree and fills the owner's outlets. Those are weak, so the tree
// returned as root has to keep the container and buttons alive.
void BaseRankingHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<BaseRankingHeaderView>(
        "BaseRankingHeaderView", [](BaseRankingHeaderView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 375, 36});
            // 359 is the 375 of the root less the 8 point card inset on both sides; layoutSubviews
            // replaces these starting frames with ones for the real width.
            auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 0, 359, 36});
            container->setBackgroundColor(ui::Color::white());
            root->addSubview(container);
            owner.containerView = container;
            // Layout order, left to right.
            const std::pair<std::weak_ptr<SortButton> BaseRankingHeaderView::*, const char*> columns[] = {
                {&BaseRankingHeaderView::playedGamesButton, "G"}, {&BaseRankingHeaderView::wonGamesButton, "V"},
                {&BaseRankingHeaderView::drawGamesButton, "N"},   {&BaseRankingHeaderView::lostGamesButton, "P"},
                {&BaseRankingHeaderView::goalScoredButton, "GF"}, {&BaseRankingHeaderView::goalConcededButton, "GS"},
                {&BaseRankingHeaderView::pointsButton, "Pt"},     {&BaseRankingHeaderView::totalPointsButton, "PtT"},
            };
            std::vector<std::weak_ptr<SortButton>> all;
            const RankingColumns geometry(359);
            int column = 0;
            for (const auto& [outlet, title] : columns) {
                auto button =
                    std::make_shared<SortButton>(ui::fromNib, ui::Rect{geometry.minX(column), 0, geometry.width(column), 36});
                button->setTitle(title, ui::controlStateNormal);
                // The arrow takes the title's ink (the button tints with its title colour).
                button->setTitleColor(ui::Color::black(), ui::controlStateNormal);
                container->addSubview(button);
                owner.*outlet = button;
                // This order must stay that of RankingColumns, seven figures and then the total,
                // because layoutSubviews places the buttons by their position in this list.
                all.push_back(button);
                ++column;
            }
            owner.sortButtons = all;
            return root;
        });
}

} // namespace drovo
