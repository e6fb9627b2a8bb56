#pragma once
// The roster rules overlay's model: the rows, built once from the roster and the options.
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayRosterOptions;

class CORE_EXPORT MarketsPlayRosterRulesViewModel {
public:
    MarketsPlayRosterRulesViewModel(const MarketsPlayRosterRulesUseCases& useCases, const MarketsPlayRosterInfo& rosterInfo,
                                    const MarketsPlayRosterOptions& rosterOptions, MarketsType marketType);
    std::optional<std::string> analyticsIdentifier() const { return analyticsIdentifier_; }
    rx::Observable<std::vector<MarketsPlayRosterRulesSection>> dataSource() const;

private:
    std::optional<std::string> analyticsIdentifier_;
    std::vector<MarketsPlayRosterRulesSection> sections_;
};

// The screen reads the model's outputs on the model itself.
using MarketsPlayRosterRulesViewModelOutput = MarketsPlayRosterRulesViewModel;

} // namespace drovo
