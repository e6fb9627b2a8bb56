#pragma once
// The rounds pages' cells: the two forms that add a round, and the two lists
// of rounds (a table inside a collection cell, as tall as its rows, with a
// delete button per row, locked for a round the started market already had).
// Built in code; outlets "<class>.<outlet>".
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class DatePicker;
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsCreateWizardNewRoundCellViewModel;
class MarketsCreateWizardNewSealedBidRoundCellViewModel;
class MarketsCreateWizardRoundsRolesView;
class PrimaryLargeButton;
class TitleMedium;
struct MarketsCreateWizardRoundsListCellViewModel;
struct MarketsCreateWizardRoundsListItemCellViewModel;
struct MarketsCreateWizardSealedBidRoundsListCellViewModel;
struct MarketsCreateWizardSealedBidRoundsListItemCellViewModel;

// ---- both lists

// A round's row: its role badges, the separator and the remove button, which
// a round the started market already had shows locked.
class CORE_EXPORT MarketsCreateWizardRoundRowCell : public ui::TableViewCell {
public:
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
    std::weak_ptr<ui::View> verticalSeparator;
    std::weak_ptr<ui::Button> button;
    rx::DisposeBag disposeBag;

    void prepareForReuse() override;

protected:
    // The badges of `roles`; while `removable`, a tap on the button calls `remove`.
    void showRound(const std::set<MarketsPlayerRole>& roles, bool removable, std::function<void()> remove);
};

// A list of rounds: the caption and count over the rows' table, which grows with its rows.
class CORE_EXPORT MarketsCreateWizardRoundsTableCell : public ui::CollectionViewCell {
public:
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> descriptionLabel, roundsNumberLabel;
    std::shared_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    rx::DisposeBag disposeBag;

    void prepareForReuse() override;

protected:
    using ui::CollectionViewCell::CollectionViewCell;
};

// A form that adds a round: its roles (caption, badges, the edit button in
// their container) and the create button; the forms add their dates.
class CORE_EXPORT MarketsCreateWizardNewRoundFormCell : public ui::CollectionViewCell {
public:
    std::weak_ptr<ui::Label> rolesDescriptionLabel;
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
    std::weak_ptr<ui::Button> rolesButton;
    std::weak_ptr<ui::View> rolesContainer;
    std::weak_ptr<PrimaryLargeButton> button;
    rx::DisposeBag disposeBag;

    void prepareForReuse() override;

protected:
    using ui::CollectionViewCell::CollectionViewCell;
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
    ~MarketsCreateWizardRoundsListCell() override;
    std::string className() const override { return "MarketsCreateWizardRoundsListCell"; }

    void configure(const MarketsCreateWizardRoundsListCellViewModel& model);

private:
    class Link;
    std::shared_ptr<Link> link_;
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
    ~MarketsCreateWizardSealedBidRoundsListCell() override;
    std::string className() const override { return "MarketsCreateWizardSealedBidRoundsListCell"; }

    void configure(const MarketsCreateWizardSealedBidRoundsListCellViewModel& model);

private:
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
