#pragma once
// The pages of each market kind's wizard and their items. A page item is one
// byte: codes 0 to 8 wrap the nine common items, a kind's own items follow
// from 9 in declaration order. Every item answers its input kind, its title,
// its help text (`description`), when its error shows and its cell's header.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class MarketsCreateWizardPageItemType {
    text,
    color,
    startingDate,
    endingDate,
    contextual,
    selection,
    slider,
    boolSelection,
    newRound,
    sealedBidNewRound,
    roundsList,
    sealedBidRoundList,
    intInput,
    purchases,
    playersAvailability,
    playersToExclude,
    maxExchangeNumber,
    participants,
    auctionManager,
    numberOfReleases,
};

enum class MarketsCreateWizardCommonPageItem : std::uint8_t {
    marketName,
    color,
    startingDate,
    endingDate,
    division,
    startingBid,
    releaseRecovery,
    unavailableReleaseRecovery,
    enableRepurchaseReleased,
};

// The questions every page item answers.
class CORE_EXPORT MarketsCreateWizardPageItem {
public:
    virtual ~MarketsCreateWizardPageItem() = default;
    virtual MarketsCreateWizardPageItemType itemType() const = 0;
    virtual std::string title() const = 0;
    // Help text shown with the cell; none for most items.
    virtual std::optional<std::string> description() const = 0;
    virtual MarketsCreateWizardCellErrorDisplay errorDisplay() const = 0;
    virtual bool hasExternalTitle() const = 0;
    virtual std::optional<MarketsCreateWizardCommonPageItem> commonItem() const = 0;
    virtual MarketsCreateWizardCellContainerViewModel cellContainer(MarketsCreateWizardCellAvailability itemAvailability,
                                                                    MarketsCreateWizardCellState state,
                                                                    std::optional<std::string> description) const;
};

// One item's answers as keys: a common item's, or a kind's own.
struct MarketsCreateWizardOwnPageItemRow {
    MarketsCreateWizardPageItemType itemType;
    const char* titleKey;       // "" for an empty title
    const char* descriptionKey; // nullptr for none
    MarketsCreateWizardCellErrorDisplay errorDisplay;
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
    static std::optional<MarketsCreateKindPageItem> fromCode(std::uint8_t code) {
        if (code >= 9 + Tag::rows.size()) return std::nullopt;
        return MarketsCreateKindPageItem(code);
    }

    std::uint8_t code() const { return code_; }
    std::optional<Own> own() const {
        if (code_ < 9) return std::nullopt;
        return static_cast<Own>(code_);
    }

    MarketsCreateWizardPageItemType itemType() const override { return row().itemType; }
    std::string title() const override;
    std::optional<std::string> description() const override;
    MarketsCreateWizardCellErrorDisplay errorDisplay() const override { return row().errorDisplay; }
    bool hasExternalTitle() const override { return code_ == 0; }
    std::optional<MarketsCreateWizardCommonPageItem> commonItem() const override {
        if (code_ >= 9) return std::nullopt;
        return static_cast<MarketsCreateWizardCommonPageItem>(code_);
    }

    bool operator==(const MarketsCreateKindPageItem& other) const { return code_ == other.code_; }
    bool operator==(Own own) const { return code_ == static_cast<std::uint8_t>(own); }
    bool operator==(MarketsCreateWizardCommonPageItem common) const { return code_ == static_cast<std::uint8_t>(common); }

private:
    explicit MarketsCreateKindPageItem(std::uint8_t code) : code_(code) {}
    const MarketsCreateWizardOwnPageItemRow& row() const {
        if constexpr (Tag::rows.empty()) return marketsCreateCommonPageItemRows[code_];
        else return code_ < 9 ? marketsCreateCommonPageItemRows[code_] : Tag::rows[code_ - 9];
    }
    std::uint8_t code_;
};

CORE_EXPORT std::string marketsCreatePageItemText(const char* key, bool literal);

template <class Tag>
std::string MarketsCreateKindPageItem<Tag>::title() const {
    if (auto common = commonItem())
        if (const char* key = Tag::commonTitleKey(*common)) return marketsCreatePageItemText(key, false);
    return marketsCreatePageItemText(row().titleKey, row().literalTitle);
}

