#pragma once
// The token market's excluded players: the wizard cell's state (a switch, two
// exclusive threshold boxes with their fields, the count of players excluded
// one by one), the list of those players, and its search. List and search
// share one relay of chosen players; the list hands them to the wizard each
// time its screen disappears, keeping the thresholds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
class Switch;
} // namespace ui

namespace drovo {

CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateTokenExcludedPlayersItem();

// A player's current and XEV values in the league's role system (0 and 1 without one).
CORE_EXPORT std::int64_t marketsCreateCurrentQuotation(const MarketsPlayer& player, LeagueType leagueType);
CORE_EXPORT std::int64_t marketsCreateXevQuotation(const MarketsPlayer& player, LeagueType leagueType);

// Three characters at least; the name only, any letter case.
CORE_EXPORT std::vector<MarketsPlayer> marketsCreateMatchingPlayers(const std::vector<MarketsPlayer>& players,
                                                                    const std::optional<std::string>& text);

class CORE_EXPORT MarketsCreateWizardPlayersToExcludeCellViewModel {
public:
    MarketsCreateWizardPlayersToExcludeCellViewModel(MarketsCreateTokenExcludedType dataItem,
                                                     MarketsCreateWizardCellAvailability availability,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardRouteRelay routeRelay, bool isShowingErrors);

    double containerAlpha = 1;
    bool isUserInteractionEnabled = true;
    bool isExcludedPlayersActive = false;
    bool isQuotationChecked = false;
    bool isXEVpChecked = false;
    std::optional<std::string> quotationFormattedValue;
    std::optional<std::string> quotationErrorMessage;
    bool isQuotationErrorHidden = true;
    ui::Color quotationTextFieldBorderColor = ui::Color::clear();
    ui::Color xevpTextFieldBorderColor = ui::Color::clear();
    std::optional<std::string> xevpFormattedValue;
    std::optional<std::string> xevpErrorMessage;
    bool isXevpErrorHidden = true;
    bool isQuotationTextFieldEnabled = false;
    bool isXevpTextFieldEnabled = false;
    double quotationTextFieldAlpha = 1;
    double xevpTextFieldAlpha = 1;
    bool isCheckBoxesContainerHidden = true;
    bool isPlusIconImageHidden = true;
    std::optional<std::string> formattedCustomPlayersCount;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateTokenExcludedType dataItem;

    // The option with the quotation's box (else the XEVp's) ticked or cleared
    // (the other cleared, both values dropped).
    MarketsCreateTokenExcludedType tappingBox(bool isQuotation, bool isChecked) const;
    // The option with a typed threshold; `noPlayersExcluded` stays so.
    MarketsCreateTokenExcludedType withThreshold(bool isQuotation, std::int64_t value) const;
    void send(const MarketsCreateTokenExcludedType& option) const;
};

// What both lists of players show of a player.
struct CORE_EXPORT MarketsCreateWizardPlayerRowValues {
    std::string playerName;
    std::string teamName;
    std::int64_t quotationValue = 0;
    std::int64_t xevValue = 1;
    std::string playerImage;
    std::int64_t playerId = 0;

    // The player's values as the league's type reads them.
    static MarketsCreateWizardPlayerRowValues of(const MarketsPlayer& player, LeagueType leagueType);
};

struct MarketsCreateWizardPlayerSelectionListCellViewModel : MarketsCreateWizardPlayerRowValues {
    rx::PublishRelay<std::int64_t> cancelButtonTapped;
};

// The chosen players by name (plain order, stable).
class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateWizardPlayerSelectionListCellViewModel, std::vector<MarketsPlayer>,
                                        rx::PublishRelay<std::int64_t>> {
public:
    MarketsCreateWizardPlayersSelectionsListViewModel(std::vector<MarketsPlayer> addedPlayers, LeagueType leagueType,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateTokenExcludedType initialItem,
                                                      std::vector<MarketsPlayer> releasedPlayers);

    // The chosen identifiers in their order, the opening thresholds kept.
    void confirmSelection() const;

    LeagueType leagueType;
    rx::BehaviorRelay<std::vector<MarketsPlayer>>& addedPlayers = chosen;
    rx::PublishRelay<std::int64_t>& playerToCancel = taps;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateTokenExcludedType initialItem;
    std::vector<MarketsPlayer> releasedPlayers;
    rx::DisposeBag disposeBag;
};

struct MarketsCreateWizardPlayerSearchListCellViewModel : MarketsCreateWizardPlayerRowValues {
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

// The matches of the latest text, by name in code-point order; `selectedPlayers` is the list's relay itself.
class CORE_EXPORT MarketsCreateWizardPlayersSearchViewModel
    : public MarketsCreateKindWizSearch<MarketsCreateWizardPlayerSearchListCellViewModel, std::vector<MarketsPlayer>> {
public:
    MarketsCreateWizardPlayersSearchViewModel(LeagueType leagueType,
                                              rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                              std::vector<MarketsPlayer> players);

    rx::BehaviorRelay<std::vector<MarketsPlayer>>& selectedPlayers = chosen;
    rx::PublishRelay<std::int64_t> selectedPlayer;
    rx::DisposeBag disposeBag;

private:
    // The rows hand their taps to `taps`, which is then `selectedPlayer`.
    MarketsCreateWizardPlayersSearchViewModel(LeagueType leagueType,
                                              rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                              std::vector<MarketsPlayer> players, rx::PublishRelay<std::int64_t> taps);
};

// ---- the screens, built in code; outlets "<class>.<outlet>"

class CORE_EXPORT MarketsCreateWizardPlayersToExcludeCell
    : public MarketsCreateKindModelCell<std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>,
                                        ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardPlayersToExcludeCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPlayersToExcludeCell"; }

