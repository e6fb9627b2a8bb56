/*
 * Builds the page type of each market kind from a small tag that holds its cases and its table of
 * pages. A page object is just a case value; its title and items are looked up in the tag's table
 * on each call. The macro at the end declares a tag and its page alias together, and the concept
 * states what the generic store may rely on.
 */
#pragma once
#include <concepts>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateHiddenReleasesPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateLiveAuctionPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateQuotationPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSealedBidPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSmartAuctionPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateStandardPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTradesPageItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItem.hpp"

namespace drovo {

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

    // Implicit, so a bare case can be passed where a page is expected.
    MarketsCreateKindPage(Case value) : value(value) {} // NOLINT: cases convert
    // The order comes from the table and not from the enum, so moving a row moves the page in the
    // wizard. A case without a row is not listed.
    static std::vector<MarketsCreateKindPage> allCases() {
        std::vector<MarketsCreateKindPage> pages;
        for (const auto& row : Tag::pages) pages.emplace_back(row.value);
        return pages;
    }
    std::string title() const { return marketsCreatePageItemText(row().titleKey, false); }
    // Returns a copy, so callers may change the list without touching the shared table.
    std::vector<PageItem> items() const { return row().items; }
    bool operator==(const MarketsCreateKindPage&) const = default;

    Case value;

private:
    // Walks the table for the row of this case. A case without a row gets the first page's row, so
    // the table must hold at least one row: front() on an empty vector is undefined.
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
    // The nested requires makes the derivation itself a condition; without that word only the
    // validity of the expression would be checked, and a false result would pass.
    requires std::derived_from<typename Page::PageItem, MarketsCreateWizardPageItem>;
    { page.title() } -> std::convertible_to<std::string>;
    { page.items() } -> std::convertible_to<std::vector<typename Page::PageItem>>;
    { Page::allCases() } -> std::convertible_to<std::vector<Page>>;
};

// The variadic names become the enum's cases. `pages` is only declared here, so each tag needs one
// definition in a source file or linking fails. The vector is filled at run time, so another
// static object's initialiser must not read it.
#define DROVO_MARKETS_CREATE_PAGE_TAG(Name, Item, ...)                              \
    struct CORE_EXPORT Name##Tag {                                                  \
        using PageItem = Item;                                                      \
        enum class Case { __VA_ARGS__ };                                            \
        static const std::vector<MarketsCreateWizardPageRow<Case, PageItem>> pages; \
    };                                                                              \
    using Name = MarketsCreateKindPage<Name##Tag>

// Gives MarketsCreateStandardPageTag with Case::main, and MarketsCreateStandardPage as the page
// over it. Kinds may reuse a case name, since each tag has its own enum.
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateStandardPage, MarketsCreateStandardPageItem, main);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateHiddenReleasesPage, MarketsCreateHiddenReleasesPageItem, structure, rules);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateLiveAuctionPage, MarketsCreateLiveAuctionPageItem, main);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateTradesPage, MarketsCreateTradesPageItem, main);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateQuotationPage, MarketsCreateQuotationPageItem, structure, purchases, releases);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateSealedBidPage, MarketsCreateSealedBidPageItem, structure, rules, rounds);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateTokenPage, MarketsCreateTokenPageItem, structure, purchased);
DROVO_MARKETS_CREATE_PAGE_TAG(MarketsCreateSmartAuctionPage, MarketsCreateSmartAuctionPageItem, structure, rules, options,
                              rounds);

} // namespace drovo
