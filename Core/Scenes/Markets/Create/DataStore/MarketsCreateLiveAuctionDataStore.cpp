/*
 * Holds the live auction's three choices (participants, manager, mode) and answers for them
 * through the generic store's hooks. Edits arrive in handleCustom and change the members;
 * customDataItem, customValidationState and customStructure then read those same members for the
 * page. newRequest turns them into the create body, and modifyRequest builds on that body together
 * with the existing market. Validation only reports a cell state: building a body does not consult
 * it.
 */
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"

#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

using LiveOwn = MarketsCreateLiveAuctionPageItemTag::Own;

namespace {

// The body carries the manager as text, with "0" standing for no manager: team 7 gives "7", an
// unset team gives "0".
std::string marketsCreateLiveManagerText(const MarketsCreateAuctionManagerType& manager) {
    return manager.teamId ? std::to_string(*manager.teamId) : std::string("0");
}

// Both the current value and the list of choices are built here, so the selected entry has the
// same texts as its entry in the list.
MarketsCreateWizardContextualItem marketsCreateLiveModeEntry(MarketsCreateAuctionModeType mode) {
    const auto title = marketsCreateAuctionModeTitle(mode);
    return {title, title, std::nullopt};
}

} // namespace

// The three choices keep their in-class defaults: no participants, no manager, random mode.
MarketsCreateLiveAuctionDataStore::MarketsCreateLiveAuctionDataStore(std::string division,
                                                                     std::shared_ptr<MarketsLeagueRepository> league)
    : MarketsCreateGenericDataStore(std::move(division), std::move(league), MarketsType::liveAuction) {}

MarketsCreateLiveAuctionDataStore::MarketsCreateLiveAuctionDataStore(const MarketsCreateLiveAuctionItem& item,
                                                                     std::shared_ptr<MarketsLeagueRepository> league,
                                                                     MarketsCreateWizardState wizardState)
    : MarketsCreateGenericDataStore(item, std::move(league), wizardState),
      participants(item.participants),
      auctionManager(item.auctionManager),
      auctionMode(item.auctionMode) {}

MarketsCreateWizardDataItemType MarketsCreateLiveAuctionDataStore::customDataItem(const PageItem& item) const {
    if (item == LiveOwn::participants) return MarketsCreateWizardDataItemType::participants(participants);
    if (item == LiveOwn::auctionManager) return MarketsCreateWizardDataItemType::auctionManager(auctionManager);
    // Reached by every item other than the two above, so a new own item needs its own test before
    // this line.
    return MarketsCreateWizardDataItemType::contextual(marketsCreateLiveModeEntry(auctionMode));
}

std::optional<MarketsCreateWizardCellAvailability> MarketsCreateLiveAuctionDataStore::customItemAvailability(
    const PageItem& item) const {
    if (!item.own() && item != MarketsCreateWizardCommonPageItem::startingDate) return std::nullopt;
    return lockedOnceStarted();
}

MarketsCreateWizardCellState MarketsCreateLiveAuctionDataStore::customValidationState(const PageItem& item) const {
    if (item == LiveOwn::participants) {
        // Identifiers count only while hasParticipants is set; otherwise the count is 0 and the
        // cell is in error. The bounds are inclusive: 4 and 14 pass, 3 and 15 fail.
        const auto count = participants.hasParticipants ? participants.identifiers.size() : 0;
        if (count < 4 || count > 14) return MarketsCreateWizardCellState::error("");
    }
    if (item == LiveOwn::auctionManager && !auctionManager.teamId) return MarketsCreateWizardCellState::error("");
    return MarketsCreateWizardCellState::normal();
}

void MarketsCreateLiveAuctionDataStore::handleCustom(const MarketWizardCreateDataAction& action,
                                                     const std::optional<PageItem>& item) {
    using Kind = MarketWizardCreateDataActionKind;
    // The mode is set by its case whatever the item; no cell sends it.
    if (action.kind() == Kind::setMode) {
        // The payload is dereferenced without a test, here and below, so an action must carry the
        // type its kind implies.
        auctionMode = *action.payload<MarketsCreateAuctionModeType>();
        return;
    }
    if (!item) return;
    // Item and action kind must both match; any other pairing leaves the store unchanged.
    if (*item == LiveOwn::participants && action.kind() == Kind::addParticipants)
        participants = *action.payload<MarketsCreateParticipantsType>();
    else if (*item == LiveOwn::auctionManager && action.kind() == Kind::addManager)
        auctionManager = *action.payload<MarketsCreateAuctionManagerType>();
    else if (*item == LiveOwn::auctionMode && action.kind() == Kind::setString)
        auctionMode = marketsCreateAuctionMode(*action.payload<std::optional<std::string>>());
}

MarketsCreateWizardStructureType MarketsCreateLiveAuctionDataStore::customStructure(const PageItem& item) const {
    if (item == LiveOwn::auctionManager) {
        // Stays empty when no manager is chosen, there is no repository, or the repository finds
        // no such team.
        std::optional<std::string> name;
        if (auctionManager.teamId && leagueRepository)
            if (auto team = leagueRepository->team(*auctionManager.teamId)) name = team->name;
        return MarketsCreateWizardStructureType::auctionManager(name);
    }
    if (item == LiveOwn::auctionMode) {
        std::vector<MarketsCreateWizardContextualItem> modes;
        for (auto mode : allMarketsCreateAuctionModes()) modes.push_back(marketsCreateLiveModeEntry(mode));
        return MarketsCreateWizardStructureType::contextual(modes);
    }
    return MarketsCreateWizardStructureType::none();
}

// Always yields a body, even with no manager or too few teams. The values are positional, so their
// order must follow the request's fields.
std::optional<MarketsNewLiveAuctionRequest> MarketsCreateLiveAuctionDataStore::newRequest() const {
    return MarketsNewLiveAuctionRequest{division,
                                        startingDateString(),
                                        marketsCreateLabel(marketName, colorHexString),
                                        toRaw(auctionMode),
                                        marketsCreateLiveManagerText(auctionManager),
                                        participants.participantIdentifierTexts()};
}

std::optional<MarketsModifyLiveAuctionRequest> MarketsCreateLiveAuctionDataStore::modifyRequest() const {
    if (!marketItem) return std::nullopt;
    // Dereferencing newRequest() directly relies on it never returning nullopt; if it gains a
    // failing path, test the result here first.
    return marketsCreateModifyBody<MarketsModifyLiveAuctionRequest>(*newRequest(), *marketItem);
}

} // namespace drovo
