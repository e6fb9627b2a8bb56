#pragma once
// The live Serie A, as the shell and other features open it.
#include <memory>
#include <optional>

#include "Core/Scenes/LiveSerieA/LiveSerieAResources.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
} // namespace ui

namespace drovo {

class LiveDataSource;
struct MatchDetailStaticModel;

// The live Serie A matchday.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeLiveSerieAScreen();
// The live tab of a match's detail: the matchday over the detail's live
// source, the user's fantasy match followed when given.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeMatchLiveSerieAScreen(
    std::shared_ptr<LiveDataSource> source, std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> fantasyMatch);

} // namespace drovo
