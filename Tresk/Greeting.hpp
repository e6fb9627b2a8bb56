/*
 * Declares a greeter that keeps the platform obtained at construction and asks for its name on
 * each call.
 */
#pragma once
#include <memory>
#include <string>

#include "Tresk/Platform.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT Greeting {
public:
    Greeting();
    // "Hello, " + platform name + "!"
    std::string greet() const;

private:
    std::shared_ptr<Platform> platform_;
};

} // namespace tresk
