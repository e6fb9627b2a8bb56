/*
 * Turns option values into the texts, wire codes and input kinds that the wizard uses. Most texts
 * are found by building a key from a prefix, a case name and a suffix, then looking it up in the
 * localisation table. A chosen option passes through displayText(), which asks the option for its
 * short text and type and adds the number. Several name tables are indexed by enum value, so their
 * order is tied to the enum declarations. Values coming back as raw numbers or texts are checked
 * here before they become enum cases.
 */
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

namespace {

using SelectionType = MarketsCreateWizardSelectionItemType;

// Joins the three parts into one key: the recovery prefix, "zero" and "_description" give
// "markets_wizard.release_recovery.zero_description".
std::string wizardOptionsKey(const char* prefix, const char* name, const char* suffix) {
    return localizedString(std::string(prefix) + name + suffix);
}

// By case, in the order of `MarketsCreateWizardReleaseRecovery::Case`.
const char* wizardOptionsRecoveryName(MarketsCreateWizardReleaseRecovery::Case value) {
    // The index is the enum position, not the wire code: `zero` sits at position 3 here though its
    // code is 5. Reordering the enum without this table would give options each other's texts.
    static constexpr const char* names[] = {"purchasePercentage", "quotationPercentage", "xevPercentage", "zero", "one"};
    return names[static_cast<std::size_t>(value)];
}

using CodedRecovery = MarketsCreateCodedRecoveryCase;

// Anything other than purchasePercentage reads as the quotation one, so both callers deal with
// fixedValue before they get here.
const char* wizardOptionsCodedRecoveryName(CodedRecovery value) {
    return value == CodedRecovery::purchasePercentage ? "purchasePercentage" : "quotationPercentage";
}

} // namespace

// ---- selection options

std::string MarketsCreateWizardSelectionItem::displayText() const {
    // With no option chosen there is nothing to ask for a text or a type, so the cell stays empty.
    if (!structure) return "";
    auto text = structure->shortDescription();
    auto kind = structure->type();
    // An entered 0 counts as a number and is shown; the default steps in only when no number is
    // present. With a default of 50, no entry shows "50%" after the text, and an entry of 0 shows
    // "0%".
    auto number = std::to_string(value.value_or(kind.defaultValue));
    switch (kind.kind) {
    case SelectionType::Kind::percentage: return text + " " + number + "%";
    case SelectionType::Kind::value: return text + " " + number;
    case SelectionType::Kind::simple: break;
    }
    return text;
}

std::string MarketsCreateCodedReleaseRecovery::description() const {
    // The wire code doubles as the enum value, so the cast gets the case back from id().
    const auto value = static_cast<CodedRecovery>(id());
    // The long title comes from fixedValueTitleKey(), so it can differ between recovery sets,
    // while the short title below uses one key for all of them.
    if (value == CodedRecovery::fixedValue) return localizedString(fixedValueTitleKey());
    return wizardOptionsKey("markets_wizard.release_recovery.", wizardOptionsCodedRecoveryName(value), "_description");
}

std::string MarketsCreateCodedReleaseRecovery::shortDescription() const {
    const auto value = static_cast<CodedRecovery>(id());
    if (value == CodedRecovery::fixedValue) return localizedString("markets.quotation_fixed_value.short_title");
    return wizardOptionsKey("markets_wizard.release_recovery.", wizardOptionsCodedRecoveryName(value), "_short_description");
}

MarketsCreateWizardSelectionItemType MarketsCreateCodedReleaseRecovery::type() const {
    // A fixed value is an amount rather than a share, so displayText() adds no "%" to it: an entry
    // of 25 ends in " 25".
    if (static_cast<CodedRecovery>(id()) == CodedRecovery::fixedValue) return SelectionType::value(0, 0, 999);
    return SelectionType::percentage(100);
}

const std::vector<MarketsCreateWizardReleaseRecovery>& MarketsCreateWizardReleaseRecovery::allCases() {
    // The list is created on the first call and lives until the program ends, so callers may keep
    // the reference. Its order is neither that of the enum nor that of the codes.
    static const std::vector<MarketsCreateWizardReleaseRecovery> cases = {zero(), one(), purchasePercentage(50),
                                                                          quotationPercentage(50), xevPercentage(50)};
    return cases;
}

