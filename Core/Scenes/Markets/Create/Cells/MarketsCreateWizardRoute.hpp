/*
 * Carries values between the wizard's cells, its stores and its coordinator as closed sets of
 * cases. Three classes share one base that keeps a kind beside a variant; their static factories
 * pair a kind with the payload type that belongs to it, and readers look at the kind and then ask
 * for the payload by type. An action travels on a relay together with the page item it edits. A
 * route is a flat struct instead, where the kind tells which fields its factory filled.
 */
#pragma once
// What passes between the wizard's cells and a kind's data store: the current
// value of a page item (`MarketsCreateWizardDataItemType`, 17 cases), what it
// lets the administrator choose (`MarketsCreateWizardStructureType`, 12
// cases) and the one message by which cells change options
// (`MarketWizardCreateDataAction`, 18 cases, one payload each). Each is a case
// and its payload; `payload<T>()` answers the payload when it has that type.
// Then what the cells ask the wizard's coordinator to open, each answering on
// the wizard's action relay: the per-team purchases of a fixed quotation rule
// (with its default number), the token market's excluded players, the live
// auction's participants or manager (of a division), and the role selector
// of a new round, anchored at a view.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Gives each value type of a data item a wrapper type of its own, so that related alternatives
// such as a string and an optional string can't convert into one another when the variant picks
// where to put a value.
template <class T>
struct MarketsCreateWizardDataItem {
    T value;
};

// A case of `Kind` with one payload among `Payloads`.
template <class Kind, class... Payloads>
class MarketsCreateWizardTagged {
public:
    // Read this before the payload where two kinds share a payload type: an action holding a
    // MarketsCreateSmartAuctionRound may be addRound or removeRound, and the payload alone can't
    // tell them apart.
    Kind kind() const { return kind_; }
    // T must be listed in Payloads exactly once: a type that is missing from the list, or in it
    // twice, doesn't compile. A listed type other than the one held gives null.
    template <class T>
    const T* payload() const {
        // The pointer leads into this object, so it must not outlive the object or be kept across
        // an assignment to it. Don't store the result of a call on a temporary.
        return std::get_if<T>(&payload_);
    }

protected:
    // Kind and value arrive separately and nothing here checks that they belong together; the
    // constructor is protected, which leaves the pairing to the factories of the derived classes.
    // The variant picks its alternative from the type of value, so a factory must pass the exact
    // payload type: where both are listed, a plain int64_t lands in the int64_t alternative and
    // not in the optional one.
    template <class T>
    MarketsCreateWizardTagged(Kind kind, T&& value) : kind_(kind), payload_(std::forward<T>(value)) {}

private:
    // Stored on its own because the variant's index can't separate two kinds with one payload
    // type. It also means that the order of Payloads need not follow the order of the enum.
    Kind kind_;
    std::variant<Payloads...> payload_;
};

// Each kind has one payload type to itself in the list below, so for data items the type alone
// also identifies the case. A new kind needs an enumerator, a type in that list and a factory.
enum class MarketsCreateWizardDataItemKind {
    text,
    color,
    date,
    contextual,
    selection,
    slider,
    boolSelection,
    rounds,
    sealedBidRounds,
    intInput,
    purchases,
    playersAvailability,
    playersToExclude,
    maxExchangeNumber,
    numberOfReleases,
    participants,
    auctionManager,
};

// The list is pasted into the base clause of the class below and undefined after it. No wrapper
// type may appear twice, or value() for that type stops compiling; a new kind whose value has a
// type already used here therefore needs a distinct type.
#define DROVO_MARKETS_CREATE_DATA_ITEM_TYPES                                                           \
    MarketsCreateWizardDataItem<std::optional<std::string>>, MarketsCreateWizardDataItem<std::string>, \
        MarketsCreateWizardDataItem<std::optional<fnd::Date>>,                                         \
        MarketsCreateWizardDataItem<std::optional<MarketsCreateWizardContextualItem>>,                 \
        MarketsCreateWizardDataItem<MarketsCreateWizardSelectionItem>,                                 \
        MarketsCreateWizardDataItem<MarketsCreateWizardSliderItem>,                                    \
        MarketsCreateWizardDataItem<MarketsCreateWizardBoolSelectionItem>,                             \
        MarketsCreateWizardDataItem<std::vector<MarketsCreateSmartAuctionRound>>,                      \
        MarketsCreateWizardDataItem<std::vector<MarketsCreateSealedBidRound>>,                         \
        MarketsCreateWizardDataItem<std::optional<std::int64_t>>,                                      \
        MarketsCreateWizardDataItem<MarketsCreateQuotationPurchasesType>,                              \
        MarketsCreateWizardDataItem<MarketsCreateQuotationPlayersAvailabilityType>,                    \
        MarketsCreateWizardDataItem<MarketsCreateTokenExcludedType>,                                   \
        MarketsCreateWizardDataItem<MarketsCreateMaxTradesNumberType>,                                 \
        MarketsCreateWizardDataItem<MarketsCreateHiddenReleasesLimitType>,                             \
        MarketsCreateWizardDataItem<MarketsCreateParticipantsType>, MarketsCreateWizardDataItem<MarketsCreateAuctionManagerType>

