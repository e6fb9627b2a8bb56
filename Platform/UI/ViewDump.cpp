#include "Platform/UI/ViewDump.hpp"

#include "Platform/UI/View.hpp"

namespace ui {

namespace {
void dump(const View& v, int depth, const DumpOptions& options, std::string& out) {
    if (v.isHidden() && !options.includeHidden) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += v.className();
    if (!v.accessibilityIdentifier.empty()) out += " #" + v.accessibilityIdentifier;
    // Appended piece by piece here: " " + a temporary draws a false -Wrestrict
    // from g++ 12 at -O3.
    out += ' ';
    out += toString(v.frame());
    for (auto& t : v.visibleTexts()) out += " \"" + t + "\"";
    if (v.isHidden()) out += " [hidden]";
    if (v.alpha() < 0.01) out += " [transparent]";
    for (auto& f : v.stateFlags()) {
        out += " [";
        out += f;
        out += ']';
    }
    out += "\n";
    for (auto& sub : v.subviews()) dump(*sub, depth + 1, options, out);
}
} // namespace

std::string dumpViewTree(const View& root, DumpOptions options) {
    std::string out;
    dump(root, 0, options, out);
    return out;
}

} // namespace ui