template <class Tag>
std::optional<std::string> MarketsCreateKindPageItem<Tag>::description() const {
    if (!row().descriptionKey) return std::nullopt;
    return marketsCreatePageItemText(row().descriptionKey, false);
}

// ---- the kinds' page items

struct MarketsCreateNoOwnTitles {
    static const char* commonTitleKey(MarketsCreateWizardCommonPageItem) { return nullptr; }
};

struct MarketsCreateStandardPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t {};
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 0> rows{};
};

struct MarketsCreateHiddenReleasesPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { numberOfReleases = 9 };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 1> rows{{
        {MarketsCreateWizardPageItemType::numberOfReleases, "markets_wizard.hidden_releases.number_of_releases.title",
         "markets_play.rules.max_releases_number.description", MarketsCreateWizardCellErrorDisplay::afterNext},
    }};
};

struct MarketsCreateLiveAuctionPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { participants = 9, auctionManager, auctionMode };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 3> rows{{
        {MarketsCreateWizardPageItemType::participants, "markets_wizard.live_auction.participant.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::auctionManager, "markets_wizard.live_auction.auction_manager.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::contextual, "markets_wizard.live_auction.auction_mode.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
    }};
};

struct MarketsCreateTradesPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { maxTradesNumber = 9, promiseOfReleaseBasic, pauseDuringGameTurn };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 3> rows{{
        {MarketsCreateWizardPageItemType::maxExchangeNumber, "markets_wizard.trades.max_trades_number.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets_wizard.trades.promise_of_releaseBasic.title",
         "markets_wizard.trades.promise_of_releaseBasic.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets_wizard.trades.pause.during_game_turn.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
    }};
};

struct MarketsCreateQuotationPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { pauseDuringMatchDay = 9, purchases, playersAvailability, marketType };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 4> rows{{
        {MarketsCreateWizardPageItemType::boolSelection, "markets.quotation_pause_during_match_day.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::purchases, "", nullptr, MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::playersAvailability, "", nullptr, MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::contextual, "Tipologia mercato", nullptr, MarketsCreateWizardCellErrorDisplay::never,
         true},
    }};
};

struct MarketsCreateSealedBidPageItemTag {
    enum class Own : std::uint8_t { promiseFreeAgency = 9, showSealedBid, newRound, roundsList };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 4> rows{{
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_promiseFreeAgency.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.sealedBid_showPlayer.title",
         "markets.sealedBid_showPlayer.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::sealedBidNewRound, "", nullptr, MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::sealedBidRoundList, "", nullptr, MarketsCreateWizardCellErrorDisplay::disableNext},
    }};
    static const char* commonTitleKey(MarketsCreateWizardCommonPageItem common) {
        return common == MarketsCreateWizardCommonPageItem::startingBid ? "markets_wizard.sealedBid.lowestBid_cell_title"
                                                                        : nullptr;
    }
};

struct MarketsCreateTokenPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { purchasesNumber = 9, repeatablePurchasesEnabled, tokenPrice, excludedPlayersEnabled };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 4> rows{{
        {MarketsCreateWizardPageItemType::intInput, "markets.token.purchase_number.title",
         "markets.token.purchase_number.description", MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.token.repeatable_purchases.title",
         "markets.token.repeatable_purchases.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::intInput, "markets.token.token_price_number.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
        {MarketsCreateWizardPageItemType::playersToExclude, "markets.token.excluded_players_number.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::afterNext},
    }};
};

struct MarketsCreateSmartAuctionPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t {
        promiseFreeAgency = 9,
        roundSize,
        numberOfAuctions,
        timeout,
        timeshift,
        autobid,
        showHighestBidder,
        newRound,
        roundsList,
    };
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 9> rows{{
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_promiseFreeAgency.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_roundSize.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_numberOfAuctions.title",
         "markets.smart_auction_numberOfAuctions.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_timeout.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::slider, "markets.smart_auction_timeshift.title",
         "markets.smart_auction_timeshift.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_autobid.title",
         "markets.smart_auction_autobid.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets.smart_auction_showHighestBidder.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::newRound, "markets.smart_auction_newRound.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::roundsList, "markets.smart_auction_roundsList.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::disableNext},
    }};
};