std::int64_t MarketsCreateWizardReleaseRecovery::id() const {
    // The codes don't follow the enum order, so they are spelled out instead of cast: `zero` is at
    // position 3 but has code 5, and `one` is at position 4 but has code 4.
    switch (value) {
    case Case::purchasePercentage: return 1;
    case Case::quotationPercentage: return 2;
    case Case::xevPercentage: return 3;
    case Case::one: return 4;
    case Case::zero: return 5;
    }
    // Reached only by a value outside the enum, which then gets the code of zero.
    return 5;
}

std::string MarketsCreateWizardReleaseRecovery::description() const {
    return wizardOptionsKey("markets_wizard.release_recovery.", wizardOptionsRecoveryName(value), "_description");
}

std::string MarketsCreateWizardReleaseRecovery::shortDescription() const {
    return wizardOptionsKey("markets_wizard.release_recovery.", wizardOptionsRecoveryName(value), "_short_description");
}

MarketsCreateWizardSelectionItemType MarketsCreateWizardReleaseRecovery::type() const {
    // Zero and one take no number, so their stored defaultValue plays no part; the percentages
    // pass theirs on to the type.
    if (value == Case::zero || value == Case::one) return SelectionType::simple();
    return SelectionType::percentage(defaultValue);
}

std::string MarketsCreateTradesReleaseRecovery::description() const {
    // These are the same keys that MarketsCreateWizardReleaseRecovery builds for its zero and one,
    // so an edit to either text shows up in both kinds.
    return localizedString(value == Case::one ? "markets_wizard.release_recovery.one_description"
                                              : "markets_wizard.release_recovery.zero_description");
}

namespace {

// The cases differ in the first part of the key, not in the suffix, so each needs its own prefix.
const char* wizardOptionsStartingBidPrefix(MarketsCreateWizardStartingBid::Case value) {
    switch (value) {
    case MarketsCreateWizardStartingBid::Case::free: return "markets_wizard_starting_bid";
    case MarketsCreateWizardStartingBid::Case::quotationPercentage: return "markets_wizard_quotation_percentage_bid";
    case MarketsCreateWizardStartingBid::Case::xevPercentage: return "markets_wizard_xev_percentage_bid";
    }
    return "markets_wizard_starting_bid";
}

} // namespace

std::string MarketsCreateWizardStartingBid::description() const {
    // ".free_description" is appended for the percentages too: quotationPercentage looks up
    // "markets_wizard_quotation_percentage_bid.free_description".
    return wizardOptionsKey(wizardOptionsStartingBidPrefix(value), ".free_description", "");
}

std::string MarketsCreateWizardStartingBid::shortDescription() const {
    return wizardOptionsKey(wizardOptionsStartingBidPrefix(value), ".free_short_description", "");
}

MarketsCreateWizardSelectionItemType MarketsCreateWizardStartingBid::type() const {
    // Free bidding takes no number, while both percentages hand 50 to their type.
    return value == Case::free ? SelectionType::simple() : SelectionType::percentage(50);
}

std::string MarketsCreateWizardPromiseFreeAgency::description() const {
    // Anything but basic takes the plus text, here and in info(); a third level would need a
    // branch in both.
    return localizedString(value == Case::basic ? "markets_wizard.free_agency_basic_description"
                                                : "markets_wizard.free_agency_plus_description");
}

std::string MarketsCreateWizardPromiseFreeAgency::info() const {
    return localizedString(value == Case::basic ? "markets_wizard.free_agency_basic_info"
                                                : "markets_wizard.free_agency_plus_info");
}

// ---- colours, name field

std::string toRaw(MarketsCreateWizardColor color) {
    // In the order of the cases.
    static constexpr const char* texts[] = {"#FF6A6A", "#FFA06A", "#FFC36A", "#93E577",
                                            "#55D8B1", "#6AA6FF", "#5765E2", "#AC6AFF"};
    // The colour's position in the enum picks the text, so a colour added in the middle needs its
    // text at the same place.
    return texts[static_cast<std::size_t>(color)];
}

