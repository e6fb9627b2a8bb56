#pragma once
// A tappable area of a clip: its rectangle in frame pixels, the seconds in
// which it can be tapped (both ends included) and the identifier it reports.
#include <string>

#include "Platform/UI/Geometry.hpp"

namespace sellovrin {

struct SellovrinCallToAction {
    ui::Rect position;
    double startTime = 0;
    double endTime = 0;
    std::string actionId;
};

} // namespace sellovrin
