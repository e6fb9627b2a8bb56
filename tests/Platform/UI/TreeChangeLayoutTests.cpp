// A tree's kept solve takes subtrees joining and leaving and constraints
// activated and deactivated in place: the frames must be those a solve made
// from scratch gives, over random sequences of such changes.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace tree_change_layout_tests {

class EngineOn : public ::testing::Environment {
public:
    void SetUp() override { ui::layout_engine::setEnabled(true); }
};
[[maybe_unused]] const auto* const engineOn = ::testing::AddGlobalTestEnvironment(new EngineOn);

// A row placed by its frame, laying out a caption and a value inside it (or,
// every third one, a stack of the two), with a cap on the value's width that
// the sequences switch on and off. Priorities all differ, so every layout
// has one answer.
struct Row {
    std::shared_ptr<ui::View> view;
    std::shared_ptr<ui::Label> caption, value;
    ui::LayoutConstraintPtr gap, cap;

    Row(int n, double top) {
        view = std::make_shared<ui::View>(ui::Rect{0, top, 390, 44});
        view->accessibilityIdentifier = "row" + std::to_string(n);
        caption = std::make_shared<ui::Label>();
        caption->setText("Voce " + std::to_string(n));
        value = std::make_shared<ui::Label>();
        value->setText(std::to_string(n * 37) + " punti");
        value->contentHuggingPriority[0] = 240;
        std::vector<ui::LayoutConstraintPtr> all;
        if (n % 3 == 2) {
            auto stack = std::make_shared<ui::StackView>();
            stack->translatesAutoresizingMaskIntoConstraints = false;
            stack->spacing = 6;
            stack->addArrangedSubview(caption);
            stack->addArrangedSubview(value);
            view->addSubview(stack);
            all = {stack->topAnchor().constraintEqualTo(view->topAnchor(), 4),
                   stack->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 12),
                   stack->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -12)};
        } else {
            view->addSubview(caption);
            view->addSubview(value);
            all = {caption->topAnchor().constraintEqualTo(view->topAnchor(), 8),
                   caption->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 16),
                   value->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -16),
                   value->centerYAnchor().constraintEqualTo(caption->centerYAnchor())};
        }
        gap = value->leadingAnchor().constraintEqualTo(caption->trailingAnchor(), 8);
        if (n % 3 == 2)
            gap = caption->heightAnchor().constraint(value->heightAnchor(), 0, ui::LayoutRelation::greaterThanOrEqual);
        all.push_back(gap);
        ui::LayoutConstraint::activate(all);
        cap = value->widthAnchor().constraintLessThanOrEqualToConstant(120 + n % 5 * 20);
        cap->priority = 500;
    }
};

class TreeChanges : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        fnd::LogSink::set([this](const std::string& tag, const std::string& line) {
            if (tag == "UI") logged.push_back(line);
        });
        list = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        window->addSubview(list);
        // A header placed by constraints in the list: rows join beside it.
        header = std::make_shared<ui::Label>();
        header->translatesAutoresizingMaskIntoConstraints = false;
        header->setText("Classifica");
        list->addSubview(header);
        ui::LayoutConstraint::activate({header->topAnchor().constraintEqualTo(list->topAnchor(), 10),
                                        header->centerXAnchor().constraintEqualTo(list->centerXAnchor())});
    }
    void TearDown() override {
        fnd::LogSink::set({});
        DispatchTestMode::TearDown();
    }

    std::vector<ui::View*> allViews() {
        std::vector<ui::View*> out;
        std::function<void(ui::View*)> walk = [&](ui::View* v) {
            out.push_back(v);
            for (auto& sub : v->subviews()) walk(sub.get());
        };
        walk(window.get());
        return out;
    }
    std::vector<ui::Rect> frames() {
        std::vector<ui::Rect> out;
        for (auto* v : allViews()) out.push_back(v->frame());
        return out;
    }
    // The frames a solve made from scratch gives the tree as it stands.
    std::vector<ui::Rect> framesFromScratch() {
        ui::layout_engine::setEnabled(true); // every tree's next pass rebuilds
        for (auto* v : allViews()) v->setNeedsLayout();
        window->layoutIfNeeded();
        return frames();
    }

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::Window> other = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::View> list;
    std::shared_ptr<ui::Label> header;
    std::vector<std::string> logged;

    void changeAtRandom(int perPass);
};

