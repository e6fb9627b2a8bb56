#pragma once
// The administrator's line-up screen: picking a competition other than the
// previous pick first sets the selected league day to 0, then publishes the
// competition; picking the same one again changes nothing.
#include <cstdint>

#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

CORE_EXPORT rx::Disposable bindCompetitionPicks(const rx::Observable<std::int64_t>& picks,
                                                rx::BehaviorRelay<std::int64_t> selectedLeagueDay,
                                                rx::BehaviorRelay<std::int64_t> currentCompetitionId);

} // namespace drovo
