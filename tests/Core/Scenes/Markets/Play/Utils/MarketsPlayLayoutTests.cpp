// The markets' shared shapes name the constraints they make after the screen's
// line that asked for them, not after their own file: a broken one in the
// layout log then leads to the screen's code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/UIKitTest.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo::test {
namespace {

const std::string thisFile = "tests/Core/Scenes/Markets/Play/Utils/MarketsPlayLayoutTests.cpp:";

// The identifiers of the constraints the view and the views inside it hold.
void namesUnder(const ui::View& view, std::vector<std::string>& names) {
    for (const auto& c : view.constraints())
        if (!c->identifier.empty()) names.push_back(c->identifier);
    for (const auto& sub : view.subviews()) namesUnder(*sub, names);
}

class MarketsPlayLayoutNames : public UIKitTest {};

TEST_F(MarketsPlayLayoutNames, ARowAndAPickerNameTheLineThatAskedForThem) {
    auto content = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 80});
    const auto rowLine = thisFile + std::to_string(__LINE__ + 1);
    markets_layout::placeRow(*content, std::make_shared<ui::View>(), 40, {std::make_shared<ui::Label>()},
                             {std::make_shared<ui::Label>()});
    std::vector<std::string> names;
    namesUnder(*content, names);
    EXPECT_GE(names.size(), 5u) << "the badge's size, the line's sides and its bottom";
    for (const auto& name : names) EXPECT_TRUE(name.ends_with(rowLine)) << name;

    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 480});
    markets_layout::PickerParts parts;
    for (auto* part : {&parts.searchContainer, &parts.list, &parts.empty, &parts.buttonContainer}) {
        *part = std::make_shared<ui::View>();
        root->addSubview(*part);
    }
    parts.searchBar = std::make_shared<ui::View>();
    parts.searchContainer->addSubview(parts.searchBar);
    parts.button = std::make_shared<ui::View>();
    parts.buttonContainer->addSubview(parts.button);
    const auto pickerLine = thisFile + std::to_string(__LINE__ + 1);
    markets_layout::picker(*root, parts);
    names.clear();
    namesUnder(*root, names);
    EXPECT_GE(names.size(), 10u);
    for (const auto& name : names) EXPECT_TRUE(name.ends_with(pickerLine)) << name;
}

} // namespace
} // namespace drovo::test