const std::vector<MarketsCreateWizardColor>& allMarketsCreateWizardColors() {
    using C = MarketsCreateWizardColor;
    // marketsCreateWizardColorFromRaw() searches this list, so a colour left out of it could be
    // written with toRaw() but not read back.
    static const std::vector<C> colors = {C::pastelRed,  C::tangerine,     C::topaz,     C::lightGreen,
                                          C::aquamarine, C::frenchSkyBlue, C::royalBlue, C::lavander};
    return colors;
}

std::optional<MarketsCreateWizardColor> marketsCreateWizardColorFromRaw(std::string_view text) {
    // Comparing against toRaw() keeps reading and writing on one table of texts. The match is
    // exact, and any other text gives no colour.
    for (auto color : allMarketsCreateWizardColors())
        if (toRaw(color) == text) return color;
    return std::nullopt;
}

MarketsCreateWizardCellState marketNameValidator(const std::optional<std::string>& text) {
    // A missing name and an empty one share a message; testing them first also makes it valid to
    // read the text below.
    if (!text || text->empty()) return MarketsCreateWizardCellState::error(localizedString("markets.name_validator.error"));
    // Two characters fail and three pass, so "ab" is an error and "abc" is normal.
    if (fnd::characterCount(*text) < 3)
        return MarketsCreateWizardCellState::error(localizedString("markets.name_validator.counter_error"));
    return MarketsCreateWizardCellState::normal();
}

// Takes the same argument and gives the same result as marketNameValidator(), so it can stand in
// where a field has no rule to enforce.
MarketsCreateWizardCellState marketsCreateAcceptAllValidator(const std::optional<std::string>&) {
    return MarketsCreateWizardCellState::normal();
}

const MarketsCreateWizardTextStructure& MarketsCreateWizardTextStructure::marketName() {
    // Built on the first call, description text included; later calls return that same object.
    static const MarketsCreateWizardTextStructure structure{localizedString("markets_wizard.text_structure_name_description"), 20,
                                                            marketNameValidator};
    return structure;
}

// ---- sliders

