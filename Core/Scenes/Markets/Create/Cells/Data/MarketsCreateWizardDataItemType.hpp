/*
 * Holds the current value of a wizard page item as a kind and one matching payload. A factory
 * wraps its argument in an Item and passes it with its kind to the shared base, which stores the
 * two side by side. Readers branch on kind() or ask value<T>(), which looks up the wrapped type
 * through payload<T>() and unwraps it. The base constructors are protected, so outside code builds
 * items through the factories, and these keep kind and payload in step.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardDataItemKind.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

// Gives each value type a distinct payload type without conversions between them, so a std::string
// and a std::optional<std::string> can't be taken for one another inside the variant.
template <class T>
struct MarketsCreateWizardDataItem {
    T value;
};

// A case of `Kind` with one payload among `Payloads`.
template <class Kind, class... Payloads>
class MarketsCreateWizardTagged {
public:
    Kind kind() const { return kind_; }
    template <class T>
    const T* payload() const {
        // Null when another type is held. T has to occur exactly once among Payloads or the call
        // doesn't compile. The pointer leads into this object, so it must not outlive it or be
        // used after an assignment to it.
        return std::get_if<T>(&payload_);
    }

protected:
    // Nothing here checks that the value belongs to the kind; the deriving class's factories have
    // to pair them rightly.
    template <class T>
    MarketsCreateWizardTagged(Kind kind, T&& value) : kind_(kind), payload_(std::forward<T>(value)) {}

private:
    // Not the same as the variant's index: in MarketsCreateWizardStructureType the kind none comes
    // last, while its std::monostate is the first alternative.
    Kind kind_;
    std::variant<Payloads...> payload_;
};

// One entry for each kind, none repeated, since payload<T>() finds a value by type alone. A new
// case needs an entry here, a kind and a factory. MarketsCreateWizardStructureKind.hpp undefines
// the macro, so don't use it outside this header.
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

class MarketsCreateWizardDataItemType
    : public MarketsCreateWizardTagged<MarketsCreateWizardDataItemKind, DROVO_MARKETS_CREATE_DATA_ITEM_TYPES> {
public:
    using Kind = MarketsCreateWizardDataItemKind;
    // Callers of value<T>() name the plain type, and this alias adds the wrapper on the way in and
    // on the lookup.
    template <class T>
    using Item = MarketsCreateWizardDataItem<T>;

    // An absent text is still a held payload: for text(std::nullopt),
    // value<std::optional<std::string>>() returns a pointer to an empty optional, not null.
    static MarketsCreateWizardDataItemType text(std::optional<std::string> v) {
        return {Kind::text, Item<std::optional<std::string>>{std::move(v)}};
    }
    // Held as a plain std::string, which sets it apart from text: value<std::string>() answers
    // here and is null for a text item.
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
    static MarketsCreateWizardDataItemType rounds(std::vector<MarketsCreateSmartAuctionRound> v) {
        return {Kind::rounds, Item<std::vector<MarketsCreateSmartAuctionRound>>{std::move(v)}};
    }
    static MarketsCreateWizardDataItemType sealedBidRounds(std::vector<MarketsCreateSealedBidRound> v) {
        return {Kind::sealedBidRounds, Item<std::vector<MarketsCreateSealedBidRound>>{std::move(v)}};
    }
    // An empty number stays an empty optional and isn't turned into 0.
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
        // Null means that another type is held, not that the value is empty. For intInput(5),
        // value<std::optional<std::int64_t>>() points to an optional holding 5, while
        // value<std::string>() is null. A T that no case uses doesn't compile.
        auto* item = payload<Item<T>>();
        return item ? &item->value : nullptr;
    }

private:
    using MarketsCreateWizardTagged::MarketsCreateWizardTagged;
};

} // namespace drovo
