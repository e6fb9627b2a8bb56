#pragma once
// The rounds pages of smart auctions and sealed bids: the forms that add a
// round (a proposed date, the round's roles, create) and the lists of the
// rounds added so far (latest end first, a locked row for a round the
// started market already had, a counter against the most rounds a market may
// have), and the role selector the forms open. Lists are values built anew
// at every change of the page: a row only sends its removal, and the wizard
// builds the list again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class DatePicker;
class TableViewDataSource;
} // namespace ui

namespace drovo {

class PrimaryLargeButton;

// The roles of a round as a row of 22-point role badges (the role's colour,
// its short label in "onPrimary", or dark ink on a light fill), 6 points apart,
// in the order given; each configuration replaces the previous badges.
class CORE_EXPORT MarketsCreateWizardRoundsRolesView : public ui::View {
public:
    explicit MarketsCreateWizardRoundsRolesView(ui::Rect frame = {0, 0, 200, 24});
    void configure(const std::vector<MarketsPlayerRole>& roles);
    void addRoleBadge(MarketsPlayerRole role);
    // As wide as its badges and their spacing, as high as a badge: placed at
    // its own size, the equal badges keep their 22 points.
    ui::Size intrinsicContentSize() const override;
    std::vector<std::string> badgeTexts() const;

    std::shared_ptr<ui::StackView> stackView;
};

// ---- the forms

// A smart-auction round: its end and its roles.
class CORE_EXPORT MarketsCreateWizardNewRoundCellViewModel {
public:
    MarketsCreateWizardNewRoundCellViewModel(std::vector<MarketsCreateSmartAuctionRound> rounds,
                                             const MarketsCreateSmartAuctionRoundStructure& structure,
                                             MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardRouteRelay routeRelay,
                                             bool isVelandra);

    rx::PublishRelay<rx::Void> createRelay;
    rx::PublishRelay<std::shared_ptr<ui::View>> tapOnRolesRelay;
    rx::BehaviorRelay<std::vector<MarketsCreateSmartAuctionRound>> roundsRelay;
    // Every available role at first; shared with the role selector.
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> rolesRelay;
    // The latest end of the rounds (the market's start without one) plus the
    // time-out and 15 minutes: proposed and earliest end of the next round.
    rx::Observable<fnd::Date> nextRoundDefaultDate() const;
    // A role chosen and fewer than 24 rounds.
    rx::Observable<bool> isCreateButtonEnabled() const;
    std::string formattedMarketsStartDate;
    rx::PublishRelay<fnd::Date> selectedDate;
    std::int64_t timeout = 0;
    rx::DisposeBag disposeBag;

private:
    fnd::Date marketStartDate_;
    fnd::Date candidateDate_;
};

// A sealed-bid round: its start, its end and its roles.
class CORE_EXPORT MarketsCreateWizardNewSealedBidRoundCellViewModel {
public:
    MarketsCreateWizardNewSealedBidRoundCellViewModel(std::vector<MarketsCreateSealedBidRound> rounds,
                                                      const MarketsCreateSealedBidRoundStructure& structure,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateWizardRouteRelay routeRelay, bool isVelandra);

