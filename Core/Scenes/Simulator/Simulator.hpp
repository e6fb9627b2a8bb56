#pragma once
// The simulators, as the shell reaches them: their resources.
#include "Core/Scenes/Simulator/SimulatorResources.hpp"

