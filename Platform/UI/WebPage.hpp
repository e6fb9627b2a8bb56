#pragma once
// A web page laid out for drawing: the markup parsed (cut to bounded size and
// nesting first, so a huge or hostile page costs bounded memory and time),
// styled by a small built-in stylesheet and the page's own <style> rules,
// laid out at a width and drawn through a GraphicsContext. Text uses the
// page's font families, falling back to the toolkit's; images the page names
// are drawn once given (setImage), which lays the page out again. Nothing is
// fetched and no script runs here (WebScript runs them and hands the markup over).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

class GraphicsContext;

class UI_EXPORT WebPage {
public:
    // What is handed to the parser at most: longer markup is cut there.
    static constexpr std::size_t maxMarkupBytes = 2 * 1024 * 1024;
    // Deeper nesting is cut where it passes this depth.
    static constexpr int maxNestingDepth = 256;

    WebPage(const std::string& markup, const std::string& baseURL, double width);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // The markup as given to the parser: cut at maxMarkupBytes and where the
    // nesting passes maxNestingDepth (whole tags only).
    static std::string bounded(const std::string& markup);

    // Lays the page out again at a new width.
    void layout(double width);
    double width() const;
    double height() const;
    const std::string& title() const;
    // The absolute addresses of the images the page shows, in page order.
    std::vector<std::string> imageURLs() const;
    // The picture for an address (null: it did not decode, it stays blank).
    void setImage(const std::string& url, ImagePtr image);

    // Draws the part of the page inside `visible` (page coordinates) with the
    // page's top left at the context's origin.
    void draw(GraphicsContext& context, Rect visible) const;
    // The texts of the lines that show inside `visible`, top to bottom.
    std::vector<std::string> texts(Rect visible) const;
    // The absolute address of the link under a point of the page.
    std::optional<std::string> linkAt(Point point) const;
    // The number the page's scripts gave the innermost element under a point
    // ("data-drovo-node"), none where no numbered element is.
    std::optional<int> nodeAt(Point point) const;
    // The absolute address of the first link whose text is `text` (white space collapsed).
    std::optional<std::string> linkWithText(const std::string& text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ui
