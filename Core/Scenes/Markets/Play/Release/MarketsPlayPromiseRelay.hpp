#pragma once
#include <optional>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

using MarketsPlayPromiseRelay = rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>>;

} // namespace drovo
