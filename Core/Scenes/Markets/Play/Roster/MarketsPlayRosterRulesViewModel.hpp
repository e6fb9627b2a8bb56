/*
 * Offers the overlay's sections in two ways: as an observable through an abstract output, and as a
 * plain reference on the concrete model. Code that only shows them can depend on the output alone.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayRosterInfo;
struct MarketsPlayRosterOptions;

class CORE_EXPORT MarketsPlayRosterRulesViewModelOutput {
public:
    // Virtual, so a model can be deleted through its output type.
    virtual ~MarketsPlayRosterRulesViewModelOutput();
    virtual std::optional<std::string> analyticsIdentifier() const = 0;
    virtual rx::Observable<std::vector<MarketsPlayRosterRulesSection>> dataSource() const = 0;
};

class CORE_EXPORT MarketsPlayRosterRulesViewModel : public MarketsPlayRosterRulesViewModelOutput {
public:
    // Takes the use cases by value and keeps them; no member holds the roster or the options.
    MarketsPlayRosterRulesViewModel(MarketsPlayRosterRulesUseCases useCases, const MarketsPlayRosterInfo& rosterInfo,
                                    const MarketsPlayRosterOptions& rosterOptions, MarketsType marketType);
    std::optional<std::string> analyticsIdentifier() const override { return analyticsIdentifier_; }
    rx::Observable<std::vector<MarketsPlayRosterRulesSection>> dataSource() const override;
    // Refers to the model's own member, so it is valid only while the model lives.
    const std::vector<MarketsPlayRosterRulesSection>& sections() const { return sections_; }

    const MarketsPlayRosterRulesUseCases useCases;

private:
    std::optional<std::string> analyticsIdentifier_;
    std::vector<MarketsPlayRosterRulesSection> sections_;
};

} // namespace drovo
