// The legend as the league's stored options make it (a bonus only when it is
// one value for every role, optional rows and sections left out), shown on
// its screen, and its footer on the bench that opens it.
#include <gtest/gtest.h>

#include "../../MatchDetailSceneTestSupport.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendController.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldCompactPillViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using LegendKind = MatchDetailLegendSectionType::Kind;

// Stores one set of league options, or none, and checks what
// MatchDetailLegendViewModel::makeSections builds from them. The helpers reduce sections to plain
// vectors of kinds, row counts and description/bonus pairs, so one comparison checks content and
// order together. makeSections takes only the live flag and reads the options from storage, so a
// test that wants the classic league must call storeClassicOptions before building sections or the
// screen. The last two tests leave the sections aside: one draws the controller, the other taps
// the footer and watches the relay.
class MatchDetailLegendTest : public MatchDetailSceneTest {
protected:
    // Equal values across a list give a bonus the legend can print, as with goalScored's four 3s,
    // shown as "+3". The zeros are deliberate too: drawClinching adds no row, while
    // victoryClinching's ones add "Gol vittoria" at "+1".
    static void storeClassicOptions() {
        MatchDetailLeagueOptions options;
        options.switchTypeRaw = 1;
        options.goalScored = {3, 3, 3, 3};
        options.goalConceded = {-1, -1, -1, -1};
        options.drawClinching = {0, 0, 0, 0};
        options.victoryClinching = {1, 1, 1, 1};
        options.cleanSheet = 0;
        // This must come before the transaction below, which edits the options record that
        // current(realm) returns.
        storeOptions(options);
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] {
            auto bonus = RLM_DrovoOpzioni::current(realm)->opzioni_calcolo()->bonus_malus();
            // The one list whose values differ: with 1 and 3 both present no single bonus holds,
            // so the "Autogol" row stays but its bonus is hidden.
            bonus->autogol.set({1, 1, 3, 3});
            bonus->assistSoft.set({0.5, 0.5});
        });
    }
    static std::vector<LegendKind> kinds(const std::vector<MatchDetailLegendSection>& sections) {
        std::vector<LegendKind> out;
        for (const auto& s : sections) out.push_back(s.model.kind);
        return out;
    }
    // Counts every item, including those without an event, which rows() skips, so the two can
    // differ in length for one section.
    static std::vector<std::size_t> counts(const std::vector<MatchDetailLegendSection>& sections) {
        std::vector<std::size_t> out;
        for (const auto& s : sections) out.push_back(s.items.size());
        return out;
    }
    // (description, bonus text or "hidden") of a section's rows.
    static std::vector<std::pair<std::string, std::string>> rows(const MatchDetailLegendSection& section) {
        std::vector<std::pair<std::string, std::string>> out;
        // The bonus text is read only when it is not hidden, so a hidden bonus compares as
        // "hidden" whatever text the event carries.
        for (const auto& item : section.items)
            if (item.event)
                out.emplace_back(item.event->description, item.event->isBonusHidden ? "hidden" : item.event->bonusText);
        return out;
    }
};

TEST_F(MatchDetailLegendTest, AClassicLeaguesOptionsGiveBonusesOnlyWhereEveryRoleAgrees) {
    storeClassicOptions();
    const auto sections = MatchDetailLegendViewModel::makeSections(false);
    // An assertion rather than an expectation, because the checks below index sections[0] and
    // sections[4] and rely on goal being first and assist fifth.
    ASSERT_EQ(kinds(sections), (std::vector<LegendKind>{LegendKind::goal, LegendKind::penalty, LegendKind::discipline,
                                                        LegendKind::events, LegendKind::assist}))
        << "not live: no pills; switch type 1: no switch rows; clean sheet 0: no goalkeeper; classic: no malus";
    EXPECT_EQ(rows(sections[0]), (std::vector<std::pair<std::string, std::string>>{{"Gol fatto", "+3"},
                                                                                   {"Gol subito", "-1"},
                                                                                   {"Autogol", "hidden"},
                                                                                   {"Annullato VAR", "hidden"},
                                                                                   {"Gol vittoria", "+1"}}));
    const auto& goal = *sections[0].items[0].event;
    EXPECT_EQ(goal.imageName, "GolFatto");
    // Colours are resolved for the light style on both sides so that concrete values are compared.
    // The +3 row takes "primary" and the -1 row "error", so the sign of the bonus shows in its
    // colour as well as its text.
    EXPECT_EQ(goal.bonusTextColor.resolved(ui::UserInterfaceStyle::light),
              assetColor("primary").resolved(ui::UserInterfaceStyle::light));
    EXPECT_EQ(sections[0].items[1].event->bonusTextColor.resolved(ui::UserInterfaceStyle::light),
              assetColor("error").resolved(ui::UserInterfaceStyle::light));
    // A fractional bonus keeps its decimal, "+0.5", while a whole one is written without any,
    // "+3".
    EXPECT_EQ(rows(sections[4]).front(), (std::pair<std::string, std::string>{"Assist soft", "+0.5"}));
}

