/*
 * Builds the live Serie A controller behind the base view controller type, so callers need not
 * know the concrete class.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieA.hpp"

#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeLiveSerieAScreen() { return std::make_shared<LiveSerieAController>(); }

std::shared_ptr<ui::ViewController> makeMatchLiveSerieAScreen(
    std::shared_ptr<LiveDataSource> source, std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> fantasyMatch) {
    // The source and the optional fantasy match are moved into the view model, which is handed to
    // the controller.
    return std::make_shared<LiveSerieAController>(
        std::make_shared<LiveSerieAViewModel>(std::move(source), std::move(fantasyMatch)));
}

} // namespace drovo