    rx::PublishRelay<rx::Void> createRelay;
    rx::PublishRelay<std::shared_ptr<ui::View>> tapOnRolesView;
    rx::BehaviorRelay<std::vector<MarketsCreateSealedBidRound>> roundsRelay;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> rolesRelay;
    // The latest end of the rounds (the market's start without one) plus 15
    // minutes: the proposed start, and the end picker's minimum.
    rx::Observable<fnd::Date> startRoundDefaultDate() const;
    // A role chosen, an end chosen, start before end, fewer than 24 rounds.
    rx::Observable<bool> isCreateButtonEnabled() const;
    std::string formattedMarketsStartDate;
    rx::PublishRelay<fnd::Date> selectedStartDate;
    rx::BehaviorRelay<std::optional<fnd::Date>> selectedEndDate{std::nullopt};
    rx::Observable<bool> isPlaceHolderHidden() const;
    // Nearly transparent (still touchable) until an end is chosen.
    rx::Observable<double> datePickerAlpha() const;
    // Two hours after the proposed start.
    rx::Observable<fnd::Date> endDefaultDate() const;
    rx::DisposeBag disposeBag;

private:
    fnd::Date proposedStart_;
    rx::BehaviorRelay<fnd::Date> candidateStart_;
};

// ---- the lists

// A smart-auction round's row: its end; a sealed-bid round's: its start and end.
struct MarketsCreateWizardRoundsListItemCellViewModel {
    MarketsCreateSmartAuctionRound item;
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

struct MarketsCreateWizardSealedBidRoundsListItemCellViewModel {
    MarketsCreateSealedBidRound item;
    std::string endFormattedDate;
    std::string startFormattedDate;
    std::set<MarketsPlayerRole> roles;
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

// A list's row: a round's, or the placeholder while there is none.
template <class Model>
struct MarketsCreateWizardRoundsListRow {
    enum class Kind { item, empty };
    Kind kind = Kind::empty;
    std::optional<Model> viewModel;
};
using MarketsCreateWizardRoundsListItemCellType =
    MarketsCreateWizardRoundsListRow<MarketsCreateWizardRoundsListItemCellViewModel>;
using MarketsCreateWizardSealedBidRoundsListItemCellType =
    MarketsCreateWizardRoundsListRow<MarketsCreateWizardSealedBidRoundsListItemCellViewModel>;

// A list of rounds as its cell shows it: one section of the rows, and the
// counter.
template <class Row>
struct MarketsCreateWizardRoundsList {
    std::vector<MarketsCreateWizardRoundsListRow<Row>> rows;
    std::string counter;
};

// `savedRounds`: the rounds the started market already had; they cannot be deleted.
struct CORE_EXPORT MarketsCreateWizardRoundsListCellViewModel
    : MarketsCreateWizardRoundsList<MarketsCreateWizardRoundsListItemCellViewModel> {
    MarketsCreateWizardRoundsListCellViewModel(const std::vector<MarketsCreateSmartAuctionRound>& rounds,
                                               const std::vector<MarketsCreateSmartAuctionRound>& savedRounds,
                                               MarketsCreateWizardActionRelay actionRelay);
};

struct CORE_EXPORT MarketsCreateWizardSealedBidRoundsListCellViewModel
    : MarketsCreateWizardRoundsList<MarketsCreateWizardSealedBidRoundsListItemCellViewModel> {
    MarketsCreateWizardSealedBidRoundsListCellViewModel(const std::vector<MarketsCreateSealedBidRound>& rounds,
                                                        const std::vector<MarketsCreateSealedBidRound>& savedRounds,
                                                        MarketsCreateWizardActionRelay actionRelay);
};

// ---- the role selector

// The role selector of a new round: a popover, without arrow, of the
// league's role system (the four classic roles, or the Velandra goalkeepers
// and outfield players), each a badge and a title. A tap toggles the role in
// the form's own relay, so the form redraws at once and closing the popover
// commits nothing.
struct MarketsRoleSelectorCellViewModel {
    fnd::UUID id;
    bool isSelected = false;
    // "#" and six lower-case hexadecimal digits.
    std::string hexColorString;
    std::string abbreviation;
    std::string title;
    MarketsPlayerRole role = MarketsPlayerRole::Portiere;
    bool operator==(const MarketsRoleSelectorCellViewModel& other) const { return title == other.title; }
};

class CORE_EXPORT MarketsRoleSelectorViewModel {
public:
    // `selectedRoles` is the form's relay itself.
    MarketsRoleSelectorViewModel(rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles, bool isVelandraLeague);

    // One row per offered role, rebuilt at every change of the selection.
    rx::Observable<std::vector<MarketsRoleSelectorCellViewModel>> data() const;
    static std::vector<MarketsRoleSelectorCellViewModel> makeCellViewModels(const std::vector<MarketsPlayerRole>& roles,
                                                                            const std::set<MarketsPlayerRole>& selectedRoles);
    const std::vector<MarketsPlayerRole>& offeredRoles() const { return roles_; }

    // 208 for the classic roles, 136 for the Velandra ones.
    double prefferedHeight = 208;
    rx::PublishRelay<MarketsPlayerRole> selectedRole;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsPlayerRole> roles_;
};

class CORE_EXPORT MarketsRoleSelectorController : public BaseViewController {
public:
    explicit MarketsRoleSelectorController(std::shared_ptr<MarketsRoleSelectorViewModel> viewModel);