// Built by a factory and then read: callers can't reach the constructors that take a kind, and
// there are no setters, so a changed value means building a new item.
class MarketsCreateWizardDataItemType
    : public MarketsCreateWizardTagged<MarketsCreateWizardDataItemKind, DROVO_MARKETS_CREATE_DATA_ITEM_TYPES> {
public:
    using Kind = MarketsCreateWizardDataItemKind;
    template <class T>
    using Item = MarketsCreateWizardDataItem<T>;

    // The text may be absent. Asking value() for an optional string then gives a non-null pointer
    // to an empty optional, while a null pointer means that the item is of another kind, so test
    // both levels.
    static MarketsCreateWizardDataItemType text(std::optional<std::string> v) {
        return {Kind::text, Item<std::optional<std::string>>{std::move(v)}};
    }
    // A plain string, unlike text: asking a color item for an optional string gives null, although
    // the two hold similar data.
    static MarketsCreateWizardDataItemType color(std::string v) { return {Kind::color, Item<std::string>{std::move(v)}}; }
    static MarketsCreateWizardDataItemType date(std::optional<fnd::Date> v) {
        return {Kind::date, Item<std::optional<fnd::Date>>{v}};
    }
    static MarketsCreateWizardDataItemType contextual(std::optional<MarketsCreateWizardContextualItem> v) {
        return {Kind::contextual, Item<std::optional<MarketsCreateWizardContextualItem>>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType selection(MarketsCreateWizardSelectionItem v) {
        return {Kind::selection, Item<MarketsCreateWizardSelectionItem>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType slider(MarketsCreateWizardSliderItem v) {
        return {Kind::slider, Item<MarketsCreateWizardSliderItem>{v}};
    }
    static MarketsCreateWizardDataItemType boolSelection(MarketsCreateWizardBoolSelectionItem v) {
        return {Kind::boolSelection, Item<MarketsCreateWizardBoolSelectionItem>{std::move(v)}};
    }
    // Holds the whole list, while addRound and removeRound name one round at a time. The vector is
    // the item's own, so an item is a snapshot that doesn't follow later actions.
    static MarketsCreateWizardDataItemType rounds(std::vector<MarketsCreateSmartAuctionRound> v) {
        return {Kind::rounds, Item<std::vector<MarketsCreateSmartAuctionRound>>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType sealedBidRounds(std::vector<MarketsCreateSealedBidRound> v) {
        return {Kind::sealedBidRounds, Item<std::vector<MarketsCreateSealedBidRound>>{std::move(v)}};
    }
    // An absent number differs from zero: intInput(0) yields a pointer to an optional that holds
    // 0, and an empty input yields a pointer to an optional that holds nothing.
    static MarketsCreateWizardDataItemType intInput(std::optional<std::int64_t> v) {
        return {Kind::intInput, Item<std::optional<std::int64_t>>{v}};
    }
    static MarketsCreateWizardDataItemType purchases(MarketsCreateQuotationPurchasesType v) {
        return {Kind::purchases, Item<MarketsCreateQuotationPurchasesType>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType playersAvailability(MarketsCreateQuotationPlayersAvailabilityType v) {
        return {Kind::playersAvailability, Item<MarketsCreateQuotationPlayersAvailabilityType>{v}};
    }
    static MarketsCreateWizardDataItemType playersToExclude(MarketsCreateTokenExcludedType v) {
        return {Kind::playersToExclude, Item<MarketsCreateTokenExcludedType>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType maxExchangeNumber(MarketsCreateMaxTradesNumberType v) {
        return {Kind::maxExchangeNumber, Item<MarketsCreateMaxTradesNumberType>{v}};
    }
    static MarketsCreateWizardDataItemType numberOfReleases(MarketsCreateHiddenReleasesLimitType v) {
        return {Kind::numberOfReleases, Item<MarketsCreateHiddenReleasesLimitType>{v}};
    }
    static MarketsCreateWizardDataItemType participants(MarketsCreateParticipantsType v) {
        return {Kind::participants, Item<MarketsCreateParticipantsType>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType auctionManager(MarketsCreateAuctionManagerType v) {
        return {Kind::auctionManager, Item<MarketsCreateAuctionManagerType>{v}};
    }

    // The held value when its type is T.
    template <class T>
    const T* value() const {
        // Callers name the bare type and the wrapper is added here, so asking for
        // MarketsCreateWizardSliderItem looks up the wrapped slider. The null test has to come
        // before the member is reached, since another kind gives no item.
        auto* item = payload<Item<T>>();
        return item ? &item->value : nullptr;
    }

private:
    using MarketsCreateWizardTagged::MarketsCreateWizardTagged;
};
#undef DROVO_MARKETS_CREATE_DATA_ITEM_TYPES

// The names overlap with the data item kinds but the positions differ: boolSelection is 3 here and
// 6 there. Match the two by name, never by casting the number.
enum class MarketsCreateWizardStructureKind {
    text,
    contextual,
    selection,
    boolSelection,
    slider,
    rounds,
    sealedBidRounds,
    intInput,
    playersAvailability,
    manager,
    auctionManager,
    none,
};

using MarketsCreateWizardBoolSelectionStructurePtr = std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure>;
using MarketsCreateWizardSliderStructurePtr = std::shared_ptr<const MarketsCreateWizardSliderStructure>;

// The payloads aren't wrapped here, so they must all differ by themselves. Near misses matter when
// reading: the plain int64_t belongs to playersAvailability and the optional one to manager, so
// asking a manager case for a plain int64_t gives null even when it holds a number.
class MarketsCreateWizardStructureType
    : public MarketsCreateWizardTagged<
          MarketsCreateWizardStructureKind, std::monostate, MarketsCreateWizardTextStructure,
          std::vector<MarketsCreateWizardContextualItem>, std::vector<MarketsCreateWizardSelectionStructurePtr>,
          std::vector<MarketsCreateWizardBoolSelectionStructurePtr>, MarketsCreateWizardSliderStructurePtr,
          MarketsCreateSmartAuctionRoundStructure, MarketsCreateSealedBidRoundStructure, MarketsCreateWizardIntStructure,
          std::int64_t, std::optional<std::int64_t>, std::optional<std::string>> {
public:
    using Kind = MarketsCreateWizardStructureKind;

    static MarketsCreateWizardStructureType text(MarketsCreateWizardTextStructure v) { return {Kind::text, std::move(v)}; }
    static MarketsCreateWizardStructureType contextual(std::vector<MarketsCreateWizardContextualItem> v) {
        return {Kind::contextual, std::move(v)};
    }
    static MarketsCreateWizardStructureType selection(std::vector<MarketsCreateWizardSelectionStructurePtr> v) {
        return {Kind::selection, std::move(v)};
    }
    // Copying this case copies the vector but shares the structures it points to, which are const
    // through these pointers.
    static MarketsCreateWizardStructureType boolSelection(std::vector<MarketsCreateWizardBoolSelectionStructurePtr> v) {
        return {Kind::boolSelection, std::move(v)};
    }
    // The pointer isn't checked here: a null one still makes a slider case, so a reader can get a
    // payload that is itself a null pointer.
    static MarketsCreateWizardStructureType slider(MarketsCreateWizardSliderStructurePtr v) {
        return {Kind::slider, std::move(v)};
    }
    static MarketsCreateWizardStructureType rounds(MarketsCreateSmartAuctionRoundStructure v) {
        return {Kind::rounds, std::move(v)};
    }
    static MarketsCreateWizardStructureType sealedBidRounds(MarketsCreateSealedBidRoundStructure v) {
        return {Kind::sealedBidRounds, std::move(v)};
    }
    static MarketsCreateWizardStructureType intInput(MarketsCreateWizardIntStructure v) { return {Kind::intInput, v}; }
    // A number is required here, whereas manager and auctionManager also accept an absent value.
    static MarketsCreateWizardStructureType playersAvailability(std::int64_t v) { return {Kind::playersAvailability, v}; }
    static MarketsCreateWizardStructureType manager(std::optional<std::int64_t> v) { return {Kind::manager, v}; }
    static MarketsCreateWizardStructureType auctionManager(std::optional<std::string> v) {
        return {Kind::auctionManager, std::move(v)};
    }
    // The monostate is a real alternative, so payload() for it is non-null here; it just holds
    // nothing to read.
    static MarketsCreateWizardStructureType none() { return {Kind::none, std::monostate{}}; }

private:
    using MarketsCreateWizardTagged::MarketsCreateWizardTagged;
};

// Eighteen kinds share sixteen payload types, because each remove carries the same type as its
// add. The kinds don't match the data item kinds one for one: color and contextual have no action
// named after them.
enum class MarketWizardCreateDataActionKind {
    setString,
    setDate,
    setSelection,
    setSlider,
    setBoolSelection,
    addRound,
    addSealedBidRound,
    removeRound,
    removeSealedBidRound,
    setInt,
    setPurchases,
    setPlayersAvailability,
    setPlayersToExclude,
    setMaxNumber,
    setNumberOfReleases,
    addParticipants,
    addManager,
    setMode,
};

// Never compared or stored: each is handled once, in the order sent.
class MarketWizardCreateDataAction
    : public MarketsCreateWizardTagged<
          MarketWizardCreateDataActionKind, std::optional<std::string>, fnd::Date, MarketsCreateWizardSelectionItem,
          MarketsCreateWizardSliderItem, MarketsCreateWizardBoolSelectionItem, MarketsCreateSmartAuctionRound,
          MarketsCreateSealedBidRound, std::optional<std::int64_t>, MarketsCreateQuotationPurchasesType,
          MarketsCreateQuotationPlayersAvailabilityType, MarketsCreateTokenExcludedType, MarketsCreateMaxTradesNumberType,
          MarketsCreateHiddenReleasesLimitType, MarketsCreateParticipantsType, MarketsCreateAuctionManagerType,
          MarketsCreateAuctionModeType> {
public:
    using Kind = MarketWizardCreateDataActionKind;

    // Takes an optional, so the absence of a text can be sent as well as a text.
    static MarketWizardCreateDataAction setString(std::optional<std::string> v) { return {Kind::setString, std::move(v)}; }
    // Takes a plain date although the date item holds an optional one, so this action can set a
    // date but can't express that there is none.
    static MarketWizardCreateDataAction setDate(fnd::Date v) { return {Kind::setDate, v}; }
    static MarketWizardCreateDataAction setSelection(MarketsCreateWizardSelectionItem v) {
        return {Kind::setSelection, std::move(v)};
    }
    static MarketWizardCreateDataAction setSlider(MarketsCreateWizardSliderItem v) { return {Kind::setSlider, v}; }
    static MarketWizardCreateDataAction setBoolSelection(MarketsCreateWizardBoolSelectionItem v) {
        return {Kind::setBoolSelection, std::move(v)};
    }
    // Carries the one round to add and not a new list, so the outcome depends on the rounds the
    // receiver holds when it handles the action.
    static MarketWizardCreateDataAction addRound(MarketsCreateSmartAuctionRound v) { return {Kind::addRound, std::move(v)}; }
    static MarketWizardCreateDataAction addSealedBidRound(MarketsCreateSealedBidRound v) {
        return {Kind::addSealedBidRound, std::move(v)};
    }
    // Names the round by its whole value, without an index, so the receiver has to find it by
    // content. The payload type is that of addRound and only the kind tells them apart.
    static MarketWizardCreateDataAction removeRound(MarketsCreateSmartAuctionRound v) {
        return {Kind::removeRound, std::move(v)};
    }
    static MarketWizardCreateDataAction removeSealedBidRound(MarketsCreateSealedBidRound v) {
        return {Kind::removeSealedBidRound, std::move(v)};
    }
    // The optional lets a sender tell an emptied field from one that holds 0.
    static MarketWizardCreateDataAction setInt(std::optional<std::int64_t> v) { return {Kind::setInt, v}; }
    static MarketWizardCreateDataAction setPurchases(MarketsCreateQuotationPurchasesType v) {
        return {Kind::setPurchases, std::move(v)};
    }
    static MarketWizardCreateDataAction setPlayersAvailability(MarketsCreateQuotationPlayersAvailabilityType v) {
        return {Kind::setPlayersAvailability, v};
    }
    static MarketWizardCreateDataAction setPlayersToExclude(MarketsCreateTokenExcludedType v) {
        return {Kind::setPlayersToExclude, std::move(v)};
    }
    static MarketWizardCreateDataAction setMaxNumber(MarketsCreateMaxTradesNumberType v) { return {Kind::setMaxNumber, v}; }
    static MarketWizardCreateDataAction setNumberOfReleases(MarketsCreateHiddenReleasesLimitType v) {
        return {Kind::setNumberOfReleases, v};
    }
    static MarketWizardCreateDataAction addParticipants(MarketsCreateParticipantsType v) {
        return {Kind::addParticipants, std::move(v)};
    }
    static MarketWizardCreateDataAction addManager(MarketsCreateAuctionManagerType v) { return {Kind::addManager, v}; }
    // The mode has no counterpart among the data item or structure kinds: it can be sent as an
    // action, but those two have no case to report it.
    static MarketWizardCreateDataAction setMode(MarketsCreateAuctionModeType v) { return {Kind::setMode, v}; }

private:
    using MarketsCreateWizardTagged::MarketsCreateWizardTagged;
};

// ---- routes

class MarketsRoleSelectorViewModel;

// What a wizard cell sends: one action paired with the page item it edits,
// on the wizard's action relay. Page items of every kind travel as the one
// interface; the wizard hands each to its kind's store.
using MarketsCreateWizardPageItemPtr = std::shared_ptr<const MarketsCreateWizardPageItem>;
using MarketsCreateWizardActionPair = std::pair<MarketWizardCreateDataAction, MarketsCreateWizardPageItemPtr>;
using MarketsCreateWizardActionRelay = rx::PublishRelay<MarketsCreateWizardActionPair>;

// Copies the item, so later changes to the caller's object don't reach the action it was sent
// with. Item is the static type of the argument and must derive from MarketsCreateWizardPageItem:
// pass the concrete item, because a reference to a base would copy the base part alone or, for an
// abstract base, not compile. Each call makes a new object, so two pointers can differ for the
// same page item.
template <class Item>
MarketsCreateWizardPageItemPtr marketsCreatePageItem(const Item& item) {
    return std::make_shared<const Item>(item);
}

// The factories use designated initializers, which must follow the order of declaration, so moving
// a field can stop them from compiling. Fields that a factory leaves out keep their defaults; read
// only those that belong to the kind.
struct MarketsCreateWizardRoute {
    enum class Kind { teamsSelection, playersSelection, participantsSelection, managerSelection, rolesSelection };
    // The teamsSelection factory relies on this default, as it doesn't name the kind; another
    // default would turn its routes into that other kind.
    Kind kind = Kind::teamsSelection;
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams;
    std::int64_t defaultNumberOfPurchases = 0;
    // Filled for each kind but rolesSelection, where it stays a default-constructed relay.
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateTokenExcludedType excludedPlayers;
    MarketsCreateParticipantsType participants;
    MarketsCreateAuctionManagerType manager;
    // Filled for participantsSelection and managerSelection, and empty for the other kinds.
    std::string division;
    std::shared_ptr<MarketsRoleSelectorViewModel> roleSelector;
    // Weak, so a route doesn't keep the view alive. Lock it before use and allow for null, since
    // the view may be gone by then.
    std::weak_ptr<ui::View> sourceView;

    static MarketsCreateWizardRoute teamsSelection(std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams,
                                                   std::int64_t defaultNumber, MarketsCreateWizardActionRelay relay) {
        return {.customTeams = std::move(teams), .defaultNumberOfPurchases = defaultNumber, .actionRelay = std::move(relay)};
    }
    static MarketsCreateWizardRoute playersSelection(MarketsCreateTokenExcludedType excluded,
                                                     MarketsCreateWizardActionRelay relay) {
        return {.kind = Kind::playersSelection, .actionRelay = std::move(relay), .excludedPlayers = std::move(excluded)};
    }
    static MarketsCreateWizardRoute participantsSelection(MarketsCreateParticipantsType participants,
                                                          MarketsCreateWizardActionRelay relay, std::string division) {
        return {.kind = Kind::participantsSelection,
                .actionRelay = std::move(relay),
                .participants = std::move(participants),
                .division = std::move(division)};
    }
    static MarketsCreateWizardRoute managerSelection(MarketsCreateAuctionManagerType manager,
                                                     MarketsCreateWizardActionRelay relay, std::string division) {
        return {
            .kind = Kind::managerSelection, .actionRelay = std::move(relay), .manager = manager, .division = std::move(division)};
    }
    // The selector is shared: the caller's pointer and the route lead to one view model, so a
    // change made through either is seen by both. The teams and the division of the other routes
    // are held by value instead.
    static MarketsCreateWizardRoute rolesSelection(std::shared_ptr<MarketsRoleSelectorViewModel> selector,
                                                   std::weak_ptr<ui::View> sourceView) {
        return {.kind = Kind::rolesSelection, .roleSelector = std::move(selector), .sourceView = std::move(sourceView)};
    }
};
using MarketsCreateWizardRouteRelay = rx::PublishRelay<MarketsCreateWizardRoute>;

} // namespace drovo
