// Named images drawn from the application's artwork table: at the screen's
// scale, once per scale, with the table's template flag; registered pixels
// still win, and a name the table lacks draws as the placeholder and is logged
// once. Then how the renderer draws pictures: templates in their view's tint
// (or the image's own), originals in their colours, at the view's size and
// content mode, on the screen and in share images alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/ViewSnapshot.hpp"

namespace {

const ui::RGBA red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};

class ImageArtworkTable : public ::testing::Test {
protected:
    void SetUp() override {
        fnd::LogSink::set([this](const std::string& tag, const std::string& line) {
            if (tag == "UI") lines.push_back(line);
        });
        ui::ImageAssets::setArtworkTable([this](const std::string& name) -> std::optional<ui::ImageArtwork> {
            ++asked;
            if (name == "artwork_glyph") {
                ++draws;
                return ui::ImageArtwork{{4, 2}, true, [](ui::GraphicsContext& g) {
                                            g.setFillColor(ui::Color::black());
                                            g.fill({0, 0, 2, 2});
                                        }};
            }
            if (name == "artwork.symbol")
                return ui::ImageArtwork{{3, 3}, false, [](ui::GraphicsContext& g) {
                                            g.setFillColor(ui::Color(red));
                                            g.fill({0, 0, 3, 3});
                                        }};
            if (name == "artwork_flag")
                return ui::ImageArtwork{{2, 2}, false, [](ui::GraphicsContext& g) {
                                            g.setFillColor(ui::Color(green));
                                            g.fill({0, 0, 2, 2});
                                        }};
            return std::nullopt;
        });
    }
    void TearDown() override {
        ui::ImageAssets::setArtworkTable({});
        ui::Image::removeAllNamed();
        ui::Screen::main().reset();
        fnd::LogSink::set({});
    }
    int asked = 0, draws = 0;
    std::vector<std::string> lines;
};

TEST_F(ImageArtworkTable, DrawsANameAtTheScreensScaleOncePerScale) {
    ui::Screen::main().setScale(2);
    auto first = ui::Image::named("artwork_glyph");
    ASSERT_TRUE(first && first->bitmap());
    EXPECT_EQ(first->size(), (ui::Size{4, 2}));
    EXPECT_EQ(first->scale(), 2);
    EXPECT_EQ(first->bitmap()->width, 8);
    EXPECT_EQ(first->bitmap()->height, 4);
    EXPECT_EQ(first->bitmap()->pixel(1, 1).alpha, 1);
    EXPECT_EQ(first->bitmap()->pixel(6, 1).alpha, 0);
    EXPECT_EQ(first->renderingMode(), ui::ImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(ui::Image::named("artwork_glyph")->bitmap(), first->bitmap());
    EXPECT_EQ(draws, 1);
    // A tablet's screen: drawn again at its scale.
    ui::Screen::main().setScale(3);
    EXPECT_EQ(ui::Image::named("artwork_glyph")->bitmap()->width, 12);
    EXPECT_EQ(draws, 2);
    auto flag = ui::Image::named("artwork_flag");
    ASSERT_TRUE(flag && flag->bitmap());
    EXPECT_EQ(flag->renderingMode(), ui::ImageRenderingMode::automatic);
    EXPECT_EQ(flag->bitmap()->pixel(0, 0), green);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(ImageArtworkTable, RegisteredPixelsWinAndNamesItLacksAreLoggedOnce) {
    ui::Bitmap dot(1, 1);
    dot.setPixel(0, 0, blue);
    ui::ImageAssets::registerPixels("artwork_flag", std::make_shared<const ui::Bitmap>(dot), 1);
    EXPECT_EQ(ui::Image::named("artwork_flag")->bitmap()->pixel(0, 0), blue);
    // A name registered by size that the table lacks: the placeholder, logged once.
    ui::Image::registerNamed("artwork_sized", {5, 5}, 3);
    for (int i = 0; i < 2; ++i) {
        auto sized = ui::Image::named("artwork_sized");
        ASSERT_TRUE(sized);
        EXPECT_FALSE(sized->bitmap());
        EXPECT_EQ(sized->size(), (ui::Size{5, 5}));
    }
    // A registered name the table has: the table's artwork, whatever size the registration gave.
    ui::Image::registerNamed("artwork_glyph", {24, 24}, 3);
    ASSERT_TRUE(ui::Image::named("artwork_glyph")->bitmap());
    EXPECT_EQ(ui::Image::named("artwork_glyph")->size(), (ui::Size{4, 2}));
    // Neither registered nor in the table: none, logged once.
    EXPECT_FALSE(ui::Image::named("artwork_absent"));
    EXPECT_FALSE(ui::Image::named("artwork_absent"));
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("\"artwork_sized\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"artwork_absent\""), std::string::npos) << lines[1];
    // Without a table, the registration alone answers, as before.
    ui::ImageAssets::setArtworkTable({});
    EXPECT_FALSE(ui::Image::named("artwork_glyph")->bitmap());
    EXPECT_FALSE(ui::ImageAssets::hasArtworkTable());
    const auto names = ui::ImageAssets::registeredNames();
    EXPECT_EQ(names, (std::vector<std::string>{"artwork_flag", "artwork_glyph", "artwork_sized"}));
}

// A system symbol comes from the table as a named image does, always as a
// template; a symbol of the system's set the table lacks is the placeholder,
// a name neither knows is none; each is logged once.
TEST_F(ImageArtworkTable, SymbolsResolveThroughTheTableAsTemplates) {
    ui::Screen::main().setScale(2);
    for (int i = 0; i < 2; ++i) {
        auto symbol = ui::Image::systemNamed("artwork.symbol");
        ASSERT_TRUE(symbol && symbol->bitmap());
        EXPECT_TRUE(symbol->isSymbol());
        EXPECT_EQ(symbol->renderingMode(), ui::ImageRenderingMode::alwaysTemplate) << "even when the table keeps colours";
        EXPECT_EQ(symbol->size(), (ui::Size{3, 3}));
        EXPECT_EQ(symbol->bitmap()->width, 6);
    }
    EXPECT_EQ(asked, 1) << "drawn once and kept";
    ui::Image::registerSymbol("artwork.known");
    for (int i = 0; i < 2; ++i) {
        auto known = ui::Image::systemNamed("artwork.known");
        ASSERT_TRUE(known);
        EXPECT_FALSE(known->bitmap()) << "the placeholder";
        EXPECT_FALSE(ui::Image::systemNamed("artwork.unknown"));
    }
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("\"artwork.known\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"artwork.unknown\""), std::string::npos) << lines[1];
    // Without a table the system's set answers alone, silently.
    ui::ImageAssets::setArtworkTable({});
    EXPECT_FALSE(ui::Image::systemNamed("xmark")->bitmap());
    EXPECT_FALSE(ui::Image::systemNamed("artwork.symbol"));
    EXPECT_EQ(lines.size(), 2u);
}

