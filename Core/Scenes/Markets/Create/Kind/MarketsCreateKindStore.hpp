#pragma once
// What every kind's store adds to the generic one: a new market of its item's
// kind, and the modify body built from its create body, the market's
// identity and the keys the kind writes otherwise than its create body (by
// default the market's own division, whatever the store holds). Included by
// .cpp files only.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"

namespace drovo {

template <class Page, class Item>
class MarketsCreateKindStore : public MarketsCreateGenericDataStore<Page, Item> {
    using Base = MarketsCreateGenericDataStore<Page, Item>;

public:
    using typename Base::ModifyRequest;

    // None without a market, or when a key the body needs is in none of the parts.
    std::optional<ModifyRequest> modifyRequest() const override {
        auto created = this->newRequest();
        if (!this->marketItem || !created) return std::nullopt;
        return marketsCreateModifyBody<ModifyRequest>(*created, *this->marketItem, modifyOwnKeys());
    }

    // A new market of the item's kind (a kind whose new market takes the
    // generic defaults and its members' own inherits this one).
    MarketsCreateKindStore(std::string division, std::shared_ptr<MarketsLeagueRepository> league)
        : Base(std::move(division), std::move(league), Item::marketType) {}
    MarketsCreateKindStore(const Item& item, std::shared_ptr<MarketsLeagueRepository> league,
                           MarketsCreateWizardState state)
        : Base(item, std::move(league), state) {}

protected:
    virtual fnd::Value::Object modifyOwnKeys() const { return {{"divis", fnd::Value(this->marketItem->division)}}; }
};

} // namespace drovo
