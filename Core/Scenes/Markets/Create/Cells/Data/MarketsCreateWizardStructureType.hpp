/*
 * Describes what a page item lets the user choose, as a kind and one matching payload. It reuses
 * the tagged base from the data item header, but stores payloads bare, without the Item wrapper.
 * Factories pair each kind with its payload, and readers check kind() and fetch the payload with
 * payload<T>().
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardBoolSelectionStructurePtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardDataItemType.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardSliderStructurePtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardStructureKind.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"

namespace drovo {

// As payloads are found by type alone, each alternative must stay a distinct type. A second case
// carrying a std::int64_t, for example, would need a type of its own, or the lookup would no
// longer compile.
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
    static MarketsCreateWizardStructureType boolSelection(std::vector<MarketsCreateWizardBoolSelectionStructurePtr> v) {
        return {Kind::boolSelection, std::move(v)};
    }
    // The pointer itself is the payload, so payload<MarketsCreateWizardSliderStructurePtr>() is
    // non-null for this kind even if the pointer inside is null.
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
    // The exact type wins: the number lands in the std::int64_t alternative, though
    // std::optional<std::int64_t> could take it too.
    static MarketsCreateWizardStructureType playersAvailability(std::int64_t v) { return {Kind::playersAvailability, v}; }
    // Stays an optional even when it holds a number, so payload<std::int64_t>() is null for this
    // kind.
    static MarketsCreateWizardStructureType manager(std::optional<std::int64_t> v) { return {Kind::manager, v}; }
    static MarketsCreateWizardStructureType auctionManager(std::optional<std::string> v) {
        return {Kind::auctionManager, std::move(v)};
    }
    // The variant must hold something, so std::monostate stands for no payload, and payload<T>()
    // is null for the other types.
    static MarketsCreateWizardStructureType none() { return {Kind::none, std::monostate{}}; }

private:
    using MarketsCreateWizardTagged::MarketsCreateWizardTagged;
};

} // namespace drovo
