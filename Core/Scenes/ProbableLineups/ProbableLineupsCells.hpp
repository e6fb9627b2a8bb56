/*
 * Declares the views the line-ups screen recycles: cells for its two collection views, cells for
 * tables, and the headers and footers around sections. The controller dequeues a view by its
 * typeName and fills it at once, through configure where the class has one and through the public
 * outlets otherwise. The views that can hold Rx subscriptions carry their own bag, so those
 * subscriptions belong to the view and not to the screen. Outlets are public shared pointers,
 * which lets callers reach them directly.
 */
#pragma once
// The cells and supplementary views of the probable line-ups screen, built in
// code (identifiers "<Class>.<outlet>"); each is registered by class under its
// class name, which is also the element kind of the supplementary views.
#include <memory>

#include "Core/Scenes/ProbableLineups/ProbableDoubtsPlayersDetailsCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsPlayerCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsTeamHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsMatchCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsModels.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersDetailsSubHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersFooterViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
// Forward declarations are enough here because the classes below hold these types through
// shared_ptr; code that calls into an outlet needs the full definition.
class DownloadableImageView;
}
namespace ui {
class LayoutConstraint;
class Button;
class ChartView;
class ImageView;
class Label;
class ProgressView;
class TableView;
class View;
} // namespace ui

namespace drovo {

class RoundedView;
class SingleRoleView;

// A match in the strip. The bar that marks the selected match is not part of this cell: it is a
// separate supplementary view that the controller colours from the same view model's isSelected.
class CORE_EXPORT ProbableLineupsMatchCell : public ui::CollectionViewCell {
public:
    // The same constant goes to registerClass and to dequeue, so the two stay in step when it
    // changes.
    static constexpr const char* typeName = "ProbableLineupsMatchCell";
    ProbableLineupsMatchCell();
    ~ProbableLineupsMatchCell() override;
    // The reference points into the data source's current item, which a later section update can
    // replace, so anything needed after the call has to be copied.
    void configure(const ProbableLineupsMatchCellViewModel& viewModel);
    void prepareForReuse() override;
    std::shared_ptr<pictoran::DownloadableImageView> homeTeamLogo, awayTeamLogo;
    std::shared_ptr<ui::View> containerView;
};

// One row pairs a home player with an away player, so rows count pairs: 11 starter rows stand for
// up to 22 players.
class CORE_EXPORT ProbableLineupsPlayersCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "ProbableLineupsPlayersCell";
    ProbableLineupsPlayersCell();
    ~ProbableLineupsPlayersCell() override;
    void configure(const ProbableLineupsPlayersCellViewModel& viewModel);
    void prepareForReuse() override;
    // The outlets of one half of the row. Both halves use this struct, so an outlet added here
    // exists for home and away alike and has to be built for both.
    struct Side {
        std::shared_ptr<SingleRoleView> roleView;
        std::shared_ptr<ui::Label> nameLabel, percentageLabel;
        std::shared_ptr<ui::ProgressView> progressBar;
        std::shared_ptr<ui::ImageView> benchIndicator;
        std::shared_ptr<ui::Button> button;
    };
    Side home, away;
    // The cell outlives the row it shows, because it is recycled. A subscription still in the bag
    // when the cell moves on would keep acting for the earlier players.
    rx::DisposeBag disposeBag;
};

// Has no configure: listCell writes both labels on each dequeue, so neither keeps text from an
// earlier team.
class CORE_EXPORT ProbableLineupsTeamDescriptionCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "ProbableLineupsTeamDescriptionCell";
    ProbableLineupsTeamDescriptionCell();
    ~ProbableLineupsTeamDescriptionCell() override;
    std::shared_ptr<ui::Label> nameLabel, descriptionLabel;
};

// A table cell, so it fits a table such as the one inside ProbableLineupsDoubtsCell; the screen's
// own collection views do not register it.
class CORE_EXPORT ProbableLineupsDoubtsPlayerCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "ProbableLineupsDoubtsPlayerCell";
    ProbableLineupsDoubtsPlayerCell();
    ~ProbableLineupsDoubtsPlayerCell() override;
    void configure(const ProbableLineupsDoubtsPlayerCellViewModel& viewModel);
    std::shared_ptr<ui::View> indicator;
    std::shared_ptr<ui::Label> playerNameLabel, percentageLabel;
};

// Nests a chart and a table inside one collection cell, and has labels for the case without data.
// Its height follows from which of the two end constraints below is in force.
class CORE_EXPORT ProbableLineupsDoubtsCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "ProbableLineupsDoubtsCell";
    ProbableLineupsDoubtsCell();
    ~ProbableLineupsDoubtsCell() override;
    // The pie's one-time style: no legend, no description, no touches.
    void setupChart();
    void configure(const ProbableLineupsDoubtsCellViewModel& viewModel);
    void prepareForReuse() override;
    std::shared_ptr<ui::View> dataContainer, doubtContainer, separator;
    std::shared_ptr<ui::ChartView> chartView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::Label> descriptionLabel, noDataLabel;
    // A plain number in spite of its name, not a ui::LayoutConstraint: assigning it moves nothing
    // until code applies it to the table.
    double tableHeightConstraint = 0;
    // The cell ends under the duel's comment, or under the no-duel text alone.
    std::shared_ptr<ui::LayoutConstraint> endsUnderComment, endsUnderNoData;
    // Tied to the duel on show, so its contents must not carry over when the cell is given another
    // one.
    rx::DisposeBag disposeBag;
};

