#pragma once
// The quotation market's cells' models: the purchases rule (free or fixed,
// with per-team numbers), the players' availability, and the two screens of
// per-team purchases (the list of customised teams and the team search).
// The list works on a copy of the per-team entries and commits it to the
// wizard as one `setPurchases` every time its screen disappears.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
} // namespace ui

namespace drovo {

class BodyMedium;
class MarketsCreateWizardSelectionPopupCellTextField;
struct MarketsTeam;

// The page item the purchases cell and the per-team list send with.
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateQuotationPurchasesItem();

struct MarketsCreateQuotationTeamsSelectionAction {
    enum class Kind { addTeam, removeTeam, modifyTeamPurchases };
    Kind kind = Kind::addTeam;
    std::int64_t teamId = 0;
    std::int64_t numberOfPurchases = 0;

    static MarketsCreateQuotationTeamsSelectionAction addTeam(std::int64_t id) { return {Kind::addTeam, id, 0}; }
    static MarketsCreateQuotationTeamsSelectionAction removeTeam(std::int64_t id) { return {Kind::removeTeam, id, 0}; }
    static MarketsCreateQuotationTeamsSelectionAction modifyTeamPurchases(std::int64_t id, std::int64_t n) {
        return {Kind::modifyTeamPurchases, id, n};
    }
    bool operator==(const MarketsCreateQuotationTeamsSelectionAction&) const = default;
};
using MarketsCreateQuotationTeamsActionRelay = rx::PublishRelay<MarketsCreateQuotationTeamsSelectionAction>;

// The entries after an action: a team already listed is not added again (a
// quick double tap writes one entry); removing drops every entry of the team;
// a new number moves the entry to the end; an unknown team changes nothing.
CORE_EXPORT std::vector<MarketsCreateQuotationPurchasesCustomTeam> marketsCreateReduceCustomTeams(
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams, const MarketsCreateQuotationTeamsSelectionAction& action,
    std::int64_t defaultNumberOfPurchases);

// No or empty text: every team; under three characters: none; else the
// teams whose name or manager's name, lower-cased, holds the lower-cased text.
CORE_EXPORT std::vector<MarketsTeam> marketsCreateMatchingTeams(const std::vector<MarketsTeam>& teams,
                                                                const std::optional<std::string>& text);

class CORE_EXPORT MarketsCreateWizardPurchasesCellViewModel {
public:
    MarketsCreateWizardPurchasesCellViewModel(MarketsCreateQuotationPurchasesType purchasesType,
                                              MarketsCreateWizardActionRelay actionRelay,
                                              MarketsCreateWizardRouteRelay routeRelay,
                                              MarketsCreateWizardCellAvailability availability, bool isShowingErrors);

    MarketsCreateWizardActionRelay actionRelay;
    std::string purchaseTypeButtonTitle;
    bool isPurchaseButtonEnabled = false;
    double purchaseButtonAlpha = 1;
    bool isTextFieldEnabled = false;
    double textFiedlAlpha = 1;
    bool isFixedPurchasesHidden = true;
    std::optional<std::string> purchasesNumber;
    bool isCustomPlusImageHidden = true;
    bool isCustomTeamsNumberLabelContainerHidden = true;
    std::optional<std::string> customTeamsNumber;
    bool isCustomTeamsEnabled = false;
    ui::Color customTeamsColor = ui::Color::clear();
    bool isErrorLabelHidden = true;
    std::optional<std::string> errorMessage;
    ui::Color textFieldBorderColor = ui::Color::clear();
    MarketsCreateQuotationPurchasesType purchasesType;
    MarketsCreateWizardRouteRelay routeRelay;

