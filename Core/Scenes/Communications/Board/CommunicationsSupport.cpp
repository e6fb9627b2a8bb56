/*
 * Builds the views that the notice board's lists and publish forms are made of, and carries out
 * small steps those screens have in common. Nothing is kept here between calls: data comes in as
 * arguments or is read from the stored login and league. A list gets its views from one call, with
 * the empty label still hidden. A form is laid out first; after that the bar is moved by its
 * frame, the body's height follows its text, and the body is scrolled clear of the bar. Steps that
 * take weak pointers skip a view that is gone.
 */
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/HTMLText.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

#include <algorithm>

namespace drovo {

std::string communicationAuthorName(CommunicationAuthor author) {
    switch (author) {
    case CommunicationAuthor::admin: return localizedString("admin");
    case CommunicationAuthor::support: return localizedString("support");
    case CommunicationAuthor::staff: return localizedString("staff");
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler that warns about unhandled enumerators can point out a new one here and in the
    // colour below.
    return "";
}

// Components are bytes scaled to 0..1. An unknown author gets a clear colour, matching the empty
// name above, so its badge does not show.
ui::Color communicationAuthorColor(CommunicationAuthor author) {
    switch (author) {
    case CommunicationAuthor::admin: return ui::Color(255 / 255.0, 147 / 255.0, 30 / 255.0);
    case CommunicationAuthor::support: return ui::Color(225 / 255.0, 88 / 255.0, 77 / 255.0);
    case CommunicationAuthor::staff: return ui::Color(36 / 255.0, 119 / 255.0, 174 / 255.0);
    }
    return ui::Color::clear();
}

bool communicationsUserIsAdmin() {
    auto login = RLM_Login::current();
    return login && (login->is_admin() || login->is_superadmin());
}

std::string communicationsLeagueName() {
    auto league = RLM_Drovo::current();
    return league ? league->nome() : std::string();
}

// The day can differ from the one in the text, because the time is moved to the device's zone
// before it is cut to a day: "2024-03-01T23:30:00.0000" reads as "02/03/2024" one hour ahead of
// UTC.
std::string communicationDayText(const std::string& date) {
    return convertDate(date, "yyyy-MM-dd'T'HH:mm:ss.SSSS", "dd/MM/yyyy", fnd::TimeZone::current(), fnd::TimeZone::utc())
        .value_or("");
}

// Trimming cuts the string and then moves each style run to match. For "\n Ciao \n", first is 2
// and last is 5, so "Ciao" is kept; a run at 0 of length 5 is clipped to 2..5 and becomes location
// 0, length 3, still over "Cia".
std::optional<ui::AttributedString> communicationsHTMLText(const std::string& html, double fontSize) {
    ui::HTMLTextOptions options;
    options.baseFont = latoFont(LatoFace::medium, fontSize);
    auto read = ui::HTMLText::attributedString(html, options);
    if (read.isFailure()) return std::nullopt;
    ui::AttributedString text = std::move(read).value();
    const std::string& whole = text.string;
    const auto first = whole.find_first_not_of(" \t\r\n");
    // Blank HTML gives an empty text, not none: none is kept for HTML that could not be read,
    // which the details screen answers by showing the raw string.
    if (first == std::string::npos) return ui::AttributedString(std::string());
    const auto last = whole.find_last_not_of(" \t\r\n");
    ui::AttributedString trimmed;
    trimmed.string = whole.substr(first, last + 1 - first);
    for (auto run : text.runs) {
        const std::size_t begin = std::max(run.location, first), end = std::min(run.location + run.length, last + 1);
        // A run lying wholly in the trimmed blanks is dropped. The test must come before the
        // subtraction below, since these sizes are unsigned and would wrap round.
        if (end <= begin) continue;
        run.location = begin - first;
        run.length = end - begin;
        trimmed.runs.push_back(std::move(run));
    }
    return trimmed;
}

void communicationsErrorToast(const fnd::Error& error) { communicationsToast(errorToastText(error), true); }

void communicationsToast(const std::string& text, bool isError) {
    ToastPresenter::shared()->show(text, isError ? ToastStyle::legacyError : ToastStyle::legacySuccess);
}

CommunicationsListViews makeCommunicationsListViews(const std::string& prefix, const std::string& emptyKey,
                                                    std::source_location where) {
    CommunicationsListViews views;
    views.root = std::make_shared<ui::View>();
    views.root->setBackgroundColor(ui::Color::white());
    views.table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    views.table->accessibilityIdentifier = prefix + ".table";
    // Rows take their height from their content; the 80 points stand in for rows not measured yet.
    views.table->rowHeight = ui::TableView::automaticDimension;
    views.table->estimatedRowHeight = 80;
    views.refresh = std::make_shared<ui::RefreshControl>();
    views.refresh->accessibilityIdentifier = prefix + ".refresh";
    views.table->setRefreshControl(views.refresh);
    views.empty = std::make_shared<ui::Label>();
    views.empty->accessibilityIdentifier = prefix + ".empty";
    views.empty->setText(localizedString(emptyKey));
    views.empty->numberOfLines = 0;
    views.empty->textAlignment = ui::TextAlignment::center;
    views.empty->setHidden(true);
    layout::fill(views.table, *views.root, {}, where);
    // Added after the table so that it is drawn over it.
    views.root->addSubview(views.empty);
    layout::activate({
        // A lone notice, in the middle of what the bars leave.
        layout::equal(views.empty->centerYAnchor(), views.root->safeAreaCenterYAnchor()),
        layout::edgesTo(*views.empty, *views.root, {0, 16, 0, 16}, layout::edges::sides, where),
    });
    return views;
}

ui::ImagePtr communicationsRowMenuImage() {
    auto dots = ui::Image::named("TrePuntiVerticaliFilled");
    // A missing image gives a null pointer instead of being dereferenced for tinting.
    return dots ? tinted(*dots, ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0)) : nullptr;
}

BottomMenuItems communicationsRowMenuItems() {
    BottomMenuItems items{std::make_shared<BottomMenuItem>("view", localizedString("visualize"),
                                                           ui::Image::named("DettagliCompetizioni"),
                                                           ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0))};
    // The administrator flag is read each time the menu is built, so a list of items kept from
    // earlier does not follow a change of login.
    if (communicationsUserIsAdmin())
        items.push_back(std::make_shared<BottomMenuItem>("delete", localizedString("delete"), ui::Image::named("ChiudiCircle"),
                                                         ui::Color::hex(0xFF3B30) /* the system red */));
    return items;
}

