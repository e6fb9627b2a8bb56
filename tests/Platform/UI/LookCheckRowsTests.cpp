// The look check over list rows and the controls drawn with them: a row's
// lowest part read as the next row's, a control laid over the rows' cards and
// standing past their edge, a control keeping an empty picture's band, a
// badge's letter against its shape's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace look_rows {

using Found = std::multiset<std::pair<std::string, std::string>>;

// Builds a black label in the parent's coordinates. The identifier matters most: faults carry it
// as their view name, so the expected sets below match on exactly this string.
std::shared_ptr<ui::Label> label(const char* id, const char* text, ui::Rect frame) {
    auto l = std::make_shared<ui::Label>();
    l->setFrame(frame);
    l->setText(std::string(text));
    l->textColor = ui::Color(0, 0, 0);
    l->accessibilityIdentifier = id;
    return l;
}

// A plain filled view, used below as a card, a track, a separator and a badge. The fill is
// required here, unlike the bare views some screens use, because each of those shapes must be
// visible to count.
std::shared_ptr<ui::View> box(const char* id, ui::Rect frame, ui::Color fill) {
    auto v = std::make_shared<ui::View>(frame);
    v->setBackgroundColor(fill);
    v->accessibilityIdentifier = id;
    return v;
}

// Makes an image view that has ink without loading a file, framed apart from the bitmap's own 4 by
// 4 size.
std::shared_ptr<ui::ImageView> picture(const char* id, ui::Rect frame) {
    auto pixels = std::make_shared<ui::Bitmap>(4, 4);
    // Each byte is set to the same non-zero value. A bitmap left unfilled would be all clear, and
    // the check treats such a picture as drawing nothing.
    std::fill(pixels->pixels.begin(), pixels->pixels.end(), std::uint8_t{120});
    auto image = std::make_shared<ui::ImageView>(ui::Image::withBitmap(pixels));
    image->setFrame(frame);
    image->accessibilityIdentifier = id;
    return image;
}

// The faults of the given kinds, by kind and view.
Found faultsOf(ui::Window& window, const std::set<std::string>& kinds) {
    // A multiset keeps repeats, so two rows with the same fault under the same identifier count as
    // two, and a test can tell them from one.
    Found got;
    // Kinds outside the set are dropped, so a test on one rule does not fail when its views also
    // break another.
    for (const auto& f : ui::checkLooks(window))
        if (kinds.count(f.kind)) got.insert({f.kind, f.view});
    return got;
}

// The screen behind each test is a bare white root. Whatever fault a case finds on its content
// comes from the views that case added.
class PlainScreen : public ui::ViewController {
public:
    std::string className() const override { return "PlainScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        setView(root);
    }
};

using LookRowsTest = drovo::test::PushedScreenTest<PlainScreen>;

// The list and its rows share this fill, so colour alone never parts one row from the next. Only a
// card or a separator does.
const ui::Color listBlue = ui::Color(0xEE / 255.0, 0xF4 / 255.0, 0xFB / 255.0);

// A list of a match a row: the names at the top, a track across the middle,
// and under it a row's figure.
struct MatchRows {
    // With cards, the row's views become the card's subviews instead of the content view's, at the
    // same place on screen.
    bool cards = false;     // each row's content on a white card
    bool separator = false; // a line along each row's foot
    bool minute = false;    // the track's minute over it, just above the figure
    // At 72 the figure spans 72 to 90. Its own row's name ends at 36, which is 36 points above,
    // while the next row's name starts at 102 + 16 = 118, only 28 points below.
    double figureTop = 72;  // where the figure stands in its 102-point row
};

