#pragma once
// The options a creation wizard edits, as plain values: selectable options
// with their wire codes (release recovery, starting bid), the administrator's
// choice, the promise-of-release variants, the market colours, the market
// name field, menu entries, sliders, and the kinds' own options (limits,
// participants, manager, mode, purchases, players availability, token
// exclusion). Texts are looked up in the localisation table at every call.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

// ---- cell values

// The plain values the wizard's data stores answer its cells with: the
// wizard's mode (a new market, or one to modify before or after it started),
// a cell's validity, whether it can be edited, when its error text is shown,
// its header model, an on/off option and the forward button's state. The cells
// that draw them come with the wizard's screens.

enum class MarketsCreateWizardState { new_, modifyBeforeStart, modifyAfterStart };

inline const char* marketsCreateWizardStateName(MarketsCreateWizardState state) {
    switch (state) {
    case MarketsCreateWizardState::new_: return "new";
    case MarketsCreateWizardState::modifyBeforeStart: return "modifyBeforeStart";
    case MarketsCreateWizardState::modifyAfterStart: return "modifyAfterStart";
    }
    return "";
}

// `error` with a message (possibly empty: still invalid), or `normal`.
struct MarketsCreateWizardCellState {
    bool isError = false;
    std::string message;

    static MarketsCreateWizardCellState normal() { return {}; }
    static MarketsCreateWizardCellState error(std::string message) { return {true, std::move(message)}; }
    bool operator==(const MarketsCreateWizardCellState&) const = default;
};

enum class MarketsCreateWizardCellAvailability { enabled, disabled, partiallyEnabled };

// When an item's error text reaches its cell: at once, never, once its page
// was left forward without success, or never while still holding the page.
enum class MarketsCreateWizardCellErrorDisplay { always, never, afterNext, disableNext };

// One variant the `on` state of an on/off option may take.
class MarketsCreateWizardBoolSelectionStructure {
public:
    virtual ~MarketsCreateWizardBoolSelectionStructure() = default;
    virtual std::int64_t id() const = 0;
    virtual std::string description() const = 0;
    virtual std::string info() const = 0;
};

// `on` with an optional chosen variant, or `off`.
struct MarketsCreateWizardBoolSelectionItem {
    bool isOn = false;
    std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure> itemStructure;

    static MarketsCreateWizardBoolSelectionItem on(
        std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure> structure = nullptr) {
        return {true, std::move(structure)};
    }
    static MarketsCreateWizardBoolSelectionItem off() { return {}; }
    // The chosen variant's code, none without one.
    std::optional<std::int64_t> structureId() const {
        if (!isOn || !itemStructure) return std::nullopt;
        return itemStructure->id();
    }
    bool operator==(const MarketsCreateWizardBoolSelectionItem& other) const {
        return isOn == other.isOn && structureId() == other.structureId();
    }
};

// `next` or `save`, with whether the button is enabled.
struct MarketsCreateWizardForwardButtonState {
    enum class Kind { next, save };
    Kind kind = Kind::next;
    bool isEnabled = false;

    static MarketsCreateWizardForwardButtonState next(bool enabled) { return {Kind::next, enabled}; }
    static MarketsCreateWizardForwardButtonState save(bool enabled) { return {Kind::save, enabled}; }
    bool operator==(const MarketsCreateWizardForwardButtonState&) const = default;
};

// The header of every wizard cell.
struct MarketsCreateWizardCellContainerViewModel {
    std::string title;
    bool hasExternalTitle = false;
    std::optional<std::string> description;
    MarketsCreateWizardCellAvailability itemAvailability = MarketsCreateWizardCellAvailability::enabled;
    MarketsCreateWizardCellState state;
    bool operator==(const MarketsCreateWizardCellContainerViewModel&) const = default;
};

// ---- selection options

// Which number, if any, goes with an option.
struct MarketsCreateWizardSelectionItemType {
    enum class Kind { percentage, value, simple };
    Kind kind = Kind::simple;
    std::int64_t defaultValue = 0;
    // The accepted numbers of a `value` option (a percentage accepts 0 to 100).
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;

    static MarketsCreateWizardSelectionItemType percentage(std::int64_t defaultValue) {
        return {Kind::percentage, defaultValue, 0, 100};
    }
    static MarketsCreateWizardSelectionItemType value(std::int64_t defaultValue, std::int64_t lower, std::int64_t upper) {
        return {Kind::value, defaultValue, lower, upper};
    }
    static MarketsCreateWizardSelectionItemType simple() { return {}; }
    bool operator==(const MarketsCreateWizardSelectionItemType&) const = default;
};

