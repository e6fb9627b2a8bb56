#pragma once
// The live Serie A, as the shell reaches it: its resources.
#include "Core/Scenes/LiveSerieA/LiveSerieAResources.hpp"

