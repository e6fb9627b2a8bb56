/*
 * Declares the model between a relay holding an optional player and the box that draws it. The
 * player's display data, the visibility flags and the value text go out as streams, and add taps
 * come back through a relay of their own.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayPromiseRelay.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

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
    // A shared_ptr can hold the incomplete State, so its fields can change without touching this
    // header.
    std::shared_ptr<State> state_;
};

} // namespace drovo
