#include "Platform/UI/Geometry.hpp"

#include <cstdio>

namespace ui {

namespace {
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
} // namespace

std::string toString(const Rect& r) {
    return "(" + number(r.origin.x) + " " + number(r.origin.y) + "; " + number(r.size.width) + " " +
           number(r.size.height) + ")";
}

} // namespace ui
