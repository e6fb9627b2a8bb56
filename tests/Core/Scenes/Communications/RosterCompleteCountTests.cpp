// The count beside a role of the roster-complete popup: players over the
// role's limit (or "∞" without one), grey when there is no limit or it is met
// exactly, red otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Core/ViewControllers/Popups/RosterCompleteConstraintsView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

TEST(RosterCompleteCount, TextAndColourFollowTheLimit) {
    const ui::Color grey(102 / 255.0, 112 / 255.0, 128 / 255.0);
    const ui::Color red(255 / 255.0, 107 / 255.0, 101 / 255.0);
    struct Case {
        int players;
        std::optional<int> limit;
        const char* text;
        ui::Color colour;
    };
    for (const Case& c : {Case{3, std::nullopt, "3/∞", grey}, Case{0, std::nullopt, "0/∞", grey}, Case{3, 3, "3/3", grey},
                          Case{2, 3, "2/3", red}, Case{4, 3, "4/3", red}}) {
        auto view = std::make_shared<RosterCompleteConstraintsView>(ui::Rect{0, 0, 50, 22});
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 50, 22});
        view->addSubview(label);
        view->label = label;
        view->configure(c.players, c.limit);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->textColor, c.colour) << c.text;
    }
}

} // namespace
} // namespace drovo::test