void expectSameFrames(const std::vector<ui::Rect>& kept, const std::vector<ui::Rect>& fresh, const std::string& what) {
    ASSERT_EQ(kept.size(), fresh.size()) << what;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NEAR(kept[i].minX(), fresh[i].minX(), 1e-6) << what << ", view " << i;
        EXPECT_NEAR(kept[i].minY(), fresh[i].minY(), 1e-6) << what << ", view " << i;
        EXPECT_NEAR(kept[i].width(), fresh[i].width(), 1e-6) << what << ", view " << i;
        EXPECT_NEAR(kept[i].height(), fresh[i].height(), 1e-6) << what << ", view " << i;
    }
}

// Rows join (at the end, nested in another row, or back after leaving),
// leave, move to another window, and switch their cap, `perPass` changes
// before each layout pass; after each pass the kept solve's frames equal a
// fresh solve's.
void TreeChanges::changeAtRandom(int perPass) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::vector<std::unique_ptr<Row>> rows;
        for (int i = 0; i < 12; ++i) rows.push_back(std::make_unique<Row>(i, 40 + 44.0 * i));
        for (int i = 0; i < 6; ++i) list->addSubview(rows[static_cast<std::size_t>(i)]->view);
        window->layoutIfNeeded();
        std::string what;
        for (int step = 0; step < 40 * perPass; ++step) {
            Row& row = *rows[random() % rows.size()];
            const int op = static_cast<int>(random() % 6);
            if (step % perPass == 0) what.clear();
            what += "step " + std::to_string(step) + ", " + row.view->accessibilityIdentifier;
            if (op == 0 || (op == 1 && !row.view->superview())) {
                what += " joins";
                row.view->removeFromSuperview();
                row.view->setFrame({0, 40 + 44.0 * (random() % 16), 390, 44});
                list->addSubview(row.view);
            } else if (op == 1) {
                what += " leaves";
                row.view->removeFromSuperview();
            } else if (op == 2) {
                Row& host = *rows[random() % rows.size()];
                if (&host == &row || host.view->isDescendant(row.view.get())) continue;
                what += " joins inside " + host.view->accessibilityIdentifier;
                row.view->setFrame({4, 30, 300, 44});
                host.view->addSubview(row.view);
            } else if (op == 3) {
                what += " moves to another window";
                other->addSubview(row.view);
                other->layoutIfNeeded();
            } else {
                what += row.cap->isActive() ? " drops its cap" : " takes its cap";
                row.cap->setActive(!row.cap->isActive());
            }
            what += "; ";
            if (step % perPass != perPass - 1) continue;
            window->layoutIfNeeded();
            const auto kept = frames();
            expectSameFrames(kept, framesFromScratch(), what);
            if (::testing::Test::HasFailure()) return;
        }
        for (auto& r : rows) r->view->removeFromSuperview();
    }
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(TreeChanges, RandomChangesGiveTheFramesOfAFreshSolve) { changeAtRandom(1); }

// Several changes before a pass: a row may join, leave and join again, or
// leave and come back with rows inside it changed, before the solve takes them.
TEST_F(TreeChanges, RandomChangesBetweenPassesGiveTheFramesOfAFreshSolve) {
    changeAtRandom(2);
    changeAtRandom(4);
}

// The rows a list scrolls in and out are taken in place: no rebuild, and the
// row that came back is laid out inside.
TEST_F(TreeChanges, ARowScrollingInAndOutKeepsTheSolve) {
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < 9; ++i) {
        rows.push_back(std::make_unique<Row>(i * 3, 40 + 44.0 * i)); // no stacks: any rebuild shows
        list->addSubview(rows.back()->view);
    }
    window->layoutIfNeeded();
    const auto before = ui::layout_engine::rebuildCount();
    double top = 40 + 44.0 * 9;
    for (int i = 0; i < 9; ++i) {
        Row& row = *rows[static_cast<std::size_t>(i)];
        row.view->removeFromSuperview();
        row.caption->setText("Nuova voce " + std::to_string(i));
        row.view->setFrame({0, top, 390, 44});
        top += 44;
        list->addSubview(row.view);
        if (i % 2 == 0) row.cap->setActive(true);
        else rows[static_cast<std::size_t>(i) - 1]->cap->setActive(false);
        window->layoutIfNeeded();
        EXPECT_EQ(row.caption->frame().minX(), 16);
        EXPECT_GT(row.value->frame().minX(), row.caption->frame().maxX());
    }
    EXPECT_EQ(ui::layout_engine::rebuildCount(), before) << "a row coming or going made the window's solve again";
    expectSameFrames(frames(), framesFromScratch(), "after scrolling");
}

