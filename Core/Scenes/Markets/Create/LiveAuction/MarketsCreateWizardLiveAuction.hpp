#pragma once
// The live auction's two team choices: the participants (several teams of
// the division, 4 to 14 of them) and the auction manager (one team or none).
// Each wizard cell shows the current choice and opens its list; each list
// keeps its choice to itself and hands it to the wizard when its screen goes
// away (a second tap on the chosen manager clears it).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// The fewest and most participants a live auction may have.
inline constexpr std::size_t marketsCreateMinParticipants = 4;
inline constexpr std::size_t marketsCreateMaxParticipants = 14;

// ---- the wizard cells

struct CORE_EXPORT MarketsCreateWizardAuctionManagerCellViewModel {
    MarketsCreateWizardAuctionManagerCellViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   MarketsCreateWizardRouteRelay routeRelay,
                                                   MarketsCreateAuctionManagerType dataItem, std::optional<std::string> teamName,
                                                   std::string division, bool isShowingErrors);
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateAuctionManagerType dataItem;
    bool isErrorHidden = true;
    std::string errorMessage;
    std::string division;
    std::optional<std::string> teamName;
};

struct CORE_EXPORT MarketsCreateWizardParticipantsCellViewModel {
    bool isCounterHidden = true;
    std::optional<std::int64_t> counterValue;
    bool isBorderHidden = true;
    bool isErrorLabelHidden = true;
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateParticipantsType dataItem;
    std::string division;

    // No choice: the error once the page shows errors; a choice: its count,
    // with the error outside 4 to 14 whatever the page shows.
    static MarketsCreateWizardParticipantsCellViewModel make(MarketsCreateParticipantsType dataItem,
                                                             MarketsCreateWizardRouteRelay routeRelay,
                                                             MarketsCreateWizardActionRelay actionRelay, std::string division,
                                                             bool isShowingErrors);
};

// ---- the lists

// A row of either list.
struct MarketsCreateWizardTeamsListCellViewModel {
    std::int64_t id = 0;
    std::string teamImage;
    std::string teamName;
    std::string coachName;
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

using MarketsCreateWizardParticipantsListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;
using MarketsCreateWizardAuctionManagerListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;

// One row per offered team, by name (code points, stable).
class CORE_EXPORT MarketsCreateWizardParticipantsListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateWizardParticipantsListCellViewModel, std::set<MarketsTeam>,
                                        rx::PublishRelay<std::int64_t>> {
public:
    MarketsCreateWizardParticipantsListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                 const std::vector<MarketsTeam>& selectedTeams, std::vector<MarketsTeam> teams);

    // `addParticipants` of the chosen identifiers in decimal (an empty set when none).
    void confirmSelection() const;

    rx::BehaviorRelay<std::set<MarketsTeam>>& selectedParticipants = chosen;
    rx::PublishRelay<std::int64_t>& selectedParticipant = taps;
    MarketsCreateWizardActionRelay actionRelay;
    rx::DisposeBag disposeBag;
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateWizardAuctionManagerListCellViewModel, std::optional<MarketsTeam>,
                                        rx::PublishRelay<std::int64_t>> {
public:
    MarketsCreateWizardAuctionManagerListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   std::optional<MarketsTeam> selectedManager, std::vector<MarketsTeam> teams);

    // `addManager` of the chosen team, or `noManager`.
    void commitSelection() const;

    rx::BehaviorRelay<std::optional<MarketsTeam>>& selectedManager = chosen;
    rx::PublishRelay<std::int64_t>& selectedManagerID = taps;
    MarketsCreateWizardActionRelay actionRelay;
    rx::DisposeBag disposeBag;
};

// ---- the screens, built in code; outlets "<class>.<outlet>"

// A team choice's wizard cell: its box, its error line and the model it shows
// (none once the cell is reused, its bindings gone with it).
template <class Model>
class MarketsCreateWizardTeamChoiceCell : public MarketsCreateKindModelCell<std::optional<Model>, ui::CollectionViewCell> {
public:
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<LabelSmall> errorLabel;

protected:
    using MarketsCreateKindModelCell<std::optional<Model>, ui::CollectionViewCell>::MarketsCreateKindModelCell;
};

class CORE_EXPORT MarketsCreateWizardParticipantsCell
    : public MarketsCreateWizardTeamChoiceCell<MarketsCreateWizardParticipantsCellViewModel> {
public:
    explicit MarketsCreateWizardParticipantsCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardParticipantsCell"; }

    std::weak_ptr<ui::Label> participantsTitle;
    std::weak_ptr<ui::View> participantCounterContainer;
    std::weak_ptr<ui::Label> counterLabel;
    std::weak_ptr<ui::Button> participantButton;

    void configure(const MarketsCreateWizardParticipantsCellViewModel& model);
    void setupTexts();
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerCell
    : public MarketsCreateWizardTeamChoiceCell<MarketsCreateWizardAuctionManagerCellViewModel> {
public:
    explicit MarketsCreateWizardAuctionManagerCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardAuctionManagerCell"; }

    std::weak_ptr<ui::Button> auctionManagerButton;
    std::weak_ptr<LabelLarge> selectManagerLabel;
    std::weak_ptr<TitleMedium> cellTitle;

    void configure(const MarketsCreateWizardAuctionManagerCellViewModel& model);
};

// A team row of either list: logo, names, a check box; the whole row is its tap target.
class CORE_EXPORT MarketsCreateWizardTeamsListCell : public MarketsCreateKindWizRowCell {
public:
    explicit MarketsCreateWizardTeamsListCell(std::string typeName);

    std::weak_ptr<pictoran::DownloadableImageView>& teamImage = picture;
    std::weak_ptr<ui::Label>&teamNameLabel = titleLabel, &coachNameLabel = detailLabel;
    std::weak_ptr<CheckBoxButton>& checkBoxButton = checkBox;

    void configure(const MarketsCreateWizardTeamsListCellViewModel& model);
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
    // Its bar, with the way back, even where the screen under it hides the bar (a tablet's wizard).
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // The rows of `model` in `Cell`s; `commit` hands its choice over.
    template <class Cell, class Model>
    MarketsCreateWizardTeamsListController(ClassName name, std::type_identity<Cell>, std::shared_ptr<Model> model,
                                           void (Model::*commit)() const);

private:
    class Link;
    bool barWasHidden_ = false;
};

// The two lists: each shows its model's rows and hands its choice over.
class CORE_EXPORT MarketsCreateWizardParticipantsListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardParticipantsListController(
        std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel;
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardAuctionManagerListController(
        std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel;
};

} // namespace drovo
