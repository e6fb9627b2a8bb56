#pragma once
// Description of the platform the library runs on.
#include <string>

#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT Platform {
public:
    virtual ~Platform() = default;
    virtual std::string name() const = 0;
};

} // namespace tresk
