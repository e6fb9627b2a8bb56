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

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsTeam;

// The page item both quotation cells send with.
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateQuotationPurchasesItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateQuotationPlayersAvailabilityItem();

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

class CORE_EXPORT MarketsCreateWizardPurchasesCellViewModel
    : public std::enable_shared_from_this<MarketsCreateWizardPurchasesCellViewModel> {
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
    std::int64_t defaultNumberOfPurchases = 0;
    std::int64_t teamId = 0;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListViewModel {
public:
    MarketsCreateQuotationTeamsSelectionsListViewModel(std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams,
                                                       std::int64_t defaultNumberOfPurchases,
                                                       MarketsCreateWizardActionRelay actionRelay,
                                                       std::vector<MarketsTeam> allTeams);
    ~MarketsCreateQuotationTeamsSelectionsListViewModel();

    // One row per entry whose team is in the league, sorted by name (stable,
    // code-point order).
    std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> rows() const;
    rx::Observable<std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // `setPurchases` of fixed with the default number and the current entries.
    void commit() const;

    rx::BehaviorRelay<bool> showSearchBar{false};
    MarketsCreateWizardActionRelay actionRelay;
    const std::vector<MarketsTeam>& allTeams() const { return *allTeams_; }
    MarketsCreateQuotationTeamsActionRelay cellActionRelay;
    std::int64_t defaultNumberOfPurchases = 0;
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams;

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

class CORE_EXPORT MarketsCreateQuotationTeamsSearchViewModel {
public:
    MarketsCreateQuotationTeamsSearchViewModel(
        rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams,
        std::vector<MarketsTeam> allTeams, MarketsCreateQuotationTeamsActionRelay actionRelay);
    ~MarketsCreateQuotationTeamsSearchViewModel();

    // The rows of the latest text and entries, sorted by team name.
    std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> rows() const;
    rx::Observable<std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // The search bar's text (none without one).
    void updateSearchResults(const std::optional<std::string>& text);

    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};

private:
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams_;
    std::shared_ptr<const std::vector<MarketsTeam>> allTeams_;
    MarketsCreateQuotationTeamsActionRelay actionRelay_;
};

} // namespace drovo
