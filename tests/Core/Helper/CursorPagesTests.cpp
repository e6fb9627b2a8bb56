// The paging helper driven by hand: each page request is a subject the test
// answers (or leaves unanswered), so the order of answers, failures and
// subscribers leaving is exact.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/CursorPages.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;

namespace {

using Pages = CursorPages<int>;
using Page = CursorPage<int>;
using PageAnswer = fnd::Result<Page>;

// Records every request's cursor and hands out one unanswered request per call.
struct PageServer {
    // Entry i here is the cursor sent with requests[i]; an absent cursor asks for the first page.
    std::vector<std::optional<std::string>> asked;
    std::vector<rx::PublishSubject<PageAnswer>> requests;

    // The returned function holds a pointer to this server, so the server must outlive the loads
    // that call it.
    auto fetch() {
        return [this](const std::optional<std::string>& cursor) {
            asked.push_back(cursor);
            requests.emplace_back();
            return requests.back().asObservable();
        };
    }
    // Requests are numbered from 0 in the order they were made, across first and next pages. at()
    // throws for one that was not made, so a load that sent no request shows up here.
    void answer(std::size_t request, std::vector<int> items, std::optional<std::string> next) {
        requests.at(request).onNext(PageAnswer(Page{std::move(items), std::move(next)}));
    }
    // The failure travels as an ordinary value through onNext, not as an error of the stream, so
    // the subscriber still hears something after it.
    void fail(std::size_t request) { requests.at(request).onNext(PageAnswer(fnd::Error("Server error", 500))); }
};

} // namespace

TEST(CursorPagesTest, PagesFollowTheCursorAndAFailedPageIsAskedAgain) {
    auto pages = std::make_shared<Pages>();
    PageServer server;
    std::vector<std::optional<std::string>> heard;
    pages->onCursor = [&](const std::optional<std::string>& cursor) { heard.push_back(cursor); };

    std::optional<fnd::Result<std::vector<int>>> first;
    auto firstLoad = Pages::loadFirstPage(pages, server.fetch()).subscribe([&](const auto& got) { first = got; });
    EXPECT_TRUE(pages->isLoading);
    server.answer(0, {1, 2}, "b");
    ASSERT_TRUE(first && first->isSuccess());
    EXPECT_EQ(first->value(), (std::vector<int>{1, 2}));
    EXPECT_EQ(pages->lastId, "b");
    EXPECT_FALSE(pages->isLoading);

    std::vector<std::vector<int>> lists;
    auto collect = [&](const std::vector<int>& all) { lists.push_back(all); };
    auto failed = Pages::loadNextPage(pages, server.fetch()).subscribe(collect);
    // Request 1 asked from "b". Its failure still reaches collect, as the list already held, which
    // is why lists.back() can be read next.
    server.fail(1);
    EXPECT_EQ(lists.back(), (std::vector<int>{1, 2})) << "a failed page changes nothing";
    EXPECT_EQ(pages->lastId, "b") << "the cursor is kept for the retry";
    EXPECT_FALSE(pages->isLoading);

    auto retried = Pages::loadNextPage(pages, server.fetch()).subscribe(collect);
    server.answer(2, {3}, std::nullopt);
    EXPECT_EQ(lists.back(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pages->lastId, std::nullopt) << "the last page leaves no cursor";
    // Both requests after the first carry "b", since the failure left the cursor alone.
    EXPECT_EQ(server.asked, (std::vector<std::optional<std::string>>{std::nullopt, "b", "b"}));
    // The first entry is the cursor being cleared as the first load starts, then "b" and the end
    // of the list. The failed page adds no entry.
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::nullopt, "b", std::nullopt}));

    // A page asked before a new first page arrives late and is ignored.
    auto stale = Pages::loadNextPage(pages, server.fetch()).subscribe(collect);
    // The stale request went out although lastId was empty: loadNextPage does not stop at the end
    // of the list, so its caller has to. It is request 3 and the restart is request 4.
    auto again = Pages::restartAndLoadFirstPage(pages, server.fetch()).subscribe([&](const auto& got) { first = got; });
    // The old page is answered while the new first page is still awaited, the moment when taking
    // it would put 99 in the list and "z" in the cursor.
    server.answer(3, {99}, "z");
    server.answer(4, {7}, std::nullopt);
    EXPECT_EQ(pages->items, (std::vector<int>{7}));
    EXPECT_EQ(pages->lastId, std::nullopt);
    EXPECT_FALSE(pages->isLoading);
    for (auto* subscription : {&firstLoad, &failed, &retried, &stale, &again}) subscription->dispose();
}

