#pragma once
// What the markets' empty-state view shows: a text and a picture, or nothing.
#include <string>

namespace drovo {

struct MarketsPlayEmptyViewModel {
    std::string text;
    std::string imageName;
    bool isHidden = true;
    bool operator==(const MarketsPlayEmptyViewModel&) const = default;
};

} // namespace drovo