    std::weak_ptr<ui::View> container;
    std::weak_ptr<ui::Label> title;
    std::weak_ptr<ui::Switch> toggle;
    std::weak_ptr<ui::StackView> checkBoxStackView;
    std::weak_ptr<TitleMedium> firstCheckBoxTitle;
    std::weak_ptr<CheckBoxButton> firstCheckBoxButton;
    std::weak_ptr<ui::TextField> firstCheckBoxTextField;
    std::weak_ptr<LabelSmall> firstCheckBoxErrorLabel;
    std::weak_ptr<CheckBoxButton> secondCheckBoxButton;
    std::weak_ptr<TitleMedium> secondCheckBoxTitle;
    std::weak_ptr<ui::TextField> secondCheckBoxTextField;
    std::weak_ptr<LabelSmall> secondCheckBoxErrorLabel;
    std::weak_ptr<ui::ImageView> plusIconImage;
    std::weak_ptr<ui::View> customPlayerContainer;
    std::weak_ptr<LabelLarge> customPlayerCounterLabel;
    std::weak_ptr<ui::Button> excludePlayerButton;
    std::weak_ptr<ui::View> excludeSpecificPlayerContainer;
    std::weak_ptr<LabelLarge> excludeSpecificPlayerLabel;
    static constexpr std::int64_t quotationLower = 1, quotationUpper = 99;
    static constexpr std::int64_t xevpLower = 0, xevpUpper = 9999;

    void configure(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model);

private:
    void bind(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model);
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

// A chosen player: the photo, the name over the team, the two quotations under their captions and the remove button.
class CORE_EXPORT MarketsCreateWizardPlayerSelectionListCell : public MarketsCreateKindWizRowCell {
public:
    MarketsCreateWizardPlayerSelectionListCell();
    static constexpr const char* typeName = "MarketsCreateWizardPlayerSelectionListCell";

    std::weak_ptr<ui::Label>& playerNameLabel = titleLabel;
    std::weak_ptr<ui::Label>& playerTeamLabel = detailLabel;
    std::weak_ptr<pictoran::DownloadableImageView>& playerImage = picture;
    std::weak_ptr<ui::Label>&playerQuotationLabel = valueLabels[0], &playerXEVpLabel = valueLabels[1];
    std::weak_ptr<ui::Label>&quotationTitle = captionLabels[0], &xevpTitle = captionLabels[1];

    void configure(const MarketsCreateWizardPlayerSelectionListCellViewModel& model);
};

// A found player: the two quotations and the box that tells a chosen one, a tap anywhere choosing.
class CORE_EXPORT MarketsCreateWizardPlayersSearchListCell : public MarketsCreateKindWizRowCell {
public:
    MarketsCreateWizardPlayersSearchListCell();
    static constexpr const char* typeName = "MarketsCreateWizardPlayersSearchListCell";

    std::weak_ptr<pictoran::DownloadableImageView>& playerImage = picture;
    std::weak_ptr<ui::Label>&playerName = titleLabel, &playerTeam = detailLabel;
    std::weak_ptr<ui::Label>&quotationValue = valueLabels[0], &xevpValue = valueLabels[1];
    std::weak_ptr<CheckBoxButton>& addPlayerCheckBoxButton = checkBox;

    void configure(const MarketsCreateWizardPlayerSearchListCellViewModel& model);
};

// The players excluded one by one; "+" brings back the search, which the
// search's dismissal takes away. Commits whenever it disappears.
class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateWizardPlayersSelectionsListController(
        std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderStackView = placeholder;
    const std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::SearchController> searchController;
    std::shared_ptr<ui::BarButtonItem>& addPlayerButton = addButton;
    std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> searchViewModel;

    void viewDidLoad() override;
    void activateSearch();

private:
    class Link;
    void setupSearchController();
};

// The search's results: what the list's search controller shows.
class CORE_EXPORT MarketsCreateWizardPlayersSearchController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateWizardPlayersSearchController(std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderView = placeholder;
    const std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel;

private:
    class Link;
};

} // namespace drovo
