#pragma once
// The release promise the bid screens of smart auctions and sealed bids
// embed ("Promessa di svincolo"): one roster player offered for release with
// the bid, held in a relay the bid screen owns. The box shows the player (or
// "Aggiungi calciatore"), removes him, and asks the bid screen to open the
// release-promise list. It never talks to the server.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class BodyLarge;
class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;

class CORE_EXPORT MarketsPlayReleasePromiseView : public ui::View {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseView";
    explicit MarketsPlayReleasePromiseView(ui::Rect frame = {0, 0, 358, 120});
    ~MarketsPlayReleasePromiseView() override;

    // Once, after the bid screen's view has loaded.
    void configure(const std::shared_ptr<MarketsPlayReleasePromiseViewModel>& model);

    std::shared_ptr<TitleMedium> releasePromiseTitleLabel;
    std::shared_ptr<ui::View> buttonContainer;
    std::shared_ptr<LabelMedium> buttonTitleLabel;
    std::shared_ptr<ui::View> playerContainer;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamNameLabel;
    std::shared_ptr<ui::View> releaseValueContainer;
    std::shared_ptr<BodyLarge> releaseValueLabel;
    std::shared_ptr<ui::Button> removePlayerButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    rx::DisposeBag disposeBag;
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> viewModel;
};

} // namespace drovo
