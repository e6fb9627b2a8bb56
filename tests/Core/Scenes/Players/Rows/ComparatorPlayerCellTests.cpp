// The comparator's player row in a table, as the picker shows it.
#include "Core/Scenes/Players/PlayersTestSupport.hpp"

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/Players/Rows/ComparatorPlayerCell.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

class ComparatorPlayerRow : public PlayersTest {};

// Two players that differ in name and playing percentage go through the real table binding, so the
// cells are checked as dequeued and configured by the table. A percentage of 0 halves the
// content's alpha, while 1 leaves it opaque.
TEST_F(ComparatorPlayerRow, ShowsTheCapitalisedNameTheMatchAndDimsThoseNotExpectedToPlay) {
    FormationPlayer doubtful;
    doubtful.name = "ROSSI MARIO";
    doubtful.roles = {PlayerRole::A};
    doubtful.teamA = "JUV";
    doubtful.teamB = "ROM";
    doubtful.playingPercentual = 0;
    // Copying the first player keeps roles and clubs equal, so a difference in alpha can come from
    // the percentage and not from them.
    FormationPlayer starter = doubtful;
    starter.name = "verdi";
    starter.playingPercentual = 1;
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 400}, ui::TableViewStyle::plain);
    // The binding dequeues by this identifier, so the class must be registered before the items
    // are bound.
    table->registerClass<ComparatorPlayerCell>(ComparatorPlayerCell::typeName);
    // The bag owns the subscription and outlives the row lookups below; dropping it earlier would
    // end the binding.
    rx::DisposeBag bag;
    bag.insert(ui::reactive::items<ComparatorPlayerCell, FormationPlayer>(
        rx::Observable<std::vector<FormationPlayer>>::just({doubtful, starter}), table, ComparatorPlayerCell::typeName,
        [](int, const FormationPlayer& player, ComparatorPlayerCell& cell) { cell.configure(player); }));
    auto first = std::dynamic_pointer_cast<ComparatorPlayerCell>(table->cellForRow({0, 0}));
    auto second = std::dynamic_pointer_cast<ComparatorPlayerCell>(table->cellForRow({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(UIDriver(first).text("ComparatorPlayerCell.name"), "Rossi Mario");
    EXPECT_EQ(UIDriver(first).text("ComparatorPlayerCell.match"), "JUV - ROM");
    EXPECT_DOUBLE_EQ(first->contentView()->alpha(), 0.5);
    EXPECT_EQ(UIDriver(second).text("ComparatorPlayerCell.name"), "Verdi");
    EXPECT_DOUBLE_EQ(second->contentView()->alpha(), 1);
}

} // namespace
} // namespace drovo::test
