/*
 * Carries one edit of the market creation wizard as a kind plus the value that goes with it. Each
 * factory fixes that pairing, so a caller passes a typed value and the kind follows from the
 * factory's name. The receiver reads the kind first and then takes the payload that kind implies.
 * A new edit needs its kind, its payload type in the base's list when not yet there, and a factory
 * joining the two.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketWizardCreateDataActionKind.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardDataItemType.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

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

    // The payload is optional: std::nullopt and an empty string are different values, and both
    // travel under the same kind.
    static MarketWizardCreateDataAction setString(std::optional<std::string> v) { return {Kind::setString, std::move(v)}; }
    static MarketWizardCreateDataAction setDate(fnd::Date v) { return {Kind::setDate, v}; }
    static MarketWizardCreateDataAction setSelection(MarketsCreateWizardSelectionItem v) {
        return {Kind::setSelection, std::move(v)};
    }
    static MarketWizardCreateDataAction setSlider(MarketsCreateWizardSliderItem v) { return {Kind::setSlider, v}; }
    static MarketWizardCreateDataAction setBoolSelection(MarketsCreateWizardBoolSelectionItem v) {
        return {Kind::setBoolSelection, std::move(v)};
    }
    static MarketWizardCreateDataAction addRound(MarketsCreateSmartAuctionRound v) { return {Kind::addRound, std::move(v)}; }
    static MarketWizardCreateDataAction addSealedBidRound(MarketsCreateSealedBidRound v) {
        return {Kind::addSealedBidRound, std::move(v)};
    }
    // Carries the same payload type as addRound, so the kind alone separates adding from removing;
    // code that looked only at the type would confuse them. The argument is the round itself, not
    // its position in a list.
    static MarketWizardCreateDataAction removeRound(MarketsCreateSmartAuctionRound v) {
        return {Kind::removeRound, std::move(v)};
    }
    // The sealed bid counterpart, paired with addSealedBidRound in the same way. These two pairs
    // are why eighteen kinds need only sixteen payload types. Kind and payload positions therefore
    // drift apart: counting from zero, setInt is kind 9 but its payload is type 7, so one cannot
    // be cast to the other.
    static MarketWizardCreateDataAction removeSealedBidRound(MarketsCreateSealedBidRound v) {
        return {Kind::removeSealedBidRound, std::move(v)};
    }
    // No number is distinct from 0: std::nullopt stays an empty payload.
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
    // Takes its own limit type rather than the plain integer of setInt, so the two are read
    // differently.
    static MarketWizardCreateDataAction setNumberOfReleases(MarketsCreateHiddenReleasesLimitType v) {
        return {Kind::setNumberOfReleases, v};
    }
    static MarketWizardCreateDataAction addParticipants(MarketsCreateParticipantsType v) {
        return {Kind::addParticipants, std::move(v)};
    }
    static MarketWizardCreateDataAction addManager(MarketsCreateAuctionManagerType v) { return {Kind::addManager, v}; }
    static MarketWizardCreateDataAction setMode(MarketsCreateAuctionModeType v) { return {Kind::setMode, v}; }

private:
    using MarketsCreateWizardTagged::MarketsCreateWizardTagged;
};

} // namespace drovo