    std::weak_ptr<ui::CollectionView> collectionView;
    const std::shared_ptr<MarketsRoleSelectorViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The rows from the view model; a row's selection toggles its role.
    void bindOutputs() override;

private:
    class Link;
    void updatePreferredSize();
    std::shared_ptr<Link> link_;
};

class CORE_EXPORT MarketsRoleSelectorCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsRoleSelectorCell";
    explicit MarketsRoleSelectorCell(ui::Rect frame = {0, 0, 240, 32});
    std::string className() const override { return typeName; }
    // Selected: a filled badge with "onPrimary" text; otherwise outlined in the role's colour.
    void configure(const MarketsRoleSelectorCellViewModel& model);

    std::weak_ptr<ui::View> roleView;
    std::weak_ptr<LabelLarge> roleViewLabel;
    std::weak_ptr<TitleMedium> mainLabel;
};

// The selector as a popover under the anchor: the source rectangle is the
// anchor's bounds moved down to its bottom edge plus half the selector's
// height. None without a view model or an anchor.
CORE_EXPORT std::shared_ptr<MarketsRoleSelectorController> marketsRoleSelectorPopover(
    std::shared_ptr<MarketsRoleSelectorViewModel> viewModel, const std::shared_ptr<ui::View>& anchor);

// ---- the cells, built in code; outlets "<class>.<outlet>": both lists

// A round's row: its role badges, the separator and the remove button, which
// a round the started market already had shows locked.
class CORE_EXPORT MarketsCreateWizardRoundRowCell : public MarketsCreateKindBoundCell<ui::TableViewCell> {
public:
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
    std::weak_ptr<ui::View> verticalSeparator;
    std::weak_ptr<ui::Button> button;

protected:
    // The badges of `roles`; while `removable`, a tap on the button calls `remove`.
    void showRound(const std::set<MarketsPlayerRole>& roles, bool removable, std::function<void()> remove);
};

// A list of rounds: the caption and count over the rows' table, which grows with its rows.
class CORE_EXPORT MarketsCreateWizardRoundsTableCell : public MarketsCreateKindBoundCell<ui::CollectionViewCell> {
public:
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> descriptionLabel, roundsNumberLabel;
    std::shared_ptr<ui::LayoutConstraint> tableViewHeightConstraint;

protected:
    MarketsCreateWizardRoundsTableCell(ui::Rect frame, std::shared_ptr<ui::TableViewDataSource> rows);
    // The table's rows, kept with the cell.
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

// A form that adds a round: its roles (caption, badges, the edit button in
// their container) and the create button; the forms add their dates.
class CORE_EXPORT MarketsCreateWizardNewRoundFormCell : public MarketsCreateKindBoundCell<ui::CollectionViewCell> {
public:
    std::weak_ptr<ui::Label> rolesDescriptionLabel;
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
    std::weak_ptr<ui::Button> rolesButton;
    std::weak_ptr<ui::View> rolesContainer;
    std::weak_ptr<PrimaryLargeButton> button;

protected:
    using MarketsCreateKindBoundCell::MarketsCreateKindBoundCell;
    // The form's roles area and create button, made in `holder`.
    std::pair<std::shared_ptr<ui::View>, std::shared_ptr<PrimaryLargeButton>> makeRolesAndButton(ui::View& holder);
    // The badges follow the roles chosen.
    void showRoles(const rx::BehaviorRelay<std::set<MarketsPlayerRole>>& roles);
};

// ---- smart auction

class CORE_EXPORT MarketsCreateWizardNewRoundCell : public MarketsCreateWizardNewRoundFormCell {
public:
    explicit MarketsCreateWizardNewRoundCell(ui::Rect frame = {0, 0, 390, 300});
    std::string className() const override { return "MarketsCreateWizardNewRoundCell"; }

    std::weak_ptr<ui::Label> startDateLabel, descriptionLabel, roundEndDescriptionLabel;
    std::weak_ptr<ui::DatePicker> datePicker;