// A list that reuses its rows in its own layout, as tables do: the top row
// leaves and comes back at the bottom with another text, in the pass.
class Recycler : public ui::View {
public:
    using ui::View::View;
    std::vector<Row*> rows;
    double nextTop = 0;
    int shown = 0;
    void layoutSubviews() override {
        Row* row = rows.front();
        rows.erase(rows.begin());
        rows.push_back(row);
        row->view->removeFromSuperview();
        row->caption->setText("Voce riusata numero " + std::to_string(++shown));
        row->view->setFrame({0, nextTop, 390, 44});
        nextTop += 44;
        addSubview(row->view);
    }
};

TEST_F(TreeChanges, ARowReusedWithinAPassIsMeasuredAgain) {
    auto recycler = std::make_shared<Recycler>(ui::Rect{0, 0, 390, 844});
    window->addSubview(recycler);
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(std::make_unique<Row>(i * 3, 44.0 * i));
        recycler->rows.push_back(rows.back().get());
        recycler->addSubview(rows.back()->view);
    }
    recycler->nextTop = 44 * 4;
    window->layoutIfNeeded();
    for (int pass = 0; pass < 3; ++pass) {
        recycler->setNeedsLayout();
        window->layoutIfNeeded();
        Row& reused = *recycler->rows.back();
        EXPECT_EQ(reused.caption->frame().width(), reused.caption->intrinsicContentSize().width) << "pass " << pass;
        EXPECT_EQ(reused.value->frame().minX(), reused.caption->frame().maxX() + 8) << "pass " << pass;
    }
}

// What the kept solve cannot take makes it again: a joining view placed by
// constraints to the tree, and a view whose mask was switched by hand.
TEST_F(TreeChanges, ChangesTheKeptSolveCannotTakeRebuildIt) {
    Row row(0, 100);
    list->addSubview(row.view);
    window->layoutIfNeeded();

    auto before = ui::layout_engine::rebuildCount();
    auto badge = std::make_shared<ui::Label>();
    badge->translatesAutoresizingMaskIntoConstraints = false;
    badge->setText("Nuovo");
    list->addSubview(badge);
    ui::LayoutConstraint::activate({badge->topAnchor().constraintEqualTo(header->bottomAnchor(), 6),
                                    badge->leadingAnchor().constraintEqualTo(header->leadingAnchor())});
    window->layoutIfNeeded();
    EXPECT_GT(ui::layout_engine::rebuildCount(), before);
    EXPECT_EQ(badge->frame().minX(), header->frame().minX());
    EXPECT_EQ(badge->frame().minY(), header->frame().maxY() + 6);

    // The row's frame-placed view now placed by constraints of its own.
    before = ui::layout_engine::rebuildCount();
    row.view->translatesAutoresizingMaskIntoConstraints = false;
    ui::LayoutConstraint::activate({row.view->topAnchor().constraintEqualTo(badge->bottomAnchor(), 10),
                                    row.view->leadingAnchor().constraintEqualTo(list->leadingAnchor()),
                                    row.view->widthAnchor().constraintEqualToConstant(300),
                                    row.view->heightAnchor().constraintEqualToConstant(40)});
    window->layoutIfNeeded();
    EXPECT_GT(ui::layout_engine::rebuildCount(), before);
    EXPECT_EQ(row.view->frame().minY(), badge->frame().maxY() + 10);
    EXPECT_EQ(row.view->frame().width(), 300);
    EXPECT_EQ(row.value->frame().maxX(), 300 - 16) << "the row's own constraints follow its new width";
    expectSameFrames(frames(), framesFromScratch(), "after the rebuilds");
}

