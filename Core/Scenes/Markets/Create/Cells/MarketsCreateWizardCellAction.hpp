#pragma once
// What a wizard cell sends: one action paired with the page item it edits,
// on the wizard's action relay. Page items of every kind travel as the one
// interface; the wizard hands each to its kind's store.
#include <memory>
#include <utility>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardDataTypes.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPages.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

using MarketsCreateWizardPageItemPtr = std::shared_ptr<const MarketsCreateWizardPageItem>;
using MarketsCreateWizardActionPair = std::pair<MarketWizardCreateDataAction, MarketsCreateWizardPageItemPtr>;
using MarketsCreateWizardActionRelay = rx::PublishRelay<MarketsCreateWizardActionPair>;

// A shared copy of a kind's page item.
template <class Item>
MarketsCreateWizardPageItemPtr marketsCreatePageItem(const Item& item) {
    return std::make_shared<const Item>(item);
}

} // namespace drovo