std::shared_ptr<ui::Label> communicationsFormLabel(ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->numberOfLines = 0;
    return label;
}

void communicationsFormLayout(ui::View& screen, const std::shared_ptr<ui::ScrollView>& scroll,
                              const std::vector<std::shared_ptr<ui::View>>& rows, const std::shared_ptr<ui::View>& bar,
                              const std::shared_ptr<ui::Button>& cancel, const std::shared_ptr<ui::Button>& save,
                              double barHeight, std::source_location where) {
    // The bar is placed by its frame (the keyboard moves it, see
    // communicationsFormPlaceBar): along the screen's bottom at any size.
    bar->setFrame({0, screen.bounds().height() - barHeight, screen.bounds().width(), barHeight});
    // When the screen is resized, the bar stretches with the width and keeps its height and its
    // distance from the bottom.
    bar->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
    layout::fill(layout::evenRow(0, {cancel, save}), *bar, {}, where);
    const ui::Color blue(29 / 255.0, 66 / 255.0, 124 / 255.0);
    cancel->setTitleColor(blue);
    save->setTitleColor(blue);
    // The column is pinned to the scroll view with 16 points on each side, and its width is set to
    // the scroll view's less those 32: 358 on a 390 point screen. Without the width rule, long
    // rows could widen the content and make it scroll sideways.
    auto form = layout::column(8, rows);
    scroll->addSubview(form);
    screen.addSubview(scroll);
    screen.addSubview(bar);
    // The form's rows one under the other across the width, scrolling above the bar.
    layout::activate({
        layout::safeEdgesTo(*scroll, screen, {}, layout::edges::top, where),
        layout::edgesTo(*scroll, screen, {}, layout::edges::sides, where),
        layout::above(*scroll, *bar, 0, where),
        layout::edgesTo(*form, *scroll, {16, 16, 16, 16}, layout::edges::all, where),
        layout::widthAs(*form, *scroll, -32, where),
    });
}

