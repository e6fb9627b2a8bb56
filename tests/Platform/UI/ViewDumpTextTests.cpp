// The dump prints one view a line whatever its texts hold: quotes,
// backslashes, line breaks, control characters and bytes that are no UTF-8
// are written as escapes, and readable text as it is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "support/DispatchTestMode.hpp"

TEST(ViewDumpText, EveryTextStaysOnItsViewsLineEscapedWhereItMustBe) {
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Demo FC \xc3\xa8 \xe2\x9a\xbd", "\"Demo FC \xc3\xa8 \xe2\x9a\xbd\""},
        {"riga uno\nriga due\r\tfine", "\"riga uno\\nriga due\\r\\tfine\""},
        {"il \"Fantacalcio\" \\ ok", "\"il \\\"Fantacalcio\\\" \\\\ ok\""},
        {std::string("a\x01"
                     "b\x1b[0m\x7f"),
         "\"a\\u0001b\\u001b[0m\\u007f\""},
        {"c1\xc2\x85 sep\xe2\x80\xa8par\xe2\x80\xa9", "\"c1\\u0085 sep\\u2028par\\u2029\""},
        {"bad \xff\xc3 end", "\"bad \\xff\\xc3 end\""},
        {"zero\xe2\x80\x8bwidth", "\"zero\xe2\x80\x8bwidth\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 300, 40});
        label->setText(c.text);
        root->addSubview(label);
        const auto dump = ui::dumpViewTree(*root);
        std::size_t lines = 0;
        for (char ch : dump) lines += ch == '\n';
        EXPECT_EQ(lines, 2u) << "one view a line\n" << dump;
        EXPECT_NE(dump.find(c.shown), std::string::npos) << dump;
    }
}

namespace {
class ViewDumpSettling : public drovo::test::DispatchTestMode {};
} // namespace

// The tree's first line says "[settling]" while a view of it is on its way
// to what it shows at rest (a slide, a fade), and not once it is there; an
// animation that repeats until removed (a spinner) never comes to rest and
// never says it, and one outside the tree is not the tree's.
TEST_F(ViewDumpSettling, TheFirstLineTellsAViewOnItsWayUntilItRests) {
    struct Case {
        const char* name;
        unsigned options;
        bool inTree;
        bool settling;
    } cases[] = {
        {"a fade that takes no touch", 0, true, true},
        {"a fade that lets touches through", ui::animationAllowUserInteraction, true, true},
        {"a spinner's endless turn", ui::animationRepeat, true, false},
        {"a fade in another tree", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
        auto box = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 40});
        if (c.inTree) root->addSubview(box);
        const auto firstLine = [&] {
            const auto dump = ui::dumpViewTree(*root);
            return dump.substr(0, dump.find('\n'));
        };
        EXPECT_EQ(firstLine().find("[settling]"), std::string::npos);
        ui::View::animate(0.8, 0, c.options, [&] { box->setAlpha(0.5); });
        EXPECT_EQ(firstLine().find("[settling]") != std::string::npos, c.settling) << firstLine();
        // Only the first line tells it.
        const auto dump = ui::dumpViewTree(*root);
        EXPECT_EQ(dump.find("[settling]", dump.find('\n')), std::string::npos) << dump;
        dispatch::TestMode::advance(0.5);
        EXPECT_EQ(firstLine().find("[settling]") != std::string::npos, c.settling) << "still under way";
        dispatch::TestMode::advance(0.5);
        EXPECT_EQ(firstLine().find("[settling]"), std::string::npos) << "ended";
        box->layer().removeAllAnimations();
    }
}

// A fault line names a source from the checkout's root, whichever checkout the
// compiler cache made the object in.
TEST(CodePlace, NamesASourceFromTheCheckoutsRoot) {
    struct Case {
        const char* file;
        const char* place;
    };
    for (const Case& c :
         {Case{"/tmp/another-clone/tests/Core/View/X.cpp", "tests/Core/View/X.cpp:7"},
          Case{"/srv/ci/work/Core/Scenes/Y.cpp", "Core/Scenes/Y.cpp:7"}, Case{"../Platform/UI/Z.cpp", "Platform/UI/Z.cpp:7"},
          Case{"../../SampleBackend/W.cpp", "SampleBackend/W.cpp:7"}})
        EXPECT_EQ(ui::codePlace(c.file, 7), c.place) << c.file;
    const std::string self = ui::codePlace(std::source_location::current());
    EXPECT_EQ(self.rfind("tests/Platform/UI/ViewDumpTextTests.cpp:", 0), 0u) << self;
}