    // What the wizard's screen does on dequeue: the market's start, then the bindings.
    void configure(const std::shared_ptr<MarketsCreateWizardNewRoundCellViewModel>& model);
    // The view model may go with the page: bindings hold only its relays.
    void bindOutputs(MarketsCreateWizardNewRoundCellViewModel& model);
    void bindInputs(MarketsCreateWizardNewRoundCellViewModel& model);
    void setupTexts();
};

class CORE_EXPORT MarketsCreateWizardRoundsListItemCell final : public MarketsCreateWizardRoundRowCell {
public:
    MarketsCreateWizardRoundsListItemCell();
    static constexpr const char* typeName = "MarketsCreateWizardRoundsListItemCell";
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> endRoundDescriptionLabel, endRoundTimeLabel;

    void configure(const MarketsCreateWizardRoundsListItemCellViewModel& model);
};

class CORE_EXPORT MarketsCreateWizardRoundsListEmptyCell : public ui::TableViewCell {
public:
    MarketsCreateWizardRoundsListEmptyCell();
    static constexpr const char* typeName = "MarketsCreateWizardRoundsListEmptyCell";
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> label;
};

class CORE_EXPORT MarketsCreateWizardRoundsListCell final : public MarketsCreateWizardRoundsTableCell {
public:
    explicit MarketsCreateWizardRoundsListCell(ui::Rect frame = {0, 0, 390, 200});
    std::string className() const override { return "MarketsCreateWizardRoundsListCell"; }

    void configure(const MarketsCreateWizardRoundsListCellViewModel& model);
};

// ---- sealed bid

class CORE_EXPORT MarketsCreateWizardNewSealedBidRoundCell : public MarketsCreateWizardNewRoundFormCell {
public:
    explicit MarketsCreateWizardNewSealedBidRoundCell(ui::Rect frame = {0, 0, 390, 360});
    std::string className() const override { return "MarketsCreateWizardNewSealedBidRoundCell"; }

    std::weak_ptr<ui::View> newRoundsContainerView;
    std::weak_ptr<ui::Label> startMarketLabel, descriptionLabel, startRoundTitle;
    std::weak_ptr<ui::DatePicker> startDatePicker;
    std::weak_ptr<ui::Label> endRoundTitle;
    std::weak_ptr<ui::DatePicker> endDatePicker;
    std::weak_ptr<ui::View> endDatePlaceHolder;
    std::weak_ptr<LabelLarge> dayPlaceholder, hourPlaceholder;

    // What the wizard's screen does on dequeue: the market's start and the texts, then the bindings.
    void configure(const std::shared_ptr<MarketsCreateWizardNewSealedBidRoundCellViewModel>& model);
    void setupTexts();
    // Picker values set while binding are not choices.
    void bindInputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model);
    void bindOutputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model);
};

class CORE_EXPORT MarketsCreateWizardSealedBidRoundsListItemCell final : public MarketsCreateWizardRoundRowCell {
public:
    MarketsCreateWizardSealedBidRoundsListItemCell();
    static constexpr const char* typeName = "MarketsCreateWizardSealedBidRoundsListItemCell";
    std::string className() const override { return typeName; }

    std::weak_ptr<LabelMedium> endRoundDescriptionLabel;
    std::weak_ptr<TitleMedium> endRoundTimeLabel;
    std::weak_ptr<LabelMedium> startRoundDescriptionLabel;
    std::weak_ptr<TitleMedium> startRoundTimeLabel;

    void configure(const MarketsCreateWizardSealedBidRoundsListItemCellViewModel& model);
};

class CORE_EXPORT MarketsCreateWizardSealedBidRoundsListEmptyCell : public ui::TableViewCell {
public:
    MarketsCreateWizardSealedBidRoundsListEmptyCell();
    static constexpr const char* typeName = "MarketsCreateWizardSealedBidRoundsListEmptyCell";
    std::string className() const override { return typeName; }
    std::weak_ptr<TitleMedium> label;
};

class CORE_EXPORT MarketsCreateWizardSealedBidRoundsListCell final : public MarketsCreateWizardRoundsTableCell {
public:
    explicit MarketsCreateWizardSealedBidRoundsListCell(ui::Rect frame = {0, 0, 390, 200});
    std::string className() const override { return "MarketsCreateWizardSealedBidRoundsListCell"; }

    void configure(const MarketsCreateWizardSealedBidRoundsListCellViewModel& model);
};

} // namespace drovo
