// The dump prints one view a line whatever its texts hold: quotes,
// backslashes, line breaks, control characters and bytes that are no UTF-8
// are written as escapes, and readable text as it is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewDump.hpp"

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

// A fault line names a source from the checkout's root, whichever checkout the
// compiler cache made the object in.
TEST(CodePlace, NamesASourceFromTheCheckoutsRoot) {
    struct Case {
        const char* file;
        const char* place;
    };
    for (const Case& c : {Case{"/tmp/another-clone/tests/Core/View/X.cpp", "tests/Core/View/X.cpp:7"},
                          Case{"/srv/ci/work/Core/Scenes/Y.cpp", "Core/Scenes/Y.cpp:7"},
                          Case{"../Platform/UI/Z.cpp", "Platform/UI/Z.cpp:7"},
                          Case{"../../SampleBackend/W.cpp", "SampleBackend/W.cpp:7"}})
        EXPECT_EQ(ui::codePlace(c.file, 7), c.place) << c.file;
    const std::string self = ui::codePlace(std::source_location::current());
    EXPECT_EQ(self.rfind("tests/Platform/UI/ViewDumpTextTests.cpp:", 0), 0u) << self;
}