// Builds three 102-point rows stacked without gaps, each holding the same views under the same
// identifiers. The flags change one thing at a time, so a case shows which feature makes the fault
// go away.
std::shared_ptr<ui::ScrollView> matchList(const MatchRows& rows) {
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 700});
    list->setBackgroundColor(listBlue);
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<ui::CollectionViewCell>(ui::Rect{0, 102.0 * i, 390, 102});
        row->setBackgroundColor(listBlue);
        // A raw pointer is enough: the content view, and later the card added to it, stay in the
        // row's view tree while the row is being filled.
        ui::View* holder = row->contentView().get();
        if (rows.cards) {
            auto card = box("Match.card", {10, 4, 370, 94}, ui::Color(1, 1, 1));
            row->contentView()->addSubview(card);
            holder = card.get();
        }
        // A card's subviews are placed from its corner at 10, 4, so the offsets cancel that. The
        // logo is laid at 18 - 10 = 8 in the card and still stands at 18 in the row.
        const double dy = rows.cards ? -4 : 0, dx = rows.cards ? -10 : 0;
        holder->addSubview(picture("Match.logo", {18 + dx, 12 + dy, 28, 28}));
        holder->addSubview(label("Match.home", "Pietrasanta", {50 + dx, 16 + dy, 120, 20}));
        holder->addSubview(box("Match.track", {10 + dx, 52 + dy, 370, 4}, ui::Color(0.9, 0.9, 0.9)));
        // The minute is 18 high and starts 20 above the figure. With the figure at 72 it spans 52
        // to 70, leaving 2 points between them.
        if (rows.minute) holder->addSubview(label("Match.minute", "36'", {180 + dx, rows.figureTop - 20 + dy, 30, 18}));
        holder->addSubview(label("Match.figure", "2", {30 + dx, rows.figureTop + dy, 20, 18}));
        // The line goes on the content view, not on the holder, so it spans the full row even with
        // cards. At 101 and 1 point high it ends exactly at the row's foot.
        if (rows.separator) row->contentView()->addSubview(box("Match.separator", {0, 101, 390, 1}, ui::Color(0.6, 0.6, 0.6)));
        list->addSubview(row);
    }
    // Three rows of 102 make 306, less than the list's 700, so all rows are in sight without
    // scrolling.
    list->setContentSize({390, 306});
    return list;
}

TEST_F(LookRowsTest, ARowsLowestPartIsReadAsTheNextRowsWhereNothingPartsTheRows) {
    struct Case {
        const char* what;
        MatchRows rows;
        // A case that leaves this out expects an empty set, meaning no fault of the kind tested.
        Found expected;
    };
    // Three rows give two faults in the first case, one for each row with another below it. In the
    // last case the figure spans 44 to 62, 8 points under its own name and 56 above the next.
    const Case cases[] = {
        {"the figure under the track, near the next match's name",
         {},
         {{"next-row", "Match.figure"}, {"next-row", "Match.figure"}}},
        {"each match on a card of its own", {.cards = true}},
        {"a line along each row's foot", {.separator = true}},
        {"the figure just under the track's minute", {.minute = true}},
        {"the figure near its own row's names", {.figureTop = 44}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = matchList(c.rows);
        screen->view()->addSubview(list);
        // The last row has no next row to be read with.
        EXPECT_EQ(faultsOf(*window, {"next-row"}), c.expected);
        // The screen is shared by all cases of the test, so a list left in place would add its
        // faults to the next case.
        list->removeFromSuperview();
    }
}

// Rows of cards 24 points in from the sides, and a control floating over them
// from outside the list.
TEST_F(LookRowsTest, AControlLaidOverTheCardsMustNotStandPastTheirEdge) {
    struct Case {
        const char* what;
        ui::Rect control;
        bool overList = true;
        Found expected;
    };
    // The cards run from 24 to 24 + 342 = 366. A control from 260 ends at 380, 14 past; one from 8
    // starts 16 before them; one from 246 ends exactly at 366, which is allowed. The list ends at
    // 700, so a control at 740 lies over no card.
    const Case cases[] = {
        {"past the cards' trailing edge", {260, 420, 120, 50}, true, {{"past-card", "Floating.create"}}},
        {"past the cards' leading edge", {8, 420, 120, 50}, true, {{"past-card", "Floating.create"}}},
        {"its trailing edge on the cards'", {246, 420, 120, 50}},
        {"within the cards", {120, 420, 120, 50}},
        {"beside the cards, over none", {260, 740, 120, 50}},
        {"over a picture, not a list", {260, 420, 120, 50}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<ui::View> under;
        if (c.overList) {
            auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 600});
            for (int i = 0; i < 5; ++i) {
                auto row = std::make_shared<ui::CollectionViewCell>(ui::Rect{0, 120.0 * i, 390, 120});
                auto card = box("Market.card", {24, 8, 342, 104}, ui::Color(0.94, 0.95, 0.97));
                card->addSubview(label("Market.title", "Mercato di settembre", {16, 12, 250, 22}));
                row->contentView()->addSubview(card);
                list->addSubview(row);
            }
            list->setContentSize({390, 600});
            under = list;
        } else {
            under = picture("Pitch", {0, 100, 390, 600});
        }
        // The list or picture goes in before the button, so the button is drawn over it.
        screen->view()->addSubview(under);
        auto create = std::make_shared<ui::Button>(c.control);
        create->accessibilityIdentifier = "Floating.create";
        create->setTitle(std::string("Crea mercato"));
        create->setTitleColor(ui::Color(1, 1, 1));
        create->setBackgroundColor(ui::Color(0.1, 0.4, 0.95));
        screen->view()->addSubview(create);
        EXPECT_EQ(faultsOf(*window, {"past-card"}), c.expected);
        create->removeFromSuperview();
        under->removeFromSuperview();
    }
}

