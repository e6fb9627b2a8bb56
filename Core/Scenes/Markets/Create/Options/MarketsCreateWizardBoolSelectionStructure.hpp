#pragma once
#include <cstdint>
#include <string>

namespace drovo {

// One variant the `on` state of an on/off option may take.
class MarketsCreateWizardBoolSelectionStructure {
public:
    virtual ~MarketsCreateWizardBoolSelectionStructure() = default;
    virtual std::int64_t id() const = 0;
    virtual std::string description() const = 0;
    virtual std::string info() const = 0;
};

} // namespace drovo
