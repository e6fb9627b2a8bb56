#pragma once
// The streams the line-up editor builds once: the saved line-up of the edited
// team (loaded into the data model), the countdown to the deadline, and the
// roster rows of the tablet layout.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CurrentFormation;
class SetLineupFieldBenchDataModel;
struct SetLineupGetRequest;
struct TimerDate;

// Requests the line-up ignoring every cache, on a utility queue. A failure
// shows the error toast and completes without a value; an answer without data
// sends nothing. Each answer is loaded into the data model on the main queue,
// then emitted. Shared while subscribed, without replay: subscribers present
// at the answer share one request; one that comes after it starts another.
CORE_EXPORT rx::Observable<std::shared_ptr<const CurrentFormation>> currentFormation(
    const SetLineupGetRequest& request, const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel);

// The server clock's line-up countdown at once and every second (ticks
// without a deadline dropped), delivered on the main thread; shared.
CORE_EXPORT rx::Observable<TimerDate> deadlineCountdown();

// One `notSelected` section of the loaded players, in their order, each row
// reporting its statistics tap on the relay.
CORE_EXPORT std::vector<ChoosePlayerSection> rosterSections(const CurrentFormation& formation,
                                                            const rx::PublishRelay<std::int64_t>& statistics);

} // namespace drovo
