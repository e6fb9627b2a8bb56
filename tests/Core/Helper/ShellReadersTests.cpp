// Readers of user defaults written in several forms, the build version, the
// sibling application's pages and the guarded value.
#include <gtest/gtest.h>

#include <thread>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/Atomic.hpp"
#include "Core/Helper/BrindavelloRouteOpening.hpp"
#include "Core/Helper/PushPreferences.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/UI/Application.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

class ShellReadersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Keeps a copy of the process-wide bundle, because the tests replace it with their own.
        previousBundle = *fnd::Bundle::main();
    }
    void TearDown() override {
        fnd::Bundle::setMain(previousBundle);
        // The openable schemes and the opened addresses belong to the shared application and would
        // otherwise reach the next test.
        ui::Application::shared().reset();
        ShellTest::TearDown();
    }
    fnd::Bundle previousBundle;
};

TEST_F(ShellReadersTest, PushCounterAndResetPreferenceReadEveryStoredForm) {
    // The store is a file in the test's own directory, so it starts without either key and the
    // absent case can be checked first.
    fnd::UserDefaults defaults(dir.path() / "defaults.json");
    EXPECT_EQ(iFSPushCounter(defaults), 0) << "absent";
    // Only an integer or a text that is a signed whole number from end to end counts. "12a" is not
    // cut to 12, the long row of nines does not fit 64 bits and gives 0, and neither true nor 2.5
    // is converted.
    const std::pair<fnd::Value, std::int64_t> counters[] = {
        {fnd::Value(std::int64_t{4}), 4},
        {fnd::Value("+12"), 12},
        {fnd::Value("-3"), -3},
        {fnd::Value("12a"), 0},
        {fnd::Value(""), 0},
        {fnd::Value("99999999999999999999"), 0},
        {fnd::Value(true), 0},
        {fnd::Value(2.5), 0},
    };
    for (const auto& [stored, read] : counters) {
        defaults.set(pushCounterKey, stored);
        EXPECT_EQ(iFSPushCounter(defaults), read) << stored.dump();
    }

    EXPECT_FALSE(resetPreference(defaults)) << "absent";
    // Texts are compared by exact spelling, so "yes" is on and "YES" is off. The stored type
    // matters too: the text "1" is on, the integer 1 is off.
    const std::pair<fnd::Value, bool> flags[] = {
        {fnd::Value(true), true},   {fnd::Value(false), false}, {fnd::Value("yes"), true},
        {fnd::Value("YES"), false}, {fnd::Value("True"), true}, {fnd::Value("true"), true},
        {fnd::Value("1"), true},    {fnd::Value("0"), false},   {fnd::Value(std::int64_t{1}), false},
    };
    for (const auto& [stored, read] : flags) {
        defaults.set(resetPreferenceKey, stored);
        EXPECT_EQ(resetPreference(defaults), read) << stored.dump();
    }
}

TEST_F(ShellReadersTest, BuildVersionIsEmptyUnlessItIsAText) {
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"CFBundleVersion", fnd::Value("812")}}));
    EXPECT_EQ(ApplicationKeys::buildVersionString(), "812");
    // The same version stored as a number is not converted to text; it reads like a missing one.
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"CFBundleVersion", fnd::Value(std::int64_t{812})}}));
    EXPECT_EQ(ApplicationKeys::buildVersionString(), "");
    fnd::Bundle::setMain(fnd::Bundle());
    EXPECT_EQ(ApplicationKeys::buildVersionString(), "");
}

TEST_F(ShellReadersTest, SiblingPagesOpenThroughTheSchemeOrFallBackToTheStore) {
    int storeOpenings = 0;
    // Counts the fallback. In every case here the opening returns false when the store was called
    // and true when the sibling was opened.
    auto store = [&] { ++storeOpenings; };
    auto& application = ui::Application::shared();

    // No scheme configured: the store page.
    fnd::Bundle::setMain(fnd::Bundle());
    EXPECT_FALSE(openBrindavelloRoute(BrindavelloRoute::matchDetail, store));
    EXPECT_EQ(storeOpenings, 1);

    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{brindavelloSchemeKey, fnd::Value("brindavello")}}));
    // The address is the scheme followed by the route's number, here 13, and it can be built
    // whether or not the scheme can be opened.
    EXPECT_EQ(brindavelloRouteAddress(BrindavelloRoute::matchDetail), "brindavello://13");
    // The sibling is not installed: the store page.
    EXPECT_FALSE(openBrindavelloRoute(BrindavelloRoute::matchDetail, store));
    EXPECT_EQ(storeOpenings, 2);
    // The fallback must leave no trace of an attempt to open the sibling's address.
    EXPECT_TRUE(application.openedURLs().empty());

    application.setOpenableSchemes({"brindavello"});
    EXPECT_TRUE(openBrindavelloRoute(BrindavelloRoute::privacy, store));
    // Still 2 from the earlier steps: a successful opening does not call the store as well.
    EXPECT_EQ(storeOpenings, 2);
    ASSERT_EQ(application.openedURLs().size(), 1u);
    EXPECT_EQ(application.openedURLs()[0].absoluteString(), "brindavello://205");
}

TEST(ShellAtomic, ConcurrentWritersLeaveOneWholeValueAndUpdatesLoseNothing) {
    Atomic<std::set<int>> guarded;
    // The sets have no element in common, so a value mixed from two writes equals neither of them
    // and is noticed.
    const std::set<int> evens = {0, 2, 4, 6, 8}, odds = {1, 3, 5, 7, 9};
    std::thread a([&] {
        for (int i = 0; i < 2'000; ++i) guarded.set(evens);
    });
    std::thread b([&] {
        for (int i = 0; i < 2'000; ++i) guarded.set(odds);
    });
    bool whole = true;
    for (int i = 0; i < 2'000; ++i) {
        auto seen = guarded.get();
        // An empty set is allowed because a read may come before the first write of either thread.
        whole = whole && (seen.empty() || seen == evens || seen == odds);
    }
    // Both threads must be joined before the last check, as only then is the value final;
    // destroying a thread that is still joinable would end the program.
    a.join();
    b.join();
    EXPECT_TRUE(whole);
    auto last = guarded.get();
    EXPECT_TRUE(last == evens || last == odds);

    Atomic<std::set<int>> counted;
    std::vector<std::thread> inserters;
    for (int t = 0; t < 4; ++t)
        inserters.emplace_back([&, t] {
            // Each thread inserts its own range, thread 2 for example 2000 to 2499, so no number
            // occurs twice and 4 × 500 must give 2000. Reading and writing happen in one guarded
            // step; a separate get and set could overwrite another thread's insert.
            for (int i = 0; i < 500; ++i) counted.modify([&](std::set<int>& s) { s.insert(t * 1'000 + i); });
        });
    for (auto& thread : inserters) thread.join();
    EXPECT_EQ(counted.get().size(), 2'000u);
}

} // namespace
} // namespace drovo::test