// A tab: a control with a picture's place above its text.
TEST_F(LookRowsTest, AControlWritingATextKeepsNoEmptyPictureBand) {
    struct Case {
        const char* what;
        std::function<void(ui::ImageView&)> set;
        Found expected;
    };
    // The icon's place takes the tab's top 34 points and the text starts at 38. An image view with
    // no image leaves that band empty, while a hidden one no longer claims it.
    const Case cases[] = {
        {"no image in the picture's place", [](ui::ImageView&) {}, {{"blank-picture", "Tab.icon"}}},
        {"its icon there",
         [](ui::ImageView& v) {
             auto pixels = std::make_shared<ui::Bitmap>(4, 4);
             std::fill(pixels->pixels.begin(), pixels->pixels.end(), std::uint8_t{90});
             v.image = ui::Image::withBitmap(pixels);
         }},
        {"the place left out", [](ui::ImageView& v) { v.setHidden(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tab = std::make_shared<ui::Control>(ui::Rect{16, 700, 97, 56});
        tab->accessibilityIdentifier = "Tab";
        auto icon = std::make_shared<ui::ImageView>();
        icon->setFrame({0, 0, 97, 34});
        icon->accessibilityIdentifier = "Tab.icon";
        tab->addSubview(icon);
        tab->addSubview(label("Tab.text", "Modello", {0, 38, 97, 16}));
        c.set(*icon);
        screen->view()->addSubview(tab);
        EXPECT_EQ(faultsOf(*window, {"blank-picture"}), c.expected);
        tab->removeFromSuperview();
    }
}

// A role's badge: its letter on a small filled box.
TEST_F(LookRowsTest, ABadgesLetterStandsInItsShapesMiddleNotAgainstOneSide) {
    struct Case {
        const char* what;
        double width;
        ui::TextAlignment alignment;
        ui::Rect letter;
        Found expected;
    };
    // The alignment decides where the letter falls in its frame. In the second case the frame runs
    // from 6 to 26 in a box 20 wide, so a right-aligned letter ends past the box. The 9-point box
    // leaves little room, but equally on both sides, so it is fine.
    const Case cases[] = {
        {"against the box's leading side", 20, ui::TextAlignment::left, {0, 0, 20, 16}, {{"badge-edge", "Badge.text"}}},
        {"past the box's trailing side", 20, ui::TextAlignment::right, {6, 0, 20, 16}, {{"badge-edge", "Badge.text"}}},
        {"in the box's middle", 20, ui::TextAlignment::center, {0, 0, 20, 16}},
        {"filling a narrow box, a point each side", 9, ui::TextAlignment::center, {0, 0, 9, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto badge = box("Badge", {60, 400, c.width, 16}, ui::Color(0.3, 0.7, 0.3));
        auto text = label("Badge.text", "D", c.letter);
        text->textAlignment = c.alignment;
        badge->addSubview(text);
        screen->view()->addSubview(badge);
        EXPECT_EQ(faultsOf(*window, {"badge-edge"}), c.expected);
        badge->removeFromSuperview();
    }
}

// A card tapped to change what it shows: a clear button laid over its texts
// is their tap area; alone over nothing it shows nothing.
TEST_F(LookRowsTest, AClearButtonOverItsCardsTextsIsTheirTapArea) {
    for (const bool texts : {true, false}) {
        SCOPED_TRACE(texts ? "over the card's name" : "over nothing");
        auto card = box("Card", {16, 400, 160, 60}, ui::Color(1, 1, 1));
        if (texts) card->addSubview(label("Card.name", "Cortese", {60, 8, 80, 20}));
        // The button has no title, image or fill, and covers the whole card. Only the name beneath
        // it, when there is one, gives it something to show.
        auto tap = std::make_shared<ui::Button>(ui::Rect{0, 0, 160, 60});
        tap->accessibilityIdentifier = "Card.tap";
        card->addSubview(tap);
        screen->view()->addSubview(card);
        // The second set is in parentheses because the macro would otherwise split its arguments
        // at the comma inside the braces.
        EXPECT_EQ(faultsOf(*window, {"blank-button"}), texts ? Found{} : (Found{{"blank-button", "Card.tap"}}));
        card->removeFromSuperview();
    }
}

} // namespace look_rows