// A view fitted again with nothing changed answers as before; every kind of
// change since (a text, a constant, a constraint switched, a subview added,
// a mask set by hand, a frame) gives the size a new solve gives.
TEST_F(TreeChanges, AFittingSizeAskedAgainFollowsEveryChange) {
    auto content = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 10});
    auto title = std::make_shared<ui::Label>();
    title->translatesAutoresizingMaskIntoConstraints = false;
    title->numberOfLines = 0;
    title->setText("Giornata 12");
    auto subtitle = std::make_shared<ui::Label>();
    subtitle->translatesAutoresizingMaskIntoConstraints = false;
    subtitle->setText("Lunedì");
    content->addSubview(title);
    content->addSubview(subtitle);
    auto bottom = subtitle->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -8);
    ui::LayoutConstraint::activate({title->topAnchor().constraintEqualTo(content->topAnchor(), 8),
                                    title->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
                                    title->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
                                    subtitle->topAnchor().constraintEqualTo(title->bottomAnchor(), 4),
                                    subtitle->leadingAnchor().constraintEqualTo(title->leadingAnchor()), bottom});
    auto fit = [&] {
        return content->systemLayoutSizeFitting({320, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel)
            .height;
    };
    auto lines = [&] { return title->textSizeFitting(288).height + subtitle->intrinsicContentSize().height; };
    EXPECT_DOUBLE_EQ(fit(), 20 + lines());
    EXPECT_DOUBLE_EQ(fit(), 20 + lines()) << "asked again";

    title->setText("Giornata 12: il recupero della partita rinviata per la pioggia si gioca mercoledì sera alle 18");
    ASSERT_GT(title->textSizeFitting(288).height, title->intrinsicContentSize().height) << "the text wraps";
    EXPECT_DOUBLE_EQ(fit(), 20 + lines()) << "a longer text";

    bottom->setConstant(-20);
    EXPECT_DOUBLE_EQ(fit(), 32 + lines()) << "a constant";

    bottom->setActive(false);
    auto lower = subtitle->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -2);
    lower->setActive(true);
    EXPECT_DOUBLE_EQ(fit(), 14 + lines()) << "a constraint switched";

    auto badge = std::make_shared<ui::Label>();
    badge->translatesAutoresizingMaskIntoConstraints = false;
    badge->setText("Rinviata");
    content->addSubview(badge);
    lower->setActive(false);
    ui::LayoutConstraint::activate({badge->topAnchor().constraintEqualTo(subtitle->bottomAnchor(), 6),
                                    badge->leadingAnchor().constraintEqualTo(subtitle->leadingAnchor()),
                                    badge->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -8)});
    EXPECT_DOUBLE_EQ(fit(), 26 + lines() + badge->intrinsicContentSize().height) << "a subview added";

    // The badge placed by its frame from now on: the content ends 8 under it.
    badge->translatesAutoresizingMaskIntoConstraints = true;
    badge->setFrame({16, 300, 80, 20});
    EXPECT_DOUBLE_EQ(fit(), 328) << "a mask set by hand";
    badge->setFrame({16, 340, 80, 20});
    EXPECT_DOUBLE_EQ(fit(), 368) << "a frame";
}

// A day's header as calendars have it: a title on the left and a phase on
// the right inside a container, laid out by constraints.
class DayHeader : public ui::TableViewHeaderFooterView {
public:
    DayHeader() {
        auto container = std::make_shared<ui::View>();
        container->translatesAutoresizingMaskIntoConstraints = false;
        title = std::make_shared<ui::Label>();
        title->accessibilityIdentifier = "DayHeader.title";
        phase = std::make_shared<ui::Label>();
        container->addSubview(title);
        container->addSubview(phase);
        contentView()->addSubview(container);
        auto halves = phase->widthAnchor().constraintEqualTo(title->widthAnchor());
        halves->priority = ui::LayoutPriority::defaultLow;
        phase->contentHuggingPriority[0] = ui::LayoutPriority::defaultHigh;
        auto& content = *contentView();
        ui::LayoutConstraint::activate({container->topAnchor().constraintEqualTo(content.topAnchor()),
                                        container->bottomAnchor().constraintEqualTo(content.bottomAnchor()),
                                        container->leadingAnchor().constraintEqualTo(content.leadingAnchor()),
                                        container->trailingAnchor().constraintEqualTo(content.trailingAnchor()),
                                        title->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 16),
                                        title->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
                                        title->heightAnchor().constraintEqualToConstant(20),
                                        phase->leadingAnchor().constraintEqualTo(title->trailingAnchor(), 8),
                                        phase->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -16),
                                        phase->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
                                        phase->heightAnchor().constraintEqualToConstant(20), halves});
    }
    std::shared_ptr<ui::Label> title, phase;
};

