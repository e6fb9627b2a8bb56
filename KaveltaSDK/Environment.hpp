#pragma once
// The deployments of the quiz service.
namespace kavelta {

enum class Environment { dev, prod };

} // namespace kavelta