// Nothing is stored here, so no option can remove a section: the switch rows and the goalkeeper
// section, both absent for the classic league, are present.
TEST_F(MatchDetailLegendTest, WithoutOptionsEveryFixedRowShowsWithoutBonusAndLiveAddsThePills) {
    const auto sections = MatchDetailLegendViewModel::makeSections(false);
    EXPECT_EQ(kinds(sections),
              (std::vector<LegendKind>{LegendKind::switchEvents, LegendKind::goal, LegendKind::penalty, LegendKind::discipline,
                                       LegendKind::events, LegendKind::assist, LegendKind::goalkeeper}));
    // Goal has four rows here against five for the classic league, since "Gol vittoria" appears
    // only once a victory bonus is stored.
    EXPECT_EQ(counts(sections), (std::vector<std::size_t>{3, 4, 3, 2, 4, 3, 1}));
    for (const auto& section : sections)
        for (const auto& [description, bonus] : rows(section)) EXPECT_EQ(bonus, "hidden") << description;
    // The live flag puts the indicators section ahead of the others; the assertion on the next
    // line guards the calls to front().
    const auto live = MatchDetailLegendViewModel::makeSections(true);
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.front().model.kind, LegendKind::indicators);
    EXPECT_EQ(live.front().items.front().kind, MatchDetailLegendCellType::Kind::indicators);
}

TEST_F(MatchDetailLegendTest, TheLegendExplainsTheIconsThePitchListAndPillsDraw) {
    const auto sections = MatchDetailLegendViewModel::makeSections(false);
    // Looked up by kind, not by index, because the stored options decide which sections come
    // before it.
    const auto events = std::find_if(sections.begin(), sections.end(),
                                     [](const MatchDetailLegendSection& s) { return s.model.kind == LegendKind::events; });
    ASSERT_NE(events, sections.end());
    std::vector<std::pair<std::string, std::string>> shown;
    // Pairs each description with its image, as the two need not match: "Player of the match" is
    // drawn with "ManOfTheMatch".
    for (const auto& item : events->items)
        if (item.event) shown.emplace_back(item.event->description, item.event->imageName);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"Entrato", "Entrato"},
                                                                       {"Uscito", "Uscito"},
                                                                       {"Infortunato", "Infortunato"},
                                                                       {"Player of the match", "ManOfTheMatch"}}));
    using E = LiveSerieAPlayerEventType;
    // The grid cell and eventIconName must give the same icon for each event. Agreement alone
    // would still hold if both changed together, so the next check ties substitute to the literal
    // "Entrato", the name the legend's own row uses.
    for (auto event : {E::substitute, E::injured, E::substituted, E::goalScored})
        EXPECT_EQ(MatchDetailPlayerImagesCollectionCell::iconName(event, false), eventIconName(event));
    EXPECT_EQ(MatchDetailPlayerImagesCollectionCell::iconName(E::substitute, false), "Entrato") << "the grids' icon";
    // An injury must carry the legend's "Infortunato" image on the vertical pill and on the
    // compact one built from a horizontal state, or the legend would explain an icon the pitch
    // does not draw.
    EXPECT_EQ(MatchDetailVerticalPillViewState::of(MatchDetailVerticalPillViewState::Kind::injured).eventImageName(),
              "Infortunato");
    const MatchDetailFieldCompactPillViewModel compact(
        MatchDetailHorizontalPillViewState::of(MatchDetailHorizontalPillViewState::Kind::injured), false);
    EXPECT_EQ(compact.imageName, "Infortunato") << "the compressed pitch's pill";
}

TEST_F(MatchDetailLegendTest, TheScreenShowsEachSectionUnderItsTitle) {
    storeClassicOptions();
    auto screen = std::make_shared<MatchDetailLegendController>(false);
    EXPECT_EQ(screen->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    show(screen);
    settle();
    EXPECT_EQ(screen->screenName(), "match_detail_legend");
    auto collection = screen->collectionView.lock();
    ASSERT_TRUE(collection);
    // Forces the layout pass so that the cells and titles exist before the driver searches the
    // view tree for their text.
    collection->layoutIfNeeded();
    UIDriver driver(screen->view());
    EXPECT_TRUE(driver.findByText(localizedString("goal_legend_description")));
    EXPECT_TRUE(driver.findByText("Gol fatto"));
    EXPECT_TRUE(driver.findByText("+3"));
    // The stored cleanSheet of 0 drops the goalkeeper section, so its title must not be drawn
    // either.
    EXPECT_FALSE(driver.findByText(localizedString("goalkeeper_legend_description")));
}

TEST_F(MatchDetailLegendTest, TheBenchFooterSendsOneShowLegendAfterReuse) {
    // The nib is created by type name and comes back as a general view; the cast gives null if
    // another class was registered under that name, which the assertion catches.
    auto footer = std::dynamic_pointer_cast<MatchDetailLegendSupplementaryView>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(MatchDetailLegendSupplementaryView::typeName));
    ASSERT_TRUE(footer);
    rx::PublishRelay<MatchDetailSharedActions> relay;
    std::vector<MatchDetailSharedActions::Kind> sent;
    // Declared after sent, which the subscription captures by reference, so the bag is destroyed
    // first and ends the subscription while the vector still exists.
    rx::DisposeBag bag;
    bag.insert(relay.asObservable().subscribe([&](const MatchDetailSharedActions& a) { sent.push_back(a.kind); }));
    footer->configure(relay);
    // Repeats what a recycled footer goes through: configure, prepareForReuse, configure. If the
    // first binding outlived the reuse, the single tap below would send showLegend twice.
    footer->prepareForReuse();
    footer->configure(relay);
    UIDriver driver(footer);
    EXPECT_TRUE(driver.tapAt({100, 40}));
    // Comparing the whole vector fails on a missing action, a repeated one or one of another kind.
    EXPECT_EQ(sent, (std::vector<MatchDetailSharedActions::Kind>{MatchDetailSharedActions::Kind::showLegend}));
}

} // namespace
} // namespace drovo::test