// The placeholder is ordinary text in the view, recognised by comparison, so the begin and end
// calls must be given the same string. While it shows, text() returns it, and a caller reading the
// body has to tell it from typed words.
void communicationsFormBeginEditing(ui::TextView& text, const std::string& placeholder) {
    if (text.text() == placeholder) text.setText(std::string());
}

void communicationsFormEndEditing(ui::TextView& text, const std::string& placeholder) {
    if (text.text().empty()) text.setText(placeholder);
}

// The height is the content's plus 10 points, never below the minimum: with a minimum of 100,
// content of 120 gives 130 and content of 60 gives 100. It also shrinks again when lines are
// deleted.
bool communicationsFormGrow(ui::TextView& text, ui::LayoutConstraint& height, double minimumHeight) {
    const double wanted = std::max(minimumHeight, text.contentSize().height + 10);
    if (height.constant() == wanted) return false;
    height.setConstant(wanted);
    // The frame is set along with the constraint so that code reading it before the next layout
    // pass, such as the covered test in communicationsFormRevealText, already sees the new height.
    ui::Rect frame = text.frame();
    frame.size.height = wanted;
    text.setFrame(frame);
    return true;
}

void communicationsFormRevealText(ui::View& screen, const std::weak_ptr<ui::View>& bar, const std::weak_ptr<ui::TextView>& text,
                                  const std::weak_ptr<ui::ScrollView>& scroll) {
    auto barView = bar.lock();
    auto textView = text.lock();
    auto scrollView = scroll.lock();
    if (!barView || !textView || !scrollView) return;
    // Both in the screen's coordinates: the text view lies inside the scrolled form.
    const ui::Point origin = textView->convert(ui::Point{0, 0}, &screen);
    const ui::Rect textFrame{origin, textView->frame().size};
    const ui::Rect barFrame = barView->frame();
    // Two rectangles overlap when each starts before the other ends, on both axes. With the bar at
    // 650..700, a body at 600..660 is covered; one ending exactly at 650 is not, and nothing
    // scrolls.
    const bool covered = barFrame.minX() < textFrame.maxX() && textFrame.minX() < barFrame.maxX() &&
                         barFrame.minY() < textFrame.maxY() && textFrame.minY() < barFrame.maxY();
    if (covered) scrollView->scrollRectToVisible(textView->frame(), true);
}

// The distance is measured to the bar's top edge, so it has to include the bar's own height. On a
// 700 point screen a 50 point bar rests with 50 (y = 650); above a 300 point keyboard it needs 350
// (y = 350).
void communicationsFormPlaceBar(ui::View& screen, const std::weak_ptr<ui::View>& bar, double fromBottom) {
    auto barView = bar.lock();
    if (!barView) return;
    ui::Rect frame = barView->frame();
    frame.origin.y = screen.bounds().height() - fromBottom;
    barView->setFrame(frame);
}

// The two halves are independent: if the body is gone, the title still gives up the focus.
void communicationsFormTitleReturn(const std::weak_ptr<ui::TextField>& title, const std::weak_ptr<ui::TextView>& text) {
    if (auto field = title.lock()) field->resignFirstResponder();
    if (auto body = text.lock()) body->becomeFirstResponder();
}

} // namespace drovo
