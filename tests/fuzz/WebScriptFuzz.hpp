#pragma once
// Pages with scripts: the markup parsed into the scripts' document, the
// page's scripts run, its document written back and laid out, taps and an
// evaluation answered. Whatever a page does, its turns end and the markup it
// hands over is a page again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/WebScript.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzWebScript(const std::uint8_t* data, std::size_t size) {
    // The first half is markup, the rest one script inside it.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string markup =
        "<html><body>" + input.substr(0, size / 2) + "<script>" + input.substr(size / 2) + "</script></body></html>";
    int changes = 0;
    ui::WebScript::Host host;
    host.documentChanged = [&](const std::string& changed) {
        ++changes;
        ui::WebPage page(changed, "http://127.0.0.1:9/", 200);
        check(page.height() >= 0, "what the scripts wrote lays out");
    };
    ui::WebScript script(markup, "http://127.0.0.1:9/page.html", host);
    check(!script.stopped(), "a page gets its scripts");
    script.start();
    check(changes >= 1 || script.stopped(), "the first turn hands the document over");
    (void)script.clickText(input.substr(0, 16));
    (void)script.click(3);
    const auto answer = script.evaluate(input.substr(size / 2));
    check(!(answer.result && answer.error), "an evaluation answers a value or an error, not both");
}

} // namespace drovo::fuzz
