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
    // Appended piece by piece: a chain of + on temporaries draws a false
    // -Wrestrict from g++ 12 at -O3.
    std::string out = "(";
    out += number(r.origin.x);
    out += ' ';
    out += number(r.origin.y);
    out += "; ";
    out += number(r.size.width);
    out += ' ';
    out += number(r.size.height);
    out += ')';
    return out;
}

} // namespace ui
