/*
 * Defines the values a rules table is made of, with no layout or market logic. A section pairs a
 * MarketsPlayRulesSectionType with rows of MarketsPlayRulesCellType, and each row carries a kind
 * that tells which payload member counts. Rows and sections are made through the static factories,
 * which set the kind and its payload together. All the types compare by value.
 */
#pragma once
// The vocabulary every kind writes its rules in: sections with or without a
// title, four row kinds (a titled value, a smart-auction round, a sealed-bid
// round, the quotation purchases row) and the header's content.
#include <optional>
#include <set>
#include <string>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MarketsPlayRulesBasicCellViewModel {
    std::string title;
    std::string value;
    // Independent of description: the row goes by this flag alone, so a description that is set
    // stays unseen until the flag is cleared.
    bool isDescriptionHidden = true;
    std::optional<std::string> description;
    bool operator==(const MarketsPlayRulesBasicCellViewModel&) const = default;
};

struct MarketsPlayRulesSmartAuctionRoundCellViewModel {
    std::string formattedDate;
    // A set, so a role given twice is kept once, and iteration follows the enum's order rather
    // than the order of insertion.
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

struct MarketsPlayRulesSectionType {
    enum class Kind { header, noHeader };
    // Must stay the first member, with title second: header() fills the struct by position. The
    // default also matters, since noHeader() returns an untouched value.
    Kind kind = Kind::noHeader;
    std::string title;
    static MarketsPlayRulesSectionType header(std::string title) { return {Kind::header, std::move(title)}; }
    static MarketsPlayRulesSectionType noHeader() { return {}; }
    // Compares the kind as well as the title, so header("") and noHeader() differ although both
    // titles are empty.
    bool operator==(const MarketsPlayRulesSectionType&) const = default;
};

struct MarketsPlayRulesCellType : TaggedCases<MarketsPlayRulesCellType> {
    enum class Kind { basic, smartAuctionRound, sealedBidRound, quotationPurchases };
    // The default is the one kind without a payload, which is what lets quotationPurchases()
    // return an empty value. Changing it would change what that factory makes.
    Kind kind = Kind::quotationPurchases;
    MarketsPlayRulesBasicCellViewModel basicModel;
    MarketsPlayRulesSmartAuctionRoundCellViewModel smartAuctionRoundModel;
    MarketsPlayRulesSealedBidRoundCellViewModel sealedBidRoundModel;

    static MarketsPlayRulesCellType basic(MarketsPlayRulesBasicCellViewModel model) {
        return with<Kind::basic, &MarketsPlayRulesCellType::basicModel>(std::move(model));
    }
    static MarketsPlayRulesCellType smartAuctionRound(MarketsPlayRulesSmartAuctionRoundCellViewModel model) {
        return with<Kind::smartAuctionRound, &MarketsPlayRulesCellType::smartAuctionRoundModel>(std::move(model));
    }
    static MarketsPlayRulesCellType sealedBidRound(MarketsPlayRulesSealedBidRoundCellViewModel model) {
        return with<Kind::sealedBidRound, &MarketsPlayRulesCellType::sealedBidRoundModel>(std::move(model));
    }
    static MarketsPlayRulesCellType quotationPurchases() { return {}; }
    // The case, then its own payload only.
    bool operator==(const MarketsPlayRulesCellType& other) const {
        if (kind != other.kind) return false;
        // Payloads of other kinds are ignored: two smart-auction rows with the same date and roles
        // are equal even if their basicModel members differ. A new kind with a payload needs its
        // own case here, or the return below would call any two of its rows equal.
        switch (kind) {
        case Kind::basic: return basicModel == other.basicModel;
        case Kind::smartAuctionRound: return smartAuctionRoundModel == other.smartAuctionRoundModel;
        case Kind::sealedBidRound: return sealedBidRoundModel == other.sealedBidRoundModel;
        case Kind::quotationPurchases: return true;
        }
        return true;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::basic, &MarketsPlayRulesCellType::basicModel>,
                                 TaggedCase<Kind::smartAuctionRound, &MarketsPlayRulesCellType::smartAuctionRoundModel>,
                                 TaggedCase<Kind::sealedBidRound, &MarketsPlayRulesCellType::sealedBidRoundModel>>;
};

using MarketsPlayRulesSection = ui::SectionModel<MarketsPlayRulesSectionType, MarketsPlayRulesCellType>;

} // namespace drovo