// One option of a selection list; `id` is its wire code and tells options apart.
class MarketsCreateWizardSelectionStructure {
public:
    virtual ~MarketsCreateWizardSelectionStructure() = default;
    virtual std::int64_t id() const = 0;
    virtual std::string description() const = 0;
    virtual std::string shortDescription() const = 0;
    virtual MarketsCreateWizardSelectionItemType type() const = 0;
};
using MarketsCreateWizardSelectionStructurePtr = std::shared_ptr<const MarketsCreateWizardSelectionStructure>;

// An option (of `Interface`) whose code is its case, offered in the order of `cases`.
template <class Self, class Interface, class CaseType, CaseType... cases>
class MarketsCreateCaseOption : public Interface {
public:
    using Case = CaseType;
    explicit MarketsCreateCaseOption(Case value) : value(value) {}
    // The option whose code is `raw`; none for another code.
    static std::optional<Self> fromRaw(std::int64_t raw) {
        for (const auto& option : allCases())
            if (option.id() == raw) return option;
        return std::nullopt;
    }
    static std::vector<Self> allCases() { return {Self(cases)...}; }

    std::int64_t id() const override { return static_cast<std::int64_t>(value); }
    bool operator==(const MarketsCreateCaseOption& other) const { return value == other.value; }

    Case value;
};

// The administrator's choice: an option and the number entered with it.
struct CORE_EXPORT MarketsCreateWizardSelectionItem {
    MarketsCreateWizardSelectionStructurePtr structure;
    std::optional<std::int64_t> value;

    std::int64_t id() const { return structure ? structure->id() : 0; }
    // Same option (by code), whatever the numbers.
    bool denotesSameOption(const MarketsCreateWizardSelectionItem& other) const { return id() == other.id(); }
    // What the wizard's cell shows: the short text, then the number (entered,
    // else the default) with "%" for a percentage.
    std::string displayText() const;
    bool operator==(const MarketsCreateWizardSelectionItem& other) const { return id() == other.id() && value == other.value; }
};

