#pragma once
// The live auction's cells and team lists: the participants cell (counter,
// error frame, the button that opens the list), the manager cell, and the two
// list screens with their rows, which commit their choice whenever they
// disappear. Built in code; outlets "<class>.<outlet>".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace ui {
class Button;
class Label;
class TableView;
} // namespace ui

namespace drovo {

class CheckBoxButton;
class LabelLarge;
class LabelSmall;
class TitleMedium;

class CORE_EXPORT MarketsCreateWizardParticipantsCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardParticipantsCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardParticipantsCell"; }

    std::weak_ptr<ui::Label> participantsTitle;
    std::weak_ptr<ui::View> participantCounterContainer;
    std::weak_ptr<ui::Label> counterLabel;
    std::weak_ptr<ui::Button> participantButton;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<LabelSmall> errorLabel;
    std::optional<MarketsCreateWizardParticipantsCellViewModel> viewModel;
    rx::DisposeBag disposeBag;

    void configure(const MarketsCreateWizardParticipantsCellViewModel& model);
    void setupTexts();
    void prepareForReuse() override;
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardAuctionManagerCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardAuctionManagerCell"; }

    std::weak_ptr<ui::Button> auctionManagerButton;
    std::weak_ptr<LabelLarge> selectManagerLabel;
    std::weak_ptr<TitleMedium> cellTitle;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<LabelSmall> errorLabel;
    std::optional<MarketsCreateWizardAuctionManagerCellViewModel> viewModel;
    rx::DisposeBag disposeBag;

    void configure(const MarketsCreateWizardAuctionManagerCellViewModel& model);
    void prepareForReuse() override;
};

// A team row of either list: logo, names, a check box; the whole row is its tap target.
class CORE_EXPORT MarketsCreateWizardTeamsListCell : public ui::TableViewCell {
public:
    explicit MarketsCreateWizardTeamsListCell(std::string typeName);
    std::string className() const override { return typeName_; }

    std::weak_ptr<pictoran::DownloadableImageView> teamImage;
    std::weak_ptr<ui::Label> teamNameLabel, coachNameLabel;
    std::weak_ptr<CheckBoxButton> checkBoxButton;
    std::weak_ptr<ui::Button> tappableButton;
    rx::DisposeBag disposeBag;

    void configure(const MarketsCreateWizardTeamsListCellViewModel& model);
    void prepareForReuse() override;

private:
    std::string typeName_;
};

class CORE_EXPORT MarketsCreateWizardParticipantsListCell : public MarketsCreateWizardTeamsListCell {
public:
    static constexpr const char* typeName = "MarketsCreateWizardParticipantsListCell";
    MarketsCreateWizardParticipantsListCell() : MarketsCreateWizardTeamsListCell(typeName) {}
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerListCell : public MarketsCreateWizardTeamsListCell {
public:
    static constexpr const char* typeName = "MarketsCreateWizardAuctionManagerListCell";
    MarketsCreateWizardAuctionManagerListCell() : MarketsCreateWizardTeamsListCell(typeName) {}
};

// A list of team rows; its choice goes to the wizard each time the screen is about to disappear.
class CORE_EXPORT MarketsCreateWizardTeamsListController : public MarketsCreateKindListController {
public:
    ~MarketsCreateWizardTeamsListController() override;
    // Its bar, with the way back, even where the screen under it hides the bar (a tablet's wizard).
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // `registerCell` registers the row class under `cellName`.
    MarketsCreateWizardTeamsListController(ClassName name, std::string cellName,
                                           std::function<void(ui::TableView&)> registerCell, std::function<void()> commit);
    void bindRows(const rx::Observable<std::vector<MarketsCreateWizardTeamsListCellViewModel>>& rows);

private:
    class Link;
    bool barWasHidden_ = false;
    std::shared_ptr<Link> link_;
};

// The two lists: each binds its model's rows and hands its choice over.
class CORE_EXPORT MarketsCreateWizardParticipantsListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardParticipantsListController(std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel;
    void bindOutputs() override;
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardAuctionManagerListController(std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel;
    void bindOutputs() override;
};

} // namespace drovo
