/*
 * Represents one wizard item of a kind as a single code and answers questions about it from
 * tables. Codes 0 to 8 are the items common to all kinds and index the shared table; codes from 9
 * are the kind's own and index its tag's rows. Titles and descriptions are kept as keys and become
 * text only when asked for. The order of rows and the enum values must therefore agree in both
 * tables.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardCommonPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// One item's answers as keys: a common item's, or a kind's own.
struct MarketsCreateWizardOwnPageItemRow {
    MarketsCreateWizardPageItemType itemType;
    const char* titleKey;       // "" for an empty title
    const char* descriptionKey; // nullptr for none
    MarketsCreateWizardCellErrorDisplay errorDisplay;
    // Left false, the titleKey is treated as a localisation key.
    bool literalTitle = false; // the title is written as is, in every language
};

// The nine common items' answers, by code.
inline constexpr std::array<MarketsCreateWizardOwnPageItemRow, 9> marketsCreateCommonPageItemRows{{
    {MarketsCreateWizardPageItemType::text, "markets_wizard.market_name_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::afterNext},
    {MarketsCreateWizardPageItemType::color, "markets_wizard.market_color_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::never},
    {MarketsCreateWizardPageItemType::startingDate, "markets_wizard.market_starting_date_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::always},
    {MarketsCreateWizardPageItemType::endingDate, "markets_wizard.market_ending_date_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::afterNext},
    {MarketsCreateWizardPageItemType::contextual, "markets_wizard.market_division_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::never},
    {MarketsCreateWizardPageItemType::selection, "markets_wizard.market_starting_bid_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::never},
    {MarketsCreateWizardPageItemType::selection, "markets_wizard.market_release_recovery_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::never},
    {MarketsCreateWizardPageItemType::selection, "markets_wizard.market_unavailable_release_recovery_description",
     "markets_wizard.market_unavailable_release_recovery_sub_description", MarketsCreateWizardCellErrorDisplay::never},
    {MarketsCreateWizardPageItemType::boolSelection, "markets_wizard.market_enable_repurchase_released_description", nullptr,
     MarketsCreateWizardCellErrorDisplay::never},
}};

// A kind's page item over its tag: `Tag::Own` (codes from 9), `Tag::rows`
// (one per own case, in order) and `Tag::commonTitleKey` (a kind's own title
// for a common item, nullptr to keep the common one).
template <class Tag>
class MarketsCreateKindPageItem final : public MarketsCreateWizardPageItem {
public:
    using Own = typename Tag::Own;

    static MarketsCreateKindPageItem standard(MarketsCreateWizardCommonPageItem common) { return common; }
    // Both kinds of cases convert, so that a page lists its items as cases.
    MarketsCreateKindPageItem(MarketsCreateWizardCommonPageItem common) // NOLINT
        : code_(static_cast<std::uint8_t>(common)) {}
    MarketsCreateKindPageItem(Own own) : code_(static_cast<std::uint8_t>(own)) {} // NOLINT
    // The checked way from a raw number to an item. With one own row, codes 0 to 9 are accepted
    // and 10 gives nullopt.
    static std::optional<MarketsCreateKindPageItem> fromCode(std::uint8_t code) {
        if (code >= 9 + Tag::rows.size()) return std::nullopt;
        return MarketsCreateKindPageItem(code);
    }

    std::uint8_t code() const { return code_; }
    // Empty for a common item, so it also serves as the test for whether an item belongs to the
    // kind. Exactly one of own() and commonItem() has a value.
    std::optional<Own> own() const {
        if (code_ < 9) return std::nullopt;
        return static_cast<Own>(code_);
    }

    MarketsCreateWizardPageItemType itemType() const override { return row().itemType; }
    std::string title() const override;
    std::optional<std::string> description() const override;
    MarketsCreateWizardCellErrorDisplay errorDisplay() const override { return row().errorDisplay; }
    // True only for code 0, the text item at the head of the common table.
    bool hasExternalTitle() const override { return code_ == 0; }
    std::optional<MarketsCreateWizardCommonPageItem> commonItem() const override {
        if (code_ >= 9) return std::nullopt;
        return static_cast<MarketsCreateWizardCommonPageItem>(code_);
    }

    bool operator==(const MarketsCreateKindPageItem& other) const { return code_ == other.code_; }
    // Lets an item be compared with a bare case. The two enums do not overlap in value as long as
    // own cases start at 9.
    bool operator==(Own own) const { return code_ == static_cast<std::uint8_t>(own); }
    bool operator==(MarketsCreateWizardCommonPageItem common) const { return code_ == static_cast<std::uint8_t>(common); }

private:
    // Takes the code unchecked, hence private; fromCode tests the range first.
    explicit MarketsCreateKindPageItem(std::uint8_t code) : code_(code) {}
    // Picks the table by code: 4 reads the fifth common row, 10 reads Tag::rows[1]. For a kind
    // with no own rows the second branch is discarded at compile time, so an empty array is never
    // indexed. The reference points into static tables and stays valid after the item is gone.
    const MarketsCreateWizardOwnPageItemRow& row() const {
        if constexpr (Tag::rows.empty()) return marketsCreateCommonPageItemRows[code_];
        else return code_ < 9 ? marketsCreateCommonPageItemRows[code_] : Tag::rows[code_ - 9];
    }
    // The whole state of an item; equality and every lookup depend on it alone.
    std::uint8_t code_;
};

CORE_EXPORT std::string marketsCreatePageItemText(const char* key, bool literal);

// A kind's own title for a common item wins over the shared one. When commonTitleKey gives
// nullptr, or the item is the kind's own, the row's title is used, and only there can the title be
// literal.
template <class Tag>
std::string MarketsCreateKindPageItem<Tag>::title() const {
    if (auto common = commonItem())
        if (const char* key = Tag::commonTitleKey(*common)) return marketsCreatePageItemText(key, false);
    return marketsCreatePageItemText(row().titleKey, row().literalTitle);
}

template <class Tag>
std::optional<std::string> MarketsCreateKindPageItem<Tag>::description() const {
    // A null key means no description, and it has to be caught before the key is turned into text.
    if (!row().descriptionKey) return std::nullopt;
    return marketsCreatePageItemText(row().descriptionKey, false);
}

} // namespace drovo