    // "Libero": free purchases.
    void selectFreePurchases() const;
    // "Fisso": fixed, with no number and no per-team entries.
    void selectFixedPurchases() const;
    // The number field's end: fixed with the number and the current entries.
    void sendPurchasesNumber(const std::string& text) const;
    // The per-team button: the route, only while fixed with a number.
    void openCustomTeams() const;
};

class CORE_EXPORT MarketsCreateWizardPlayersAvailabilityCellViewModel {
public:
    MarketsCreateWizardPlayersAvailabilityCellViewModel(MarketsCreateQuotationPlayersAvailabilityType type,
                                                        MarketsCreateWizardActionRelay actionRelay,
                                                        MarketsCreateWizardCellAvailability availability,
                                                        std::int64_t maxNumberOfTeams, bool isShowingErrors);

    MarketsCreateWizardActionRelay actionRelay;
    bool isFreePlayersChecked = false, isAllPlayersChecked = false, isLimitedRostersChecked = false;
    bool isAllPlayersButtonEnabled = true, isFreePlayersButtonEnabled = true, isLimitedRostersButtonEnabled = true;
    double allPlayersCheckAlpha = 1, freePlayersCheckAlpha = 1, limitedRostersCheckAlpha = 1;
    std::optional<std::string> numberOfTeams;
    bool isErrorLabelHidden = true;
    std::optional<std::string> errorMessage;
    bool isTextFieldEnabled = true;
    double textFieldAlpha = 1;
    ui::Color textFieldBorderColor = ui::Color::clear();
    MarketsCreateQuotationPlayersAvailabilityType playersAvailabilityType;
    std::int64_t maxNumberOfTeams = 0;

    void send(MarketsCreateQuotationPlayersAvailabilityType type) const;
};

struct MarketsCreateQuotationTeamsSelectionListCellViewModel {
    std::string teamName;
    std::string managerName;
    std::string logoURL;
    std::string numberOfPurchases;
    std::int64_t teamId = 0;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

// One row per entry whose team is in the league, sorted by name (stable, code-point order).
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateQuotationTeamsSelectionListCellViewModel,
                                        std::vector<MarketsCreateQuotationPurchasesCustomTeam>,
                                        MarketsCreateQuotationTeamsActionRelay> {
public:
    MarketsCreateQuotationTeamsSelectionsListViewModel(std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams,
                                                       std::int64_t defaultNumberOfPurchases,
                                                       MarketsCreateWizardActionRelay actionRelay,
                                                       std::vector<MarketsTeam> allTeams);

    // `setPurchases` of fixed with the default number and the current entries.
    void commit() const;

    MarketsCreateWizardActionRelay actionRelay;
    const std::vector<MarketsTeam>& allTeams() const { return *allTeams_; }
    MarketsCreateQuotationTeamsActionRelay& cellActionRelay = taps;
    std::int64_t defaultNumberOfPurchases = 0;
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>>& selectedTeams = chosen;

private:
    std::shared_ptr<const std::vector<MarketsTeam>> allTeams_;
    rx::DisposeBag disposeBag_;
};

struct MarketsCreateQuotationTeamsSearchListCellViewModel {
    std::int64_t teamId = 0;
    std::string teamName;
    std::string managerName;
    std::string logoURL;
    bool isSelected = false;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

// The rows of the latest text and entries, sorted by team name.
class CORE_EXPORT MarketsCreateQuotationTeamsSearchViewModel
    : public MarketsCreateKindWizSearch<MarketsCreateQuotationTeamsSearchListCellViewModel,
                                        std::vector<MarketsCreateQuotationPurchasesCustomTeam>> {
public:
    MarketsCreateQuotationTeamsSearchViewModel(
        rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams,
        std::vector<MarketsTeam> allTeams, MarketsCreateQuotationTeamsActionRelay actionRelay);
};

// ---- the screens, built in code; outlets "<View>.<outlet>"

class CORE_EXPORT MarketsCreateWizardPurchasesCell
    : public MarketsCreateKindModelCell<std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>, ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardPurchasesCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPurchasesCell"; }

