/*
 * Names the relay that carries action and page item pairs, and wraps a concrete page item for such
 * a pair.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardActionPair.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardPageItemPtr.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

using MarketsCreateWizardActionRelay = rx::PublishRelay<MarketsCreateWizardActionPair>;

template <class Item>
MarketsCreateWizardPageItemPtr marketsCreatePageItem(const Item& item) {
    // The item is copied, so later changes to the caller's object don't reach the pair.
    return std::make_shared<const Item>(item);
}

} // namespace drovo