struct Days : ui::TableViewDataSource, ui::TableViewDelegate {
    int numberOfSections(ui::TableView&) override { return 16; }
    int numberOfRows(ui::TableView&, int) override { return 3; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        return table.dequeueReusableCell("match", p);
    }
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return 44; }
    std::optional<double> heightForHeader(ui::TableView&, int) override { return 30; }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        auto header = std::static_pointer_cast<DayHeader>(table.dequeueReusableHeaderFooterView("day"));
        // Lengths differ from day to day, so a title measured for another day shows.
        header->title->setText("Giornata " + std::to_string(section + 1) +
                               std::string(static_cast<std::size_t>(section % 4), '!'));
        header->phase->setText(section % 3 ? "Andata" : "");
        return header;
    }
};

// Headers that joined the list and leave again before a layout pass took
// them (a scroll that goes on, a reload) and come back for other days are
// laid out at their new titles, as a fresh solve lays them out.
TEST_F(TreeChanges, HeadersScrolledOutAndBackBeforeAPassAreLaidOut) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 300}, ui::TableViewStyle::plain);
    table->registerClass<ui::TableViewCell>("match");
    table->registerHeaderFooterClass<DayHeader>("day");
    auto days = std::make_shared<Days>();
    table->setDataSource(days);
    table->setDelegate(days);
    list->addSubview(table);
    window->layoutIfNeeded();
    const auto check = [&](const std::string& when) {
        window->layoutIfNeeded();
        int seen = 0;
        for (int s = 0; s < 16; ++s) {
            auto header = std::dynamic_pointer_cast<DayHeader>(table->headerView(s));
            if (!header) continue;
            ++seen;
            const auto& title = *header->title;
            EXPECT_EQ(title.text().value_or(""),
                      "Giornata " + std::to_string(s + 1) + std::string(static_cast<std::size_t>(s % 4), '!'));
            EXPECT_EQ(title.frame().origin, (ui::Point{16, 5})) << when << ", day " << s + 1;
            EXPECT_EQ(title.frame().height(), 20) << when << ", day " << s + 1;
            EXPECT_GE(title.frame().width(), title.intrinsicContentSize().width)
                << when << ", day " << s + 1 << ": the title shows whole";
        }
        EXPECT_GT(seen, 1) << when;
        const auto kept = frames();
        expectSameFrames(kept, framesFromScratch(), when);
    };
    check("at first");
    // Scrolled back before a pass: the header made for the days further on
    // leaves at once and is taken again for the first day.
    table->setContentOffset({0, 1200});
    table->setContentOffset({0, 0});
    check("back at the top");
    table->setContentOffset({0, 900});
    table->reloadData();
    check("reloaded");
    table->setContentOffset({0, 300});
    table->setContentOffset({0, 1500});
    table->setContentOffset({0, 320});
    check("after another scroll");
    EXPECT_THAT(logged, testing::IsEmpty());
}

// A view whose frame's setter changes something in another window's tree,
// as a list's frame does when it measures a row that is in no window yet.
class Reacher : public ui::View {
public:
    using ui::View::View;
    std::function<void()> reach;
    void setFrame(ui::Rect frame) override {
        ui::View::setFrame(frame);
        if (reach) reach();
    }
};

