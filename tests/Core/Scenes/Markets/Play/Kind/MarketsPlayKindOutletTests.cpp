// The markets' view-making helpers name the screen's line, not their own: a
// look-check fault on a view one of them made leads to the code that asked
// for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace drovo {
namespace {

// A bare white screen without controls of its own, so the buttons on it are the ones the test
// adds.
class OutletScreen : public ui::ViewController {
public:
    std::string className() const override { return "OutletScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        setView(root);
    }
};

class MarketsPlayKindOutletTest : public test::PushedScreenTest<OutletScreen> {
protected:
    // A button that looks enabled and refuses its tap: a fault the look check names with its place.
    static void makeDead(ui::Button& button) {
        button.setTitle(std::string("Conferma"));
        button.setTitleColor(ui::Color(0, 0, 0));
        // The empty action gives the button a tap to refuse. The next line turns off interaction
        // only, and the button is not marked as disabled.
        button.addAction(ui::touchUpInside, [](ui::Control&) {});
        button.setUserInteractionEnabled(false);
    }
    // Checks the whole window and takes the first matching fault. When there is none, the text it
    // returns cannot equal a place, so the comparison fails and says why.
    std::string placeOf(const std::string& view) {
        for (const auto& f : ui::checkLooks(*window))
            if (f.kind == "looks-enabled-but-dead" && f.view == view) return f.where;
        return "(no fault)";
    }
    // The path is written out by hand and has to change when the file moves.
    static std::string here(unsigned line) {
        return "tests/Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutletTests.cpp:" + std::to_string(line);
    }
};

TEST_F(MarketsPlayKindOutletTest, EachHelperNamesItsCallersLine) {
    auto& holder = *screen->view();
    // Each line number is taken directly above its call, as __LINE__ + 1. Nothing may come between
    // the two, not even a comment, and the call has to begin on that next line.
    const auto outletLine = __LINE__ + 1;
    auto byName = marketsPlayOutlet<ui::Button>(holder, std::string("Outlet.byName"), ui::Rect{16, 120, 160, 44});
    const auto ownerLine = __LINE__ + 1;
    auto byOwner = marketsPlayOutlet<ui::Button>(holder, "Outlet", "byOwner", ui::Rect{16, 200, 160, 44});
    const auto framedLine = __LINE__ + 1;
    auto framed = marketsPlayFramedOutlet<ui::Button>(holder, "Outlet", "framed", ui::Rect{16, 280, 160, 44});
    const auto namedLine = __LINE__ + 1;
    auto named = marketsPlayNamed<ui::Button>("Outlet.named", ui::Rect{16, 360, 160, 44});
    // This helper takes no holder, so the view is added by hand; the look check walks the window
    // and would not meet it otherwise.
    holder.addSubview(named);
    // All four get their fault from this one line, yet each is expected to be placed where it was
    // made.
    for (auto* button : {byName.get(), byOwner.get(), framed.get(), named.get()}) makeDead(*button);

    EXPECT_EQ(placeOf("Outlet.byName"), here(outletLine));
    EXPECT_EQ(placeOf("Outlet.byOwner"), here(ownerLine));
    EXPECT_EQ(placeOf("Outlet.framed"), here(framedLine));
    EXPECT_EQ(placeOf("Outlet.named"), here(namedLine));
}

} // namespace
} // namespace drovo
