/*
 * Defines the plain values that pass from a kind's rules to the screen. A section pairs a
 * MarketsPlayRulesSectionType with a list of MarketsPlayRulesCellType, and each cell holds a kind
 * tag plus one model per kind that has data. The static functions set tag and model together, and
 * equality follows the tag. Dates arrive here as text, so comparing two rows compares what they
 * read, not the moments behind them.
 */
#pragma once
// The vocabulary every kind writes its rules in: sections with or without a
// title, four row kinds (a titled value, a smart-auction round, a sealed-bid
// round, the quotation purchases row) and the header's content.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MarketsPlayRulesBasicCellViewModel {
    std::string title;
    std::string value;
    // Held apart from description, so whoever fills the struct must keep the two in step; a
    // description set while this stays true is still marked hidden.
    bool isDescriptionHidden = true;
    std::optional<std::string> description;
    bool operator==(const MarketsPlayRulesBasicCellViewModel&) const = default;
};

struct MarketsPlayRulesSmartAuctionRoundCellViewModel {
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsPlayRulesSmartAuctionRoundCellViewModel&) const = default;
};

struct MarketsPlayRulesSealedBidRoundCellViewModel {
    std::string formattedStartDate;
    std::string formattedEndDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsPlayRulesSealedBidRoundCellViewModel&) const = default;
};

struct MarketsPlayRulesHeaderViewModel {
    std::string imageName;
    std::string header;
    std::string subHeader;
    ui::Color color;
    bool operator==(const MarketsPlayRulesHeaderViewModel&) const = default;
};

// The title has meaning only for Kind::header, yet equality compares it for both kinds. noHeader()
// leaves it empty, so two untitled sections compare equal.
struct MarketsPlayRulesSectionType {
    enum class Kind { header, noHeader };
    Kind kind = Kind::noHeader;
    std::string title;
    static MarketsPlayRulesSectionType header(std::string title) { return {Kind::header, std::move(title)}; }
    static MarketsPlayRulesSectionType noHeader() { return {}; }
    bool operator==(const MarketsPlayRulesSectionType&) const = default;
};

// A tagged value: kind says which model counts, and the other models stay default-built when a
// cell comes from the static functions. Read kind before reading a model.
struct MarketsPlayRulesCellType {
    enum class Kind { basic, smartAuctionRound, sealedBidRound, quotationPurchases };
    // The default is the one kind without a model, so a default-built cell is already complete and
    // quotationPurchases() can return {}.
    Kind kind = Kind::quotationPurchases;
    MarketsPlayRulesBasicCellViewModel basicModel;
    MarketsPlayRulesSmartAuctionRoundCellViewModel smartAuctionRoundModel;
    MarketsPlayRulesSealedBidRoundCellViewModel sealedBidRoundModel;

    static MarketsPlayRulesCellType basic(MarketsPlayRulesBasicCellViewModel model) {
        // Starts as a quotation purchases cell, so the tag has to be set along with the model;
        // without it the model would be ignored in comparisons.
        MarketsPlayRulesCellType cell;
        cell.kind = Kind::basic;
        cell.basicModel = std::move(model);
        return cell;
    }
    static MarketsPlayRulesCellType smartAuctionRound(MarketsPlayRulesSmartAuctionRoundCellViewModel model) {
        MarketsPlayRulesCellType cell;
        cell.kind = Kind::smartAuctionRound;
        cell.smartAuctionRoundModel = std::move(model);
        return cell;
    }
    static MarketsPlayRulesCellType sealedBidRound(MarketsPlayRulesSealedBidRoundCellViewModel model) {
        MarketsPlayRulesCellType cell;
        cell.kind = Kind::sealedBidRound;
        cell.sealedBidRoundModel = std::move(model);
        return cell;
    }
    static MarketsPlayRulesCellType quotationPurchases() { return {}; }
    // The case, then its own payload only.
    bool operator==(const MarketsPlayRulesCellType& other) const {
        // Cells of different kinds differ whatever their models hold. Past this point one switch
        // on kind serves both sides.
        if (kind != other.kind) return false;
        switch (kind) {
        case Kind::basic: return basicModel == other.basicModel;
        case Kind::smartAuctionRound: return smartAuctionRoundModel == other.smartAuctionRoundModel;
        case Kind::sealedBidRound: return sealedBidRoundModel == other.sealedBidRoundModel;
        // There is no payload to compare, so two of these rows are always equal.
        case Kind::quotationPurchases: return true;
        }
        return true;
    }
};

using MarketsPlayRulesSection = ui::SectionModel<MarketsPlayRulesSectionType, MarketsPlayRulesCellType>;

// A round's roles in case order, as the roles view shows them.
inline std::vector<MarketsPlayerRole> marketsPlayRulesSortedRoles(const std::set<MarketsPlayerRole>& roles) {
    // A std::set iterates in ascending order without duplicates, so copying it is enough to sort:
    // roles inserted as third, first, first come out as first, third.
    return {roles.begin(), roles.end()};
}

} // namespace drovo
