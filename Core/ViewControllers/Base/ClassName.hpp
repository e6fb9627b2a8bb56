#pragma once
// The unqualified name a class of the shell states once for itself: the tag of
// its log lines, its "screen_class", and its layout file or reuse identifier.
// C++ cannot tell a base class its subclass's name while the object is being
// built or destroyed, so the class hands it to its base.
#include <string>

namespace drovo {

struct ClassName {
    constexpr explicit ClassName(const char* name) : value(name) {}
    const char* value;
};

} // namespace drovo