// A subscriber that leaves before its page arrives ends the load; the next
// trigger asks again from the same cursor.
TEST(CursorPagesTest, ALoadLeftBeforeItsPageArrivesIsNoLongerLoading) {
    struct Case {
        const char* name;
        bool firstPage;
    };
    for (const Case& c : {Case{"first page", true}, Case{"next page", false}}) {
        SCOPED_TRACE(c.name);
        auto pages = std::make_shared<Pages>();
        PageServer server;
        // Both cases start from one item and the cursor "b", so what the abandoned load changed
        // can be told from what was there before.
        auto start = Pages::loadFirstPage(pages, server.fetch()).subscribe([](const auto&) {});
        server.answer(0, {1}, "b");
        start.dispose();

        auto left = c.firstPage ? Pages::loadFirstPage(pages, server.fetch()).subscribe([](const auto&) {})
                                : Pages::loadNextPage(pages, server.fetch()).subscribe([](const auto&) {});
        EXPECT_TRUE(pages->isLoading);
        left.dispose();
        EXPECT_FALSE(pages->isLoading);
        server.answer(1, {50}, "y");
        // The first page case expects an empty list because loadFirstPage drops the old items when
        // it starts, not when its answer comes. A next page leaves {1} in place.
        EXPECT_EQ(pages->items, c.firstPage ? std::vector<int>{} : std::vector<int>{1}) << "the late page is not taken";

        std::vector<int> all;
        auto next = Pages::loadNextPage(pages, server.fetch()).subscribe([&](const std::vector<int>& got) { all = got; });
        // The cursor follows the same rule: cleared by the abandoned first page, still "b" after
        // the abandoned next page. So the last load ends with {2} in one case and {1, 2} in the
        // other.
        EXPECT_EQ(server.asked.back(), c.firstPage ? std::nullopt : std::optional<std::string>("b"));
        server.answer(2, {2}, std::nullopt);
        EXPECT_EQ(all, (c.firstPage ? std::vector<int>{2} : std::vector<int>{1, 2}));
        EXPECT_FALSE(pages->isLoading);
        next.dispose();
    }
}

TEST(CursorPagesTest, AnEarlierLoadLeavingDoesNotEndALaterOne) {
    auto pages = std::make_shared<Pages>();
    PageServer server;
    auto start = Pages::loadFirstPage(pages, server.fetch()).subscribe([](const auto&) {});
    server.answer(0, {1}, "b");

    // Two next pages are in flight at once, as requests 1 and 2. The loading flag belongs to the
    // latest load, so disposing of the earlier one must not clear it.
    auto earlier = Pages::loadNextPage(pages, server.fetch()).subscribe([](const auto&) {});
    auto later = Pages::loadNextPage(pages, server.fetch()).subscribe([](const auto&) {});
    earlier.dispose();
    EXPECT_TRUE(pages->isLoading) << "the later page is still on its way";

    // A next page left after a new first page was asked leaves the first page loading.
    auto restarted = Pages::restartAndLoadFirstPage(pages, server.fetch());
    // Nobody has subscribed to restarted yet, but the load counts from the call itself, so
    // isLoading must survive this disposal.
    later.dispose();
    EXPECT_TRUE(pages->isLoading);
    std::optional<fnd::Result<std::vector<int>>> first;
    auto subscription = restarted.subscribe([&](const auto& got) { first = got; });
    // Request 3 is the restart's: the first load took 0 and the two next pages took 1 and 2.
    server.answer(3, {4, 5}, std::nullopt);
    ASSERT_TRUE(first && first->isSuccess());
    EXPECT_EQ(pages->items, (std::vector<int>{4, 5}));
    EXPECT_FALSE(pages->isLoading);
    start.dispose();
    subscription.dispose();
}
