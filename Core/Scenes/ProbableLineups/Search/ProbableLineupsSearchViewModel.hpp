#pragma once
// The search over the matchday's players: rows whose lower-cased name begins
// with the lower-cased text (three characters at least, no accent folding),
// starters and bench players first by name, then banned, then unavailable
// players by name. A chosen row selects its match.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/ProbableLineups/ProbableLineupsModels.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT ProbableLineupsSearchViewModel {
public:
    ProbableLineupsSearchViewModel(rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> searchableContent,
                                   rx::BehaviorRelay<std::optional<std::string>> searchText,
                                   rx::BehaviorRelay<std::int64_t> selectedMatch);
    ~ProbableLineupsSearchViewModel();

    static std::vector<ProbableLineupsSearchCellViewModel> search(const std::vector<ProbableLineupsSearchCellViewModel>& rows,
                                                                  const std::optional<std::string>& text);

    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> searchableContent() const;
    const rx::BehaviorRelay<std::optional<std::string>> searchText;
    const rx::BehaviorRelay<std::int64_t> selectedMatch;
    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> results() const;
    rx::Observable<bool> placeHolderHidden() const;
    rx::DisposeBag disposeBag;

private:
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

} // namespace drovo