// Shows a home and an away player side by side. The class declares no prepareForReuse, so
// configure is where all four labels have to be brought up to date, also when one side is empty.
class CORE_EXPORT ProbableDoubtsPlayersDetailsCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "ProbableDoubtsPlayersDetailsCell";
    ProbableDoubtsPlayersDetailsCell();
    ~ProbableDoubtsPlayersDetailsCell() override;
    void configure(const ProbableDoubtsPlayersDetailsCellViewModel& viewModel);
    std::shared_ptr<ui::Label> homePlayerNameLabel, homePlayerDescriptionLabel, awayPlayerNameLabel, awayPlayerDescriptionLabel;
};

// Heads the players section. The controller calls configure only when the section has a
// headerViewModel; without one the header appears as it was dequeued.
class CORE_EXPORT ProbableLineupsPlayersHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsPlayersHeader";
    ProbableLineupsPlayersHeader();
    ~ProbableLineupsPlayersHeader() override;
    void configure(const ProbableLineupsPlayersHeaderViewModel& viewModel);
    void prepareForReuse() override;
    // The kick-off on one line in the middle, the teams beside it.
    void layoutSubviews() override;
    std::shared_ptr<ui::Label> homeTeamLabel, awayTeamLabel, homeFormationLabel, awayFormationLabel, dateLabel;
    std::shared_ptr<ui::Button> homeTeamButton, awayTeamButton;
    // Has to be renewed between matches, or a tap on a team button could still be answered for the
    // previous match.
    rx::DisposeBag disposeBag;
};

class CORE_EXPORT ProbableLineupsPlayersFooter : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsPlayersFooter";
    ProbableLineupsPlayersFooter();
    ~ProbableLineupsPlayersFooter() override;
    void configure(const ProbableLineupsPlayersFooterViewModel& viewModel);
    void prepareForReuse() override;
    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::Button> button;
    // Same role as the bag in the header, here for the footer's button.
    rx::DisposeBag disposebag;
};

// The "Panchina" label above the bench rows.
class CORE_EXPORT ProbableLineupsPlayersBenchView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsPlayersBenchView";
    ProbableLineupsPlayersBenchView();
    ~ProbableLineupsPlayersBenchView() override;
    // The controller returns this view without writing the label, so the text does not come from
    // the section's data.
    std::shared_ptr<ui::Label> label;
};

// The comments section's title.
class CORE_EXPORT ProbableLineupsHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsHeader";
    ProbableLineupsHeader();
    ~ProbableLineupsHeader() override;
    std::shared_ptr<ui::Label> label;
};

// Serves the home and the away doubts alike; the section's doubtsViewModel decides which team it
// shows.
class CORE_EXPORT ProbableLineupsDoubtsTeamHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsDoubtsTeamHeader";
    ProbableLineupsDoubtsTeamHeader();
    ~ProbableLineupsDoubtsTeamHeader() override;
    void configure(const ProbableLineupsDoubtsTeamHeaderViewModel& viewModel);
    void prepareForReuse() override;
    void layoutSubviews() override;
    std::shared_ptr<pictoran::DownloadableImageView> teamLogoImageview;
    std::shared_ptr<ui::View> headerView, subHeaderView, subHeaderLabelContainer;
    std::shared_ptr<ui::Label> subHeaderLabel;
};

// Shared by the banned, unavailable, in-doubt and warned sections, which differ here only in the
// subHeaderViewModel they pass.
class CORE_EXPORT ProbableLineupsPlayersDetailsSubHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsPlayersDetailsSubHeader";
    ProbableLineupsPlayersDetailsSubHeader();
    ~ProbableLineupsPlayersDetailsSubHeader() override;
    void configure(const ProbableLineupsPlayersDetailsSubHeaderViewModel& viewModel);
    std::shared_ptr<ui::View> containerView, topSeparator;
    std::shared_ptr<ui::Label> label;
};

// Closes the same four sections. It takes no data, so the controller returns it straight after
// dequeuing.
class CORE_EXPORT ProbableLineupsPlayerDetailsFooter : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "ProbableLineupsPlayerDetailsFooter";
    ProbableLineupsPlayerDetailsFooter();
    ~ProbableLineupsPlayerDetailsFooter() override;
    std::shared_ptr<RoundedView> roundView;
};

// A table cell for the search, which runs in its own results controller; the line-ups controller
// neither registers nor dequeues it.
class CORE_EXPORT ProbableLineupsSearchCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "ProbableLineupsSearchCell";
    ProbableLineupsSearchCell();
    ~ProbableLineupsSearchCell() override;
    void configure(const ProbableLineupsSearchCellViewModel& viewModel);
    std::shared_ptr<SingleRoleView> roleView;
    std::shared_ptr<ui::Label> playerNameLabel, percentageLabel, stateLabel;
    std::shared_ptr<ui::View> percentageContainer, stateContainer;
    std::shared_ptr<ui::ProgressView> percentageBar;
    std::shared_ptr<ui::ImageView> benchIndicator;
};

} // namespace drovo
