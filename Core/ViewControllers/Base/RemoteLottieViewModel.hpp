#pragma once
// The vector animation a view plays for the light and for the dark appearance.
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct RemoteLottieViewModel {
    fnd::URL lightURL;
    fnd::URL darkURL;
    bool operator==(const RemoteLottieViewModel& other) const {
        return lightURL.absoluteString() == other.lightURL.absoluteString() &&
               darkURL.absoluteString() == other.darkURL.absoluteString();
    }
};

} // namespace drovo
