/*
 * Turns a list of leagues or competitions into menu rows and passes a pick on to the sheet. Each
 * constructor builds its rows in the order given, marks those whose id equals the selected one,
 * and then calls wire() for the size, the anchor and the subscription. After that the rows no
 * longer change, so a new selection or list needs a new view model.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuViewModel.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuCellViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {

ui::Color selectionMenuBackground(bool selected) { return assetColor(selected ? "surface2" : "surface"); }

} // namespace

MatchDetailSelectionMenuViewModel::MatchDetailSelectionMenuViewModel(const std::vector<League>& leagues,
                                                                     std::int64_t selectedLeagueId,
                                                                     rx::PublishRelay<MatchDetailSelectionActions> actionsRelay,
                                                                     const std::shared_ptr<ui::View>& source)
    : disposeBag_(std::make_unique<rx::DisposeBag>()) {
    // If no id matches the selected one, no row is checked; an empty list leaves a menu without
    // rows.
    for (const auto& league : leagues) {
        MatchDetailSelectionMenuCellViewModel row;
        row.kind = MatchDetailSelectionMenuCellViewModel::Kind::leauge;
        auto& m = row.leauge;
        m.itemName = league.name;
        m.isCheckHidden = league.id != selectedLeagueId;
        m.backgroundColor = selectionMenuBackground(league.id == selectedLeagueId);
        // An empty address becomes no URL, yet the logo is not hidden, so the league's name keeps
        // its place beside the logo frame.
        m.logoURL = league.logoURL.empty() ? std::nullopt : fnd::URL::fromString(league.logoURL);
        m.isLogoHidden = false;
        m.isLeague = true;
        m.id = league.id;
        m.logoWidth = 28;
        rows_.push_back(std::move(row));
    }
    // Must come after the loop, because wire() takes the popover's height from the number of rows.
    wire(std::move(actionsRelay), source);
}

MatchDetailSelectionMenuViewModel::MatchDetailSelectionMenuViewModel(const std::vector<Competition>& competitions,
                                                                     std::int64_t selectedCompetitionId,
                                                                     rx::PublishRelay<MatchDetailSelectionActions> actionsRelay,
                                                                     const std::shared_ptr<ui::View>& source)
    : disposeBag_(std::make_unique<rx::DisposeBag>()) {
    for (const auto& competition : competitions) {
        MatchDetailSelectionMenuCellViewModel row;
        row.kind = MatchDetailSelectionMenuCellViewModel::Kind::competition;
        auto& m = row.competition;
        m.itemName = competition.name;
        m.isCheckHidden = competition.id != selectedCompetitionId;
        m.backgroundColor = selectionMenuBackground(competition.id == selectedCompetitionId);
        m.competitionType = competition.type;
        // The icon itself is looked up by the cell; here only its existence matters, and a type
        // without an icon name hides the image.
        m.isLogoHidden = !competitionTypeIconName(competition.type);
        m.isLeague = false;
        m.id = competition.id;
        m.logoWidth = 20;
        rows_.push_back(std::move(row));
    }
    wire(std::move(actionsRelay), source);
}

// Defined here because the header only declares DisposeBag, and unique_ptr needs the full type to
// delete it.
MatchDetailSelectionMenuViewModel::~MatchDetailSelectionMenuViewModel() = default;

// Shared end of both constructors. A null source gives width 0 and an expired anchor, but picks
// are still passed on.
void MatchDetailSelectionMenuViewModel::wire(rx::PublishRelay<MatchDetailSelectionActions> actionsRelay,
                                             const std::shared_ptr<ui::View>& source) {
    sourceView = source;
    const double width = source ? source->frame().width() : 0;
    // Three rows give 16 + 3 * 44 = 148 points. Seven rows are capped at five, 16 + 5 * 44 = 236,
    // and the rest is reached by scrolling.
    preferredSize = {width, verticalInsets + rowHeight * static_cast<double>(std::min(rows_.size(), visibleRows))};
    // The closure holds the relay and not this object, so the subscription in the bag does not
    // refer back to its owner.
    disposeBag_->insert(selectedItem.asObservable().subscribe([actionsRelay](const std::pair<std::int64_t, bool>& picked) {
        actionsRelay.accept(picked.second ? MatchDetailSelectionActions::selectLeague(picked.first)
                                          : MatchDetailSelectionActions::selectCompetition(picked.first));
    }));
}

// Sends the finished list once and has no later updates.
rx::Driver<std::vector<MatchDetailSelectionMenuCellViewModel>> MatchDetailSelectionMenuViewModel::dataSource() const {
    return rx::Driver<std::vector<MatchDetailSelectionMenuCellViewModel>>::just(rows_);
}

} // namespace drovo
