// The simulator's header step against a real database file: the match's
// stored teams become team values (a team no longer stored is absent), the
// sponsor comes from the simulator's main slot, and the builder gets it all.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Simulator/MatchDetailSimulatorGetHeaderUseCase.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// A sponsor slot that answers one item and remembers what it was asked.
class SimulatorHeaderSponsorSlot : public SectionSponsorGetSponsorItemUseCase {
public:
    // The question is recorded before the answer is given, so calls that find no item are counted
    // too.
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection subSection) override {
        asked.emplace_back(section, subSection);
        return item;
    }
    // Empty until a test sets it, which stands for a slot with nothing configured.
    std::optional<SectionSponsorItem> item;
    std::vector<std::pair<SectionSponsor::Section, SectionSponsor::SubSection>> asked;
};

// Only builds the object; it can be found by identifier once the test passes it to store().
std::shared_ptr<RLM_Fantasquadre> simulatorTeam(std::int64_t id, std::string name, std::string division) {
    auto team = std::make_shared<RLM_Fantasquadre>();
    team->id = id;
    team->nome = std::move(name);
    team->divisione = std::move(division);
    return team;
}

class SimulatorHeaderUseCaseTest : public ShellTest {
protected:
    // The builder keeps the input it receives and returns an empty header, because the tests check
    // what reaches the builder and not what it makes. It captures the fixture, so the use case
    // must not outlive the test.
    MatchDetailSimulatorGetHeaderUseCase useCase() {
        return MatchDetailSimulatorGetHeaderUseCase(nullptr, nullptr, sponsor,
                                                    [this](const MatchDetailSimulatorHeaderInput& input) {
                                                        inputs.push_back(input);
                                                        return MatchDetailSimulatorGetHeaderUseCase::Header();
                                                    });
    }

    // Shared with each use case made above, so a test can set the item and later read the
    // questions.
    std::shared_ptr<SimulatorHeaderSponsorSlot> sponsor = std::make_shared<SimulatorHeaderSponsorSlot>();
    std::vector<MatchDetailSimulatorHeaderInput> inputs;
};

// The first identifier is the home team and the second the away team. Team 9 is not stored, which
// leaves its value absent and does not stop the header.
TEST_F(SimulatorHeaderUseCaseTest, AMatchWhoseAwayTeamIsGoneStillGetsAHeader) {
    store(simulatorTeam(3, "Leoni", "A"), simulatorTeam(4, "Tigri", "B"));
    RemoteImage banner = RemoteImage::fromStored("https://cdn.example/sim.png", std::nullopt);
    sponsor->item = SectionSponsorItem{banner, std::nullopt};
    auto header = useCase();

    header.execute(MatchDetailStaticModel{{3, 9}});
    ASSERT_EQ(inputs.size(), 1u);
    ASSERT_TRUE(inputs[0].homeTeam);
    EXPECT_EQ(*inputs[0].homeTeam, RLM_Fantasquadre::find(3)->team());
    EXPECT_EQ(inputs[0].homeTeam->name, "Leoni");
    EXPECT_EQ(inputs[0].homeTeam->division, "A");
    EXPECT_FALSE(inputs[0].awayTeam) << "team 9 is not stored";
    EXPECT_EQ(inputs[0].sponsorItem, sponsor->item);
    EXPECT_EQ(inputs[0].model.teamIdentifiers, (std::vector<std::int64_t>{3, 9}));
    EXPECT_FALSE(inputs[0].projection) << "the edit screen has no result";

    // Both stored, the other way round; every call asks the simulator's main slot again.
    header.execute(MatchDetailStaticModel{{4, 3}});
    // The same use case object serves both calls, so the teams must be looked up anew and not kept
    // from the first.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[1].homeTeam->name, "Tigri");
    EXPECT_EQ(inputs[1].awayTeam->name, "Leoni");
    using Slot = std::pair<SectionSponsor::Section, SectionSponsor::SubSection>;
    // Two equal entries, one for each execute call above.
    EXPECT_EQ(sponsor->asked, (std::vector<Slot>(2, {SectionSponsor::Section::liveSimulator, SectionSponsor::SubSection::main})));
}

// Takes away one source at a time: the second team, the sponsor use case and finally the database.
// The builder is still called each time, with the value absent.
TEST_F(SimulatorHeaderUseCaseTest, AOneTeamMatchANoSponsorSlotAndNoDatabaseGiveAbsentValues) {
    store(simulatorTeam(3, "Leoni", "A"));
    useCase().execute(MatchDetailStaticModel{{3}});
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_TRUE(inputs[0].homeTeam);
    EXPECT_FALSE(inputs[0].awayTeam);
    EXPECT_FALSE(inputs[0].sponsorItem) << "the slot has nothing configured";

    // Built by hand because useCase() always passes the slot; the builder still records into the
    // same list, at index 1.
    MatchDetailSimulatorGetHeaderUseCase(nullptr, nullptr, nullptr, [this](const MatchDetailSimulatorHeaderInput& input) {
        inputs.push_back(input);
        return MatchDetailSimulatorGetHeaderUseCase::Header();
    }).execute(MatchDetailStaticModel{{3, 4}});
    EXPECT_FALSE(inputs.at(1).sponsorItem) << "no sponsor use case";

    // From here on no team can be found, not even team 3 stored above.
    useFolderWithoutDatabase();
    useCase().execute(MatchDetailStaticModel{{3, 4}});
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_FALSE(inputs[2].homeTeam);
    EXPECT_FALSE(inputs[2].awayTeam);
    // Three headers but two questions: the first and the third call had the slot, the middle one
    // had none.
    EXPECT_EQ(sponsor->asked.size(), 2u) << "the slot is asked without a database too";
}

} // namespace
} // namespace drovo::test
