/*
 * Checks how markup is cut to the parser's bound, then takes a page through layout, text and link
 * lookup, images and drawing.
 */
#pragma once
// Pages the in-app web view lays out: bounded, parsed, laid out, read and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/WebPage.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzWebPage(const std::uint8_t* data, std::size_t size) {
    const std::string markup(reinterpret_cast<const char*>(data), size);
    const std::string cut = ui::WebPage::bounded(markup);
    check(cut.size() <= markup.size() && cut.size() <= ui::WebPage::maxMarkupBytes, "the parser gets at most the bound");
    check(markup.compare(0, cut.size(), cut) == 0, "the bounded markup is a prefix of the page");
    // The page is given the whole markup, not cut, so oversized input reaches its constructor too.
    ui::WebPage page(markup, "http://127.0.0.1:9/dir/page.html", 200);
    check(page.height() >= 0, "a page has a height");
    (void)page.texts(ui::Rect{0, 0, 200, 400});
    (void)page.linkAt(ui::Point{10, 10});
    // Each image is answered with null, so drawing runs with no picture loaded.
    for (const auto& url : page.imageURLs()) page.setImage(url, nullptr);
    ui::GraphicsContext context(ui::Size{200, 120}, 1, true);
    page.draw(context, ui::Rect{0, 0, 200, 120});
}

} // namespace drovo::fuzz