// A picture of `view` alone, on white, at scale 1.
ui::Bitmap pictureOf(ui::View& view) {
    ui::GraphicsContext g(view.bounds().size, 1, true);
    g.setFillColor(ui::Color::white());
    g.fill(view.bounds());
    ui::drawViewTree(g, view);
    return g.makeBitmap();
}

bool near(ui::RGBA a, ui::RGBA b) {
    return std::abs(a.red - b.red) < 0.03 && std::abs(a.green - b.green) < 0.03 && std::abs(a.blue - b.blue) < 0.03 &&
           std::abs(a.alpha - b.alpha) < 0.03;
}

TEST(ImageDrawing, TemplatesTakeTheirTintAndOriginalsKeepTheirColoursAtTheViewsContentMode) {
    // A 2 × 1 picture: a red square on the left, nothing on the right.
    ui::Bitmap half(2, 1);
    half.setPixel(0, 0, red);
    const auto original = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(half));
    const auto templ = original->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    struct Case {
        const char* what;
        ui::ImagePtr image;
        ui::ContentMode mode;
        std::optional<ui::Color> viewTint;
        ui::Point inside, outside; // in the 40 × 41 view
        ui::RGBA colour;
    };
    const Case cases[] = {
        {"an original keeps its colour", original, ui::ContentMode::scaleToFill, ui::Color(blue), {5, 20}, {30, 20}, red},
        {"a template takes the view's tint", templ, ui::ContentMode::scaleToFill, ui::Color(blue), {5, 20}, {30, 20}, blue},
        {"an image's own tint wins",
         templ->withTintColor(ui::Color(green)),
         ui::ContentMode::scaleToFill,
         ui::Color(blue),
         {5, 20},
         {30, 20},
         green},
        {"always original ignores the tint",
         original->withTintColor(ui::Color(green))->withRenderingMode(ui::ImageRenderingMode::alwaysOriginal),
         ui::ContentMode::scaleToFill,
         ui::Color(blue),
         {5, 20},
         {30, 20},
         red},
        // Aspect fit: 40 × 20 in the middle, its red half on the left; above it nothing.
        {"aspect fit keeps the proportions", original, ui::ContentMode::scaleAspectFit, std::nullopt, {10, 20}, {10, 5}, red},
        // Centre: the picture at its own size (2 × 1 points) in the middle, from (19, 20).
        {"centre draws at the image's size", templ, ui::ContentMode::center, ui::Color(green), {19, 20}, {17, 20}, green},
    };
    for (const auto& c : cases) {
        auto view = std::make_shared<ui::ImageView>(c.image);
        view->setFrame({0, 0, 40, 41});
        view->contentMode = c.mode;
        if (c.viewTint) view->setTintColor(*c.viewTint);
        const auto shot = pictureOf(*view);
        EXPECT_TRUE(near(shot.pixel(int(c.inside.x), int(c.inside.y)), c.colour)) << c.what;
        EXPECT_TRUE(near(shot.pixel(int(c.outside.x), int(c.outside.y)), white)) << c.what << ": outside";
        // A share image of the view draws it the same way, on nothing.
        const auto snapshot = ui::snapshotImage(*view, 1);
        ASSERT_TRUE(snapshot && snapshot->bitmap()) << c.what;
        EXPECT_TRUE(near(snapshot->bitmap()->pixel(int(c.inside.x), int(c.inside.y)), c.colour)) << c.what << ": snapshot";
        EXPECT_EQ(snapshot->bitmap()->pixel(int(c.outside.x), int(c.outside.y)).alpha, 0) << c.what << ": snapshot outside";
    }
}

TEST(ImageDrawing, ASystemButtonTintsItsImageAndACustomOneKeepsItsColours) {
    ui::Bitmap square(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) square.setPixel(x, y, red);
    const auto image = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(square));
    for (auto type : {ui::ButtonType::system, ui::ButtonType::custom}) {
        auto button = std::make_shared<ui::Button>(type);
        button->setFrame({0, 0, 40, 40});
        button->setTintColor(ui::Color(blue));
        button->setImage(image);
        const auto shot = pictureOf(*button);
        EXPECT_TRUE(near(shot.pixel(20, 20), type == ui::ButtonType::system ? blue : red)) << int(type);
        EXPECT_TRUE(near(shot.pixel(2, 2), white)) << int(type);
    }
}

} // namespace
