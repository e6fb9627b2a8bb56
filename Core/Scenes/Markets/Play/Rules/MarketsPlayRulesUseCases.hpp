#pragma once
// Where the rules screen's header and sections come from. Every kind's
// sections use case derives from the generic one (the start and end rows in
// one untitled section) or from the auction kinds' base, and composes its
// rows around the dates with `datesSection`. Dates read "dd/MM/yy - HH:mm" in
// the device's zone. Synchronous, nothing read from the network or the store.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRulesGetHeaderUseCase {
public:
    // The kind's icon, the market's name, "markets_play.rules.header.sub_header"
    // with the kind's description, and the market's colour (white when unreadable).
    MarketsPlayRulesHeaderViewModel header(const MarketsPlayItem& item) const;
};

// A row of a date: the title's text and the date, description hidden.
CORE_EXPORT MarketsPlayRulesCellType marketsPlayRulesDateRow(const std::string& titleKey, const fnd::Date& date);
CORE_EXPORT std::string marketsPlayRulesDate(const fnd::Date& date);

template <class Item>
class MarketsPlayRulesRepository {
public:
    virtual ~MarketsPlayRulesRepository() = default;
    virtual fnd::Date startDate(const Item& item) const = 0;
};

// The date the item itself gives.
template <class Item>
class MarketsPlayItemRulesRepository : public MarketsPlayRulesRepository<Item> {
public:
    fnd::Date startDate(const Item& item) const override { return item.startDate; }
};

template <class Item>
class MarketsPlayRulesGetSectionsUseCase {
public:
    virtual ~MarketsPlayRulesGetSectionsUseCase() = default;
    virtual std::vector<MarketsPlayRulesSection> sections(const Item& item) const = 0;
    // One untitled section: `before`, the start and end rows of the item's own dates, `after`.
    std::vector<MarketsPlayRulesSection> datesSection(const Item& item, std::vector<MarketsPlayRulesCellType> before = {},
                                                      const std::vector<MarketsPlayRulesCellType>& after = {}) const {
        before.push_back(marketsPlayRulesDateRow("markets_play.rules.start_date.title", item.startDate));
        before.push_back(marketsPlayRulesDateRow("markets_play.rules.end_date.title", item.endDate));
        before.insert(before.end(), after.begin(), after.end());
        return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(), std::move(before)}};
    }
};

template <class Item, class Repository>
class MarketsPlayRulesGetSectionsGenericUseCase : public MarketsPlayRulesGetSectionsUseCase<Item> {
public:
    explicit MarketsPlayRulesGetSectionsGenericUseCase(std::shared_ptr<Repository> repository)
        : repository(std::move(repository)) {}
    std::vector<MarketsPlayRulesSection> sections(const Item& item) const override {
        return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(), {startDateRow(item), endDateRow(item)}}};
    }
    virtual MarketsPlayRulesCellType startDateRow(const Item& item) const {
        return marketsPlayRulesDateRow("markets_play.rules.start_date.title", repository->startDate(item));
    }
    MarketsPlayRulesCellType endDateRow(const Item& item) const {
        return marketsPlayRulesDateRow("markets_play.rules.end_date.title", item.endDate);
    }
    const std::shared_ptr<Repository> repository;
};

// The auction kinds' base.
template <class Item, class Repository>
class MarketsPlayRulesGetBidSectionsUseCase : public MarketsPlayRulesGetSectionsGenericUseCase<Item, Repository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase<Item, Repository>::MarketsPlayRulesGetSectionsGenericUseCase;
};

// The screen name of a kind's rules: its "info" screen.
CORE_EXPORT std::optional<std::string> marketsPlayRulesAnalyticsName(MarketsType type);

} // namespace drovo