using MarketsCreateStandardPageItem = MarketsCreateKindPageItem<MarketsCreateStandardPageItemTag>;
using MarketsCreateHiddenReleasesPageItem = MarketsCreateKindPageItem<MarketsCreateHiddenReleasesPageItemTag>;
using MarketsCreateLiveAuctionPageItem = MarketsCreateKindPageItem<MarketsCreateLiveAuctionPageItemTag>;
using MarketsCreateTradesPageItem = MarketsCreateKindPageItem<MarketsCreateTradesPageItemTag>;
using MarketsCreateQuotationPageItem = MarketsCreateKindPageItem<MarketsCreateQuotationPageItemTag>;
using MarketsCreateSealedBidPageItem = MarketsCreateKindPageItem<MarketsCreateSealedBidPageItemTag>;
using MarketsCreateTokenPageItem = MarketsCreateKindPageItem<MarketsCreateTokenPageItemTag>;
using MarketsCreateSmartAuctionPageItem = MarketsCreateKindPageItem<MarketsCreateSmartAuctionPageItemTag>;

// ---- pages

// One page of a kind: its case, its title key ("" for none) and its items, top to bottom.
template <class Case, class PageItem>
struct MarketsCreateWizardPageRow {
    Case value;
    const char* titleKey;
    std::vector<PageItem> items;
};

// A kind's pages over its tag: `Tag::Case` and `Tag::pages`, one row per
// case in the wizard's order.
template <class Tag>
class MarketsCreateKindPage {
public:
    using PageItem = typename Tag::PageItem;
    using Case = typename Tag::Case;

    MarketsCreateKindPage(Case value) : value(value) {} // NOLINT: cases convert
    static std::vector<MarketsCreateKindPage> allCases() {
        std::vector<MarketsCreateKindPage> pages;
        for (const auto& row : Tag::pages) pages.emplace_back(row.value);
        return pages;
    }
    std::string title() const { return marketsCreatePageItemText(row().titleKey, false); }
    std::vector<PageItem> items() const { return row().items; }
    bool operator==(const MarketsCreateKindPage&) const = default;

    Case value;

private:
    const MarketsCreateWizardPageRow<Case, PageItem>& row() const {
        for (const auto& row : Tag::pages)
            if (row.value == value) return row;
        return Tag::pages.front();
    }
};

// What the generic store asks of a page type.
template <class Page>
concept MarketsCreateWizardPage = requires(const Page& page) {
    typename Page::PageItem;
    requires std::derived_from<typename Page::PageItem, MarketsCreateWizardPageItem>;
    { page.title() } -> std::convertible_to<std::string>;
    { page.items() } -> std::convertible_to<std::vector<typename Page::PageItem>>;
    { Page::allCases() } -> std::convertible_to<std::vector<Page>>;
};

#define DROVO_MARKETS_CREATE_PAGE_TAG(Name, Item, ...)                              \
    struct CORE_EXPORT Name##Tag {                                                  \
        using PageItem = Item;                                                      \
        enum class Case { __VA_ARGS__ };                                            \
        static const std::vector<MarketsCreateWizardPageRow<Case, PageItem>> pages; \
    };                                                                              \
    using Name = MarketsCreateKindPage<Name##Tag>

DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateStandardPage, MarketsCreateStandardPageItem, main);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateHiddenReleasesPage, MarketsCreateHiddenReleasesPageItem, structure, rules);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateLiveAuctionPage, MarketsCreateLiveAuctionPageItem, main);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateTradesPage, MarketsCreateTradesPageItem, main);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateQuotationPage, MarketsCreateQuotationPageItem, structure, purchases, releases);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateSealedBidPage, MarketsCreateSealedBidPageItem, structure, rules, rounds);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateTokenPage, MarketsCreateTokenPageItem, structure, purchased);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateSmartAuctionPage, MarketsCreateSmartAuctionPageItem, structure, rules, options,
                              rounds);
#undef DROVO_MARKETS_CREATE_PAGE_TAG

} // namespace drovo
