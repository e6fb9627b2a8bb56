#pragma once
// The coupon game, as the shell reaches it: its resources.
#include "Core/Scenes/Bet/BetResources.hpp"