    std::weak_ptr<TitleMedium> purchasesNumberTypeDescriptionLabel;
    std::weak_ptr<TitleMedium> purchasesNumberDescriptionLabel;
    std::weak_ptr<BodyMedium> customTeamsDescriptionLabel;
    std::weak_ptr<ui::MenuButton> purchaseTypeButton;
    std::weak_ptr<ui::View> purchaseTypeButtonContainer;
    std::weak_ptr<ui::Button> customTeamsButton;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::View> textFieldContainer;
    std::weak_ptr<LabelSmall> errorLabel;
    std::weak_ptr<LabelLarge> customTeamsNumberLabel;
    std::weak_ptr<ui::View> customTeamsNumberLabelContainer;
    std::weak_ptr<ui::ImageView> customPlusImage;
    std::weak_ptr<ui::View> fixedPurchasesContainer;
    std::weak_ptr<ui::View> customTeamsContainer;

    void configure(const std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>& model);

private:
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

class CORE_EXPORT MarketsCreateWizardPlayersAvailabilityCell
    : public MarketsCreateKindModelCell<std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>,
                                        ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardPlayersAvailabilityCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPlayersAvailabilityCell"; }

    std::weak_ptr<ui::Label> playersAvailabilityDescriptionLabel, allPlayersDescriptionLabel, freePlayersDescriptionLabel,
        limitedRostersDescriptionLabel, errorLabel;
    std::weak_ptr<ui::Button> allPlayersButton, freePlayersButton, limitedRostersButton;
    std::weak_ptr<MarketsCheckView> allPlayersCheckView, freePlayersCheckView, limitedRostersCheckView;
    std::weak_ptr<MarketsCreateWizardSelectionPopupCellTextField> textField;
    // The limit is to start editing when the wizard shows the cell again.
    bool textFieldShouldBecomeFirstResponder = false;

    void configure(const std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>& model);
    // A touch begins at a point of the cell: on the field it switches to a
    // limit (then edits on the rebuilt cell) or edits at once.
    void touchBegan(ui::Point point);
    // What the wizard does when the cell is about to show.
    void beginEditingIfRequested();

private:
    void bindAvailabilityButtons();
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

// A customised team: its number of purchases and the remove button.
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionListCell : public MarketsCreateKindWizRowCell {
public:
    static constexpr const char* typeName = "MarketsCreateQuotationTeamsSelectionListCell";
    MarketsCreateQuotationTeamsSelectionListCell();

    std::weak_ptr<ui::Label>& teamNameLabel = titleLabel;
    std::weak_ptr<ui::Label>& managerNameLabel = detailLabel;
    std::weak_ptr<pictoran::DownloadableImageView>& teamImage = picture;

    void configure(const MarketsCreateQuotationTeamsSelectionListCellViewModel& model);
};

// A found team: the box that tells a chosen one.
class CORE_EXPORT MarketsCreateQuotationTeamsSearchListCell : public MarketsCreateKindWizRowCell {
public:
    static constexpr const char* typeName = "MarketsCreateQuotationTeamsSearchListCell";
    MarketsCreateQuotationTeamsSearchListCell();

    std::weak_ptr<ui::Label>& teamNameLabel = titleLabel;
    std::weak_ptr<ui::Label>& managerNameLabel = detailLabel;
    std::weak_ptr<pictoran::DownloadableImageView>& teamImage = picture;
    std::weak_ptr<CheckBoxButton>& addTeamCheckBoxButton = checkBox;

    void configure(const MarketsCreateQuotationTeamsSearchListCellViewModel& model);
};

// "Acquisti per squadra": commits the entries whenever it disappears, also
// under the pushed search.
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateQuotationTeamsSelectionsListController(
        std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderStackView = placeholder;
    const std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::BarButtonItem>& addTeamsButton = addButton;

    void viewDidLoad() override;
    void showSearch();

private:
    class Link;
};

class CORE_EXPORT MarketsCreateQuotationTeamsSearchController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateQuotationTeamsSearchController(std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderView = placeholder;
    std::shared_ptr<ui::SearchController> searchController;
    const std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel;

    void viewDidLoad() override;

private:
    class Link;
};

} // namespace drovo
