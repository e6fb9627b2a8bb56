#pragma once
// The state of the probable line-ups screen: the feed of the server clock's
// matchday fetched once at creation (a failure counts as no match), the
// earliest match selected, the strip and the sections of the selected match,
// the searchable players and the search, and the taps of the rows turned
// into routes. Everything runs on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/ProbableLineups/ProbableLineupsRoute.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsSections.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class ProbableLineupsSearchViewModel;

class CORE_EXPORT ProbableLineupsViewModel : public std::enable_shared_from_this<ProbableLineupsViewModel> {
public:
    using Relays = ProbableLineupsRelays;
    using Feed = rx::Observable<std::vector<ProbableLineups>>;

    // Requests the feed of `TimerManager`'s current matchday before it returns.
    static std::shared_ptr<ProbableLineupsViewModel> make(ui::StrongRouter<ProbableLineupsRoute> router);
    // The same over a given feed (a failure of it counts as no match).
    static std::shared_ptr<ProbableLineupsViewModel> make(ui::StrongRouter<ProbableLineupsRoute> router, Feed feed);
    ~ProbableLineupsViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> showLastNews;
    const rx::BehaviorRelay<std::optional<std::string>> searchText{std::nullopt};
    const rx::BehaviorRelay<std::int64_t> selectedMatchId{0};
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    const rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs.
    rx::Driver<std::vector<ProbableLineupsSection>> sectionsDataSource() const;
    rx::Driver<std::vector<ProbableLineupsSection>> matchesDataSource() const;
    rx::Observable<bool> noDataHidden() const;
    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> searchbleContent() const;
    std::shared_ptr<ProbableLineupsSearchViewModel> searchVieModel;

    // The feed's result, shared with a replay of the last list.
    rx::Observable<std::vector<ProbableLineups>> data() const;
    Relays relays() const { return {showLastNews, selectedPlayerId, selectedTeamId}; }

    rx::DisposeBag disposeBag;
    ui::StrongRouter<ProbableLineupsRoute> router;

private:
    explicit ProbableLineupsViewModel(ui::StrongRouter<ProbableLineupsRoute> router);
    void start(Feed feed);
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

} // namespace drovo