// What one window's solve reads changing while another window is laid out (a
// frame, a constant, a label's font) is read again by that window only: the
// rest of the other window's pass keeps its solve as the pass began with it.
TEST_F(TreeChanges, AChangeToOneWindowDuringAnothersPassLeavesThatPassUnread) {
    auto title = std::make_shared<ui::Label>();
    title->translatesAutoresizingMaskIntoConstraints = false;
    title->setText("Classifica marcatori");
    list->addSubview(title);
    auto gap = title->topAnchor().constraintEqualTo(list->topAnchor(), 100);
    ui::LayoutConstraint::activate({gap, title->leadingAnchor().constraintEqualTo(list->leadingAnchor(), 16)});
    auto badge = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 20});
    list->addSubview(badge);

    // In the other window: a panel laid out after the reacher is given its frame.
    auto panel = std::make_shared<ui::View>();
    panel->translatesAutoresizingMaskIntoConstraints = false;
    other->addSubview(panel);
    auto caption = std::make_shared<ui::Label>();
    caption->translatesAutoresizingMaskIntoConstraints = false;
    caption->setText("Giornata 12");
    panel->addSubview(caption);
    auto reacher = std::make_shared<Reacher>();
    reacher->translatesAutoresizingMaskIntoConstraints = false;
    other->addSubview(reacher);
    auto reacherTop = reacher->topAnchor().constraintEqualTo(other->topAnchor(), 300);
    ui::LayoutConstraint::activate({panel->topAnchor().constraintEqualTo(other->topAnchor(), 20),
                                    panel->leadingAnchor().constraintEqualTo(other->leadingAnchor(), 16),
                                    caption->topAnchor().constraintEqualTo(panel->topAnchor()),
                                    caption->leadingAnchor().constraintEqualTo(panel->leadingAnchor()),
                                    caption->trailingAnchor().constraintEqualTo(panel->trailingAnchor()),
                                    caption->bottomAnchor().constraintEqualTo(panel->bottomAnchor()), reacherTop,
                                    reacher->leadingAnchor().constraintEqualTo(other->leadingAnchor()),
                                    reacher->widthAnchor().constraintEqualToConstant(50),
                                    reacher->heightAnchor().constraintEqualToConstant(50)});

    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shows; // the window's own pass took the change in
    };
    const Case cases[] = {
        {"a frame-placed view's frame",
         [&] {
             badge->setFrame({10, 300, 60, 20});
         },
         [&] { return badge->frame().minY() == 300; }},
        {"a constraint's constant", [&] { gap->setConstant(144); }, [&] { return title->frame().minY() == 144; }},
        {"a label's font", [&] { title->font = ui::Font::system(30); }, [&] { return title->frame().height() == 36; }},
    };
    window->layoutIfNeeded();
    other->layoutIfNeeded();
    double top = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        other->layoutIfNeeded(); // settles what the last pass's own code moved
        reacher->reach = c.make;
        reacherTop->setConstant(top += 10);
        const auto updates = ui::layout_engine::updateCount();
        const auto rebuilds = ui::layout_engine::rebuildCount();
        other->layoutIfNeeded();
        reacher->reach = nullptr;
        // The pass's own start brings its solve up to date once; the change
        // made during it belongs to the first window alone.
        EXPECT_EQ(ui::layout_engine::updateCount(), updates + 1) << "the other window's solve was read again in its pass";
        EXPECT_EQ(ui::layout_engine::rebuildCount(), rebuilds);
        EXPECT_EQ(reacher->frame().minY(), top);
        window->layoutIfNeeded();
        EXPECT_TRUE(c.shows());
        expectSameFrames(frames(), framesFromScratch(), c.change);
        other->layoutIfNeeded(); // a solve from scratch moved every tree's epoch
    }
    EXPECT_THAT(logged, testing::IsEmpty());
}

// A layout pass started on another thread than the main one stops a debug
// build there, naming what ran.
TEST(LayoutThread, APassOffTheMainThreadStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is a debug build's";
#endif
    auto layOutElsewhere = [] {
        std::thread([] {
            auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 480});
            auto label = std::make_shared<ui::Label>();
            label->translatesAutoresizingMaskIntoConstraints = false;
            label->setText("Rosa");
            root->addSubview(label);
            ui::LayoutConstraint::activate({label->topAnchor().constraintEqualTo(root->topAnchor(), 8)});
            root->layoutIfNeeded();
        }).join();
    };
    EXPECT_DEATH(layOutElsewhere(), "a layout pass ran off the main thread");
}

} // namespace tree_change_layout_tests