std::string marketsCreateDurationText(std::int64_t seconds) {
    // Negative values leave early because the remainder would be negative as well and break the
    // two-digit part.
    if (seconds < 0) return std::to_string(seconds);
    auto rest = seconds % 60;
    // Seconds are padded to two digits and minutes are not split into hours: 65 gives "1:05" and
    // 3600 gives "60:00".
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Picks the unit word for a slider value. The returned functions capture nothing, so they stay
// usable after this object is gone.
std::function<std::string(std::int64_t)> MarketsCreateWizardSliderStructureType::titleFormatter() const {
    switch (value) {
    case Case::roundSize:
        return [](std::int64_t v) {
            // Everything below 2 takes the singular, so 0 does too.
            return localizedString(v < 2 ? "markets_wizard_player.title" : "markets_wizard_players.title");
        };
    case Case::numberOfAuctions:
        return [](std::int64_t v) {
            return localizedString(v < 2 ? "markets_wizard_auction.title" : "markets_wizard_auctions.title");
        };
    case Case::timeout:
        return [](std::int64_t v) {
            // Unlike the two sliders above, only exactly 1 is singular here, so 0 takes the
            // plural.
            return localizedString(v == 1 ? "markets.time_minute.value.description" : "markets.time_minutes.value.description");
        };
    case Case::timeshift: break;
    }
    // Serves the timeshift slider, whose values are seconds: 1 and 45 get second texts, 60 and
    // above the minutes text, and zero or less a dash.
    return [](std::int64_t v) -> std::string {
        if (v <= 0) return "-";
        if (v == 1) return localizedString("markets.time_second.value.description");
        if (v < 60) return localizedString("markets.time_seconds.value.description");
        return localizedString("markets.time_minutes.value.description");
    };
}

std::function<std::string(std::int64_t)> MarketsCreateWizardSliderStructureType::valueFormatter() const {
    // The unit function is copied into each lambda below, so the result does not depend on this
    // object's lifetime.
    auto titles = titleFormatter();
    switch (value) {
    case Case::roundSize:
    // The unit follows the number, so its title is put in lower case here; the timeout unit is
    // used as it stands.
    case Case::numberOfAuctions: return [titles](std::int64_t v) { return std::to_string(v) + " " + fnd::lowercased(titles(v)); };
    case Case::timeout: return [titles](std::int64_t v) { return std::to_string(v) + " " + titles(v); };
    case Case::timeshift: break;
    }
    // The clock form and the unit agree on where minutes begin: 45 gives "0:45" with the seconds
    // text, 90 gives "1:30" with the minutes text.
    return [titles](std::int64_t v) { return marketsCreateDurationText(v) + " " + titles(v); };
}

// ---- the kinds' own options

std::vector<std::int64_t> MarketsCreateParticipantsType::participantIdentifiers() const {
    std::vector<std::int64_t> numbers;
    // Without participants the result is empty, even if identifiers are still stored.
    if (!hasParticipants) return numbers;
    // The set walks in text order, so a stable sort leaves equal numbers by text.
    for (const auto& text : identifiers)
        if (auto number = parseDecimalInteger(text)) numbers.push_back(*number);
    // Text order puts "10" before "9", so the numbers are sorted again to give 9, 10. Texts that
    // did not parse as integers have already been dropped.
    std::stable_sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::string> MarketsCreateParticipantsType::participantIdentifierTexts() const {
    std::vector<std::string> texts;
    // Goes through the parsed numbers instead of the stored texts, so the result has the same
    // numeric order and the same omissions.
    for (auto number : participantIdentifiers()) texts.push_back(std::to_string(number));
    return texts;
}

std::optional<MarketsCreateAuctionModeType> marketsCreateAuctionModeFromRaw(std::int64_t raw) {
    // The range has to be tested before the cast, which would itself accept any number: 0 and 9
    // give no mode, 1 to 8 do.
    if (raw < 1 || raw > 8) return std::nullopt;
    return static_cast<MarketsCreateAuctionModeType>(raw);
}

const std::vector<MarketsCreateAuctionModeType>& allMarketsCreateAuctionModes() {
    using M = MarketsCreateAuctionModeType;
    // marketsCreateAuctionMode() tries the modes in this order, and a mode missing here could not
    // be found by its title.
    static const std::vector<M> modes = {M::random,   M::randomRole,   M::call,      M::callRole,
                                         M::alphabet, M::alphabetRole, M::quotation, M::quotationRole};
    return modes;
}

std::string marketsCreateAuctionModeTitle(MarketsCreateAuctionModeType mode) {
    // By raw value, from 1.
    static constexpr const char* names[] = {"random",   "random_role",   "call",      "call_role",
                                            "alphabet", "alphabet_role", "quotation", "quotation_role"};
    // Raw values start at 1 and the table at 0: raw 1 reads "random" and raw 8 reads
    // "quotation_role".
    const auto index = toRaw(mode) - 1;
    // A value cast from outside the range would index past the table, so it gets an empty title.
    if (index < 0 || index >= 8) return "";
    return localizedString(std::string("markets_wizard.live_auction.mode_") + names[index]);
}

// Finds a mode by comparing localised titles, so the text must come from the same language that is
// in use now. If two modes shared a title, the first in the list would win. No title, or an
// unknown one, gives random.
MarketsCreateAuctionModeType marketsCreateAuctionMode(const std::optional<std::string>& title) {
    if (title)
        for (auto mode : allMarketsCreateAuctionModes())
            if (marketsCreateAuctionModeTitle(mode) == *title) return mode;
    return MarketsCreateAuctionModeType::random;
}

// These two texts are what marketsCreateQuotationMarketTypeFromRaw() accepts, so a change here
// must be made there as well.
std::string toRaw(MarketsCreateQuotationMarketType type) {
    return type == MarketsCreateQuotationMarketType::starting ? "starting" : "waiverWire";
}

std::optional<MarketsCreateQuotationMarketType> marketsCreateQuotationMarketTypeFromRaw(std::string_view raw) {
    if (raw == "starting") return MarketsCreateQuotationMarketType::starting;
    if (raw == "waiverWire") return MarketsCreateQuotationMarketType::waiverWire;
    // Unknown text, including a different letter case, is reported as absent instead of falling
    // back to a type.
    return std::nullopt;
}

std::string marketsCreateQuotationMarketTypeDescription(MarketsCreateQuotationMarketType type) {
    return type == MarketsCreateQuotationMarketType::starting ? "Iniziale" : "Riparazione";
}

std::string MarketsCreateQuotationPurchasesType::title() const {
    return localizedString(isFixed ? "markets.quotation_fixed.title" : "markets.quotation_free.title");
}

} // namespace drovo
