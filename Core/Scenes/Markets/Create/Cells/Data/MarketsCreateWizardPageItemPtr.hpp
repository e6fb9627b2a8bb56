#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"

namespace drovo {

// What a wizard cell sends: one action paired with the page item it edits,
// on the wizard's action relay. Page items of every kind travel as the one
// interface; the wizard hands each to its kind's store.
using MarketsCreateWizardPageItemPtr = std::shared_ptr<const MarketsCreateWizardPageItem>;

} // namespace drovo
