#pragma once
// The release promise the bid screens of smart auctions and sealed bids
// embed ("Promessa di svincolo"): one roster player offered for release with
// the bid, held in a relay the bid screen owns. The box shows the player (or
// "Aggiungi calciatore"), removes him, and asks the bid screen to open the
// release-promise list. It never talks to the server.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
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

using MarketsPlayPromiseRelay = rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>>;

class CORE_EXPORT MarketsPlayReleasePromiseViewModel {
public:
    MarketsPlayReleasePromiseViewModel(MarketsPlayPromiseRelay selectedPlayer, bool isVelandra,
                                       std::optional<std::int64_t> underAgeLimit);
    ~MarketsPlayReleasePromiseViewModel();

    // Emits on each tap of the add button.
    rx::PublishRelay<rx::Void>& addPlayerTapped() const;
    const MarketsPlayPromiseRelay selectedPlayer;

    rx::Driver<std::optional<MarketsPlayReleasablePlayerViewModel>> selectedPlayerViewModel() const;
    rx::Driver<bool> isPlayerContainerHidden() const;
    rx::Driver<bool> isButtonHidden() const;
    // "+" and the promised player's release value; nothing while none is promised.
    rx::Driver<std::string> releaseValue() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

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
