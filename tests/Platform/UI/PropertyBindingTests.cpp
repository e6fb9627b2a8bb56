// Two-way control properties and picker titles bound from a stream, driven
// as a person would: type, pick, and read what shows.
#include <gmock/gmock.h>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ControlProperty.hpp"
#include "Platform/UI/PickerItemTitles.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/DispatchTestMode.hpp"

using testing::ElementsAre;

namespace {

class PropertyBindings : public drovo::test::DispatchTestMode {};

TEST_F(PropertyBindings, ControlPropertyReadsOnItsEventsAndWritesThroughItsSetter) {
    auto field = std::make_shared<ui::TextField>(ui::Rect{0, 0, 200, 30});
    field->setText("ciao");
    int writes = 0;
    auto property = ui::reactive::controlProperty<std::string, ui::TextField>(
        field, ui::editingChanged, [](ui::TextField& f) { return f.text(); },
        [&writes](ui::TextField& f, const std::string& t) {
            ++writes;
            f.setText(t);
        });
    std::vector<std::string> seen;
    rx::DisposeBag bag;
    property.subscribe([&](const std::string& t) { seen.push_back(t); }).disposed(bag);
    field->type("!");
    field->sendActions(ui::valueChanged); // not one of its events
    EXPECT_THAT(seen, ElementsAre("ciao", "ciao!"));

    rx::PublishRelay<std::string> source;
    source.asObservable().bind(property).disposed(bag);
    source.accept("nuovo");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(field->text(), "nuovo");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(seen.size(), 2u); // a programmatic write sends no event

    std::weak_ptr<ui::TextField> weak = field;
    field.reset();
    EXPECT_TRUE(weak.expired()); // the property does not keep the control
    source.accept("dropped");
    dispatch::TestMode::runUntilIdle();
}

TEST_F(PropertyBindings, PickerShowsTheBoundTitlesAndReportsPicks) {
    auto picker = std::make_shared<ui::PickerView>(ui::Rect{0, 0, 320, 216});
    rx::BehaviorRelay<std::vector<std::string>> titles{{"Atalanta", "Bologna", "Cagliari"}};
    rx::DisposeBag bag;
    ui::reactive::itemTitles(titles.asObservable(), picker).disposed(bag);
    std::vector<ui::PickerSelection> picks;
    picker->itemSelected().subscribe([&](const ui::PickerSelection& s) { picks.push_back(s); }).disposed(bag);
    dispatch::TestMode::runUntilIdle();

    ASSERT_EQ(picker->numberOfComponents(), 1);
    EXPECT_EQ(picker->numberOfRows(0), 3);
    EXPECT_EQ(picker->title(1, 0), "Bologna");
    EXPECT_EQ(picker->title(3, 0), std::nullopt);
    ASSERT_TRUE(picker->pick(2, 0));
    EXPECT_THAT(picker->visibleTexts(), ElementsAre("Cagliari"));
    EXPECT_FALSE(picker->pick(5, 0));
    EXPECT_THAT(picks, ElementsAre(ui::PickerSelection{2, 0}));

    titles.accept({"Empoli"}); // fewer rows: the selection moves inside them
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(picker->numberOfRows(0), 1);
    EXPECT_THAT(picker->visibleTexts(), ElementsAre("Empoli"));

    bag = rx::DisposeBag(); // the binding ends: the picker has no rows any more
    EXPECT_EQ(picker->numberOfRows(0), 0);
}

} // namespace
