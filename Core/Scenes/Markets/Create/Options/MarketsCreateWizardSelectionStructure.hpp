#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSelectionItemType.hpp"

namespace drovo {

// One option of a selection list; `id` is its wire code and tells options apart.
class MarketsCreateWizardSelectionStructure {
public:
    virtual ~MarketsCreateWizardSelectionStructure() = default;
    virtual std::int64_t id() const = 0;
    virtual std::string description() const = 0;
    virtual std::string shortDescription() const = 0;
    virtual MarketsCreateWizardSelectionItemType type() const = 0;
};
using MarketsCreateWizardSelectionStructurePtr = std::shared_ptr<const MarketsCreateWizardSelectionStructure>;

} // namespace drovo