// A text given as a template argument (a localisation key, a wire key).
template <std::size_t N>
struct MarketsCreateKeyText {
    char text[N];
    constexpr MarketsCreateKeyText(const char (&key)[N]) { std::copy_n(key, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// The standard and quotation kinds' recovery options; the raw value is the
// code. The two sets differ only in the full text of `fixedValue`.
enum class MarketsCreateCodedRecoveryCase { purchasePercentage = 1, quotationPercentage = 2, fixedValue = 3 };
class CORE_EXPORT MarketsCreateCodedReleaseRecovery : public MarketsCreateWizardSelectionStructure {
public:
    std::string description() const override;
    std::string shortDescription() const override;
    MarketsCreateWizardSelectionItemType type() const override;

private:
    virtual const char* fixedValueTitleKey() const = 0;
};

// One set of coded recoveries, its `fixedValue` titled by `FixedValueTitleKey`.
template <MarketsCreateKeyText FixedValueTitleKey>
class MarketsCreateCodedRecoverySet final
    : public MarketsCreateCaseOption<MarketsCreateCodedRecoverySet<FixedValueTitleKey>, MarketsCreateCodedReleaseRecovery,
                                     MarketsCreateCodedRecoveryCase, MarketsCreateCodedRecoveryCase::purchasePercentage,
                                     MarketsCreateCodedRecoveryCase::quotationPercentage,
                                     MarketsCreateCodedRecoveryCase::fixedValue> {
public:
    using MarketsCreateCodedRecoverySet::MarketsCreateCaseOption::MarketsCreateCaseOption;

private:
    const char* fixedValueTitleKey() const override { return FixedValueTitleKey.text; }
};
using MarketsCreateStandardReleaseRecovery = MarketsCreateCodedRecoverySet<"markets_wizard.release_recovery.fixed_value.title">;
using MarketsCreateQuotationReleaseRecovery = MarketsCreateCodedRecoverySet<"markets.quotation_fixed_value.title">;

// The recovery options of the other kinds; the percentages carry their default.
// Codes: purchase 1, quotation 2, XEV 3, one 4, zero 5.
class CORE_EXPORT MarketsCreateWizardReleaseRecovery final : public MarketsCreateWizardSelectionStructure {
public:
    enum class Case { purchasePercentage, quotationPercentage, xevPercentage, zero, one };
    MarketsCreateWizardReleaseRecovery(Case value, std::int64_t defaultValue = 0) : value(value), defaultValue(defaultValue) {}
    static MarketsCreateWizardReleaseRecovery purchasePercentage(std::int64_t d) { return {Case::purchasePercentage, d}; }
    static MarketsCreateWizardReleaseRecovery quotationPercentage(std::int64_t d) { return {Case::quotationPercentage, d}; }
    static MarketsCreateWizardReleaseRecovery xevPercentage(std::int64_t d) { return {Case::xevPercentage, d}; }
    static MarketsCreateWizardReleaseRecovery zero() { return {Case::zero}; }
    static MarketsCreateWizardReleaseRecovery one() { return {Case::one}; }
    // zero, one, then the three percentages with default 50; built once.
    static const std::vector<MarketsCreateWizardReleaseRecovery>& allCases();

    std::int64_t id() const override;
    std::string description() const override;
    std::string shortDescription() const override;
    MarketsCreateWizardSelectionItemType type() const override;

    Case value;
    std::int64_t defaultValue;
};

// The trades kind's recovery: zero (5) and one (4), no number.
enum class MarketsCreateTradesRecoveryCase { zero = 5, one = 4 };
class CORE_EXPORT MarketsCreateTradesReleaseRecovery final
    : public MarketsCreateCaseOption<MarketsCreateTradesReleaseRecovery, MarketsCreateWizardSelectionStructure,
                                     MarketsCreateTradesRecoveryCase, MarketsCreateTradesRecoveryCase::zero,
                                     MarketsCreateTradesRecoveryCase::one> {
public:
    using MarketsCreateCaseOption::MarketsCreateCaseOption;
    std::string description() const override;
    std::string shortDescription() const override { return description(); }
    MarketsCreateWizardSelectionItemType type() const override { return MarketsCreateWizardSelectionItemType::simple(); }
};

// Where bidding starts: free 1, quotation percentage 2, XEV percentage 3.
enum class MarketsCreateStartingBidCase { free = 1, quotationPercentage = 2, xevPercentage = 3 };
class CORE_EXPORT MarketsCreateWizardStartingBid final
    : public MarketsCreateCaseOption<MarketsCreateWizardStartingBid, MarketsCreateWizardSelectionStructure,
                                     MarketsCreateStartingBidCase, MarketsCreateStartingBidCase::free,
                                     MarketsCreateStartingBidCase::quotationPercentage,
                                     MarketsCreateStartingBidCase::xevPercentage> {
public:
    using MarketsCreateCaseOption::MarketsCreateCaseOption;
    std::string description() const override;
    std::string shortDescription() const override;
    MarketsCreateWizardSelectionItemType type() const override;
};

template <class Option>
MarketsCreateWizardSelectionItem marketsCreateSelection(const Option& option, std::optional<std::int64_t> value = std::nullopt) {
    return {std::make_shared<const Option>(option), value};
}

// Shared copies of options, in order, for a selection structure.
template <class Option>
std::vector<MarketsCreateWizardSelectionStructurePtr> marketsCreateSelectionOptions(const std::vector<Option>& options) {
    std::vector<MarketsCreateWizardSelectionStructurePtr> out;
    out.reserve(options.size());
    for (const auto& option : options) out.push_back(std::make_shared<const Option>(option));
    return out;
}

// The release-promise levels: basic 2, plus 3.
enum class MarketsCreatePromiseCase { basic = 2, plus = 3 };
class CORE_EXPORT MarketsCreateWizardPromiseFreeAgency final
    : public MarketsCreateCaseOption<MarketsCreateWizardPromiseFreeAgency, MarketsCreateWizardBoolSelectionStructure,
                                     MarketsCreatePromiseCase, MarketsCreatePromiseCase::basic, MarketsCreatePromiseCase::plus> {
public:
    using MarketsCreateCaseOption::MarketsCreateCaseOption;
    std::string description() const override;
    std::string info() const override;
};

// ---- colours, name field, menu entries

enum class MarketsCreateWizardColor { pastelRed, tangerine, topaz, lightGreen, aquamarine, frenchSkyBlue, royalBlue, lavander };
CORE_EXPORT std::string toRaw(MarketsCreateWizardColor color);
// Exactly the eight texts ("#FF6A6A"; lower-case digits are no colour).
CORE_EXPORT std::optional<MarketsCreateWizardColor> marketsCreateWizardColorFromRaw(std::string_view text);
CORE_EXPORT const std::vector<MarketsCreateWizardColor>& allMarketsCreateWizardColors();

using MarketsCreateWizardTextValidator = std::function<MarketsCreateWizardCellState(const std::optional<std::string>&)>;

// Missing or empty: "markets.name_validator.error"; fewer than 3 characters
// (as a person counts them): "markets.name_validator.counter_error".
CORE_EXPORT MarketsCreateWizardCellState marketNameValidator(const std::optional<std::string>& text);
CORE_EXPORT MarketsCreateWizardCellState marketsCreateAcceptAllValidator(const std::optional<std::string>& text);

struct CORE_EXPORT MarketsCreateWizardTextStructure {
    std::optional<std::string> placeholder;
    std::optional<std::int64_t> charactersLimit;
    MarketsCreateWizardTextValidator validator;

    // The market-name field of every kind, built on first use.
    static const MarketsCreateWizardTextStructure& marketName();
};

struct MarketsCreateWizardContextualItem {
    std::string description;
    std::string value;
    std::optional<std::string> imageName;
    bool operator==(const MarketsCreateWizardContextualItem&) const = default;
};

struct MarketsCreateWizardIntStructure {
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
    bool operator==(const MarketsCreateWizardIntStructure&) const = default;
};

// ---- sliders

struct MarketsCreateWizardSliderItem {
    std::int64_t value = 0;
    bool operator==(const MarketsCreateWizardSliderItem&) const = default;
};

enum class MarketsCreateWizardSliderItemType { simple, time };

class MarketsCreateWizardSliderStructure {
public:
    virtual ~MarketsCreateWizardSliderStructure() = default;
    virtual std::function<std::string(std::int64_t)> titleFormatter() const = 0;
    virtual std::function<std::string(std::int64_t)> valueFormatter() const = 0;
    virtual MarketsCreateWizardSliderItemType sliderItemType() const = 0;
    virtual std::int64_t minimum() const = 0;
    virtual std::int64_t maximum() const = 0;
};

// The smart auction's four sliders with their bounds.
class CORE_EXPORT MarketsCreateWizardSliderStructureType final : public MarketsCreateWizardSliderStructure {
public:
    enum class Case { roundSize, numberOfAuctions, timeout, timeshift };
    MarketsCreateWizardSliderStructureType(Case value, std::int64_t min, std::int64_t max) : value(value), min(min), max(max) {}

    std::function<std::string(std::int64_t)> titleFormatter() const override;
    std::function<std::string(std::int64_t)> valueFormatter() const override;
    MarketsCreateWizardSliderItemType sliderItemType() const override {
        return value == Case::timeshift ? MarketsCreateWizardSliderItemType::time : MarketsCreateWizardSliderItemType::simple;
    }
    std::int64_t minimum() const override { return min; }
    std::int64_t maximum() const override { return max; }
    bool operator==(const MarketsCreateWizardSliderStructureType& o) const {
        return value == o.value && min == o.min && max == o.max;
    }

    Case value;
    std::int64_t min;
    std::int64_t max;
};

// Seconds as minutes and seconds in positional form ("1:30"); the decimal
// number for a negative value.
CORE_EXPORT std::string marketsCreateDurationText(std::int64_t seconds);

// ---- the kinds' own options

// The live auction's teams: identifiers as decimal texts, or none chosen.
struct CORE_EXPORT MarketsCreateParticipantsType {
    bool hasParticipants = false;
    std::set<std::string> identifiers;

    static MarketsCreateParticipantsType participantsAdded(std::set<std::string> ids) { return {true, std::move(ids)}; }
    static MarketsCreateParticipantsType noParticipants() { return {}; }
    // The identifiers that read as whole numbers, by ascending number (ties by text).
    std::vector<std::int64_t> participantIdentifiers() const;
    // Those numbers written back in decimal; empty without participants.
    std::vector<std::string> participantIdentifierTexts() const;
    bool operator==(const MarketsCreateParticipantsType&) const = default;
};

struct MarketsCreateQuotationPlayersAvailabilityType {
    enum class Kind { limited, all, free };
    Kind kind = Kind::all;
    std::optional<std::int64_t> count;

    static MarketsCreateQuotationPlayersAvailabilityType limited(std::optional<std::int64_t> n) { return {Kind::limited, n}; }
    static MarketsCreateQuotationPlayersAvailabilityType all() { return {Kind::all, std::nullopt}; }
    static MarketsCreateQuotationPlayersAvailabilityType free() { return {Kind::free, std::nullopt}; }
    bool operator==(const MarketsCreateQuotationPlayersAvailabilityType&) const = default;
};

// A fixed limit (its number possibly not entered yet) or none; a new one is
// fixed or not as `fixedAtFirst` says. Each option its own type, so that the
// wizard's values tell them apart.
template <bool fixedAtFirst>
struct MarketsCreateLimitType {
    bool isFixed = fixedAtFirst;
    std::optional<std::int64_t> count;

    static MarketsCreateLimitType fixed(std::optional<std::int64_t> n) { return {true, n}; }
    static MarketsCreateLimitType free() { return {false, std::nullopt}; }
    bool operator==(const MarketsCreateLimitType&) const = default;
};
using MarketsCreateHiddenReleasesLimitType = MarketsCreateLimitType<true>;
using MarketsCreateMaxTradesNumberType = MarketsCreateLimitType<false>;

struct MarketsCreateTradesMaxNumberStructure {
    MarketsCreateMaxTradesNumberType type;
    std::optional<std::int64_t> limit;
};

enum class MarketsCreateAuctionModeType {
    random = 1,
    randomRole,
    call,
    callRole,
    alphabet,
    alphabetRole,
    quotation,
    quotationRole
};
inline std::int64_t toRaw(MarketsCreateAuctionModeType mode) { return static_cast<std::int64_t>(mode); }
CORE_EXPORT std::optional<MarketsCreateAuctionModeType> marketsCreateAuctionModeFromRaw(std::int64_t raw);
CORE_EXPORT const std::vector<MarketsCreateAuctionModeType>& allMarketsCreateAuctionModes();
CORE_EXPORT std::string marketsCreateAuctionModeTitle(MarketsCreateAuctionModeType mode);
// The first mode whose localised title is the text; `random` otherwise.
CORE_EXPORT MarketsCreateAuctionModeType marketsCreateAuctionMode(const std::optional<std::string>& title);

struct MarketsCreateAuctionManagerType {
    std::optional<std::int64_t> teamId;

    static MarketsCreateAuctionManagerType managerAdded(std::int64_t id) { return {id}; }
    static MarketsCreateAuctionManagerType noManager() { return {}; }
    bool operator==(const MarketsCreateAuctionManagerType&) const = default;
};

enum class MarketsCreateQuotationMarketType { starting, waiverWire };
CORE_EXPORT std::string toRaw(MarketsCreateQuotationMarketType type);
// Exactly "starting" or "waiverWire".
CORE_EXPORT std::optional<MarketsCreateQuotationMarketType> marketsCreateQuotationMarketTypeFromRaw(std::string_view raw);
// "Iniziale" / "Riparazione".
CORE_EXPORT std::string marketsCreateQuotationMarketTypeDescription(MarketsCreateQuotationMarketType type);

struct MarketsCreateQuotationPurchasesCustomTeam {
    std::int64_t id = 0;
    std::int64_t numberOfPurchases = 0;
    bool operator==(const MarketsCreateQuotationPurchasesCustomTeam&) const = default;
};

struct CORE_EXPORT MarketsCreateQuotationPurchasesType {
    bool isFixed = false;
    std::optional<std::int64_t> count;
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams;

    static MarketsCreateQuotationPurchasesType fixed(std::optional<std::int64_t> n,
                                                     std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams = {}) {
        return {true, n, std::move(teams)};
    }
    static MarketsCreateQuotationPurchasesType free() { return {}; }
    // "markets.quotation_fixed.title" / "markets.quotation_free.title".
    std::string title() const;
    bool operator==(const MarketsCreateQuotationPurchasesType&) const = default;
};

struct MarketsCreateTokenExcludedData {
    std::vector<std::int64_t> customPlayers;
    bool isQuotationActive = false;
    std::optional<std::int64_t> quotationValue;
    bool isXEVpActive = false;
    std::optional<std::int64_t> xevpValue;

    static MarketsCreateTokenExcludedData empty() { return {}; }
    bool operator==(const MarketsCreateTokenExcludedData&) const = default;
};

struct MarketsCreateTokenExcludedType {
    std::optional<MarketsCreateTokenExcludedData> data;

    static MarketsCreateTokenExcludedType playersExcluded(MarketsCreateTokenExcludedData d) { return {std::move(d)}; }
    static MarketsCreateTokenExcludedType noPlayersExcluded() { return {}; }
    bool isExcluded() const { return data.has_value(); }
    bool operator==(const MarketsCreateTokenExcludedType&) const = default;
};

} // namespace drovo
