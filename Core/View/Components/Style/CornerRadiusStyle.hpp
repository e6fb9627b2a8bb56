#pragma once
// A view's corner shape: a custom radius in points, none (square) or rounded
// (half the current height, a capsule). Equal when of the same case and, for
// custom, the same radius; custom 0 and none stay two values.
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT CornerRadiusStyle {
public:
    enum class Kind { custom, none, rounded };

    static CornerRadiusStyle custom(double value) { return {Kind::custom, value}; }
    static CornerRadiusStyle none() { return {Kind::none, 0}; }
    static CornerRadiusStyle rounded() { return {Kind::rounded, 0}; }

    Kind kind() const { return kind_; }
    // The custom radius (0 for the other cases).
    double value() const { return value_; }
    // The radius it gives a layer of that height.
    double radius(double height) const;

    bool operator==(const CornerRadiusStyle& other) const {
        return kind_ == other.kind_ && (kind_ != Kind::custom || value_ == other.value_);
    }

private:
    CornerRadiusStyle(Kind kind, double value) : kind_(kind), value_(value) {}
    Kind kind_;
    double value_;
};

} // namespace drovo
