/*
 * Takes the platform once at construction and builds the greeting from its name.
 */
#include "Tresk/Greeting.hpp"

#include "Tresk/IOSPlatform.hpp"

namespace tresk {

Greeting::Greeting() : platform_(getPlatform()) {}

std::string Greeting::greet() const { return "Hello, " + platform_->name() + "!"; }

} // namespace tresk
