/*
 * Resolves a corner style against a height: rounded at 40 gives 20, custom ignores the height.
 */
#include "Core/View/Components/Style/CornerRadiusStyle.hpp"

namespace drovo {

double CornerRadiusStyle::radius(double height) const {
    switch (kind_) {
    case Kind::custom: return value_;
    case Kind::none: return 0;
    case Kind::rounded: return height / 2;
    }
    return 0;
}

} // namespace drovo
