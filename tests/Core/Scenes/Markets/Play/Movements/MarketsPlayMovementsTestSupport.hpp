/*
 * Stands in for the server and the navigation while the movements list model is tested. A test
 * fills the public answer fields, drives the model, and then reads the counters and the recorded
 * strings. Page loads raise the loading flag at once but answer in a later block on the main
 * queue, so the test has to drain that queue before it looks at the result. Details and deletions
 * answer directly on subscription. Requests are recorded when the method is called, whether or not
 * anyone subscribes.
 */
#pragma once
// Fakes the movements lists' tests share: a stored-style operation record, a
// paging repository handing out its pages in order on the main queue (and
// counting what it was asked), and a router recording what it opened.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo::test {

using ListType = MarketsPlayMovementsListType;
using Movements = std::vector<MarketsPlayMovementDTO>;

// Every record gets the same date, so rows can be told apart only by the values passed in. Nothing
// stops two records from sharing an id, which the paging test uses.
inline MarketsPlayMovementDTO record(const std::string& id, std::int64_t playerId, std::int64_t teamId, std::int64_t cost,
                                     bool deleted = false) {
    fnd::Value::Object object{{"id", fnd::Value(id)},
                              {"pid", fnd::Value(static_cast<long>(playerId))},
                              {"tid", fnd::Value(static_cast<long>(teamId))},
                              {"cost", fnd::Value(static_cast<long>(cost))},
                              {"date", fnd::Value("20240102030405")},
                              {"del", fnd::Value(deleted)}};
    return {fnd::Value(object)};
}

// Pages handed out in order on the main queue, counting the requests.
class PagedRepository : public MarketsPlayMovementsListNetworkRepository {
public:
    const Movements& items() const override { return items_; }
    bool hasMore() const override { return hasMore_; }
    bool isLoading() const override { return loading_; }

    // The items of earlier pages go at the call, not when the answer arrives. After a failure the
    // list therefore stays empty and hasMore() stays false, so there is nothing to page on from.
    rx::Observable<fnd::Result<Movements>> loadFirstPage() override {
        ++firstRequests;
        items_.clear();
        hasMore_ = false;
        // Copied now, so changing firstPage later does not alter a request already under way.
        auto page = firstPage;
        return answer<fnd::Result<Movements>>([this, page] {
            if (page.isFailure()) return fnd::Result<Movements>(page.error());
            items_ = page.value().items.value_or(Movements{});
            // Only the presence of the key counts; its text is never read.
            hasMore_ = page.value().lastId.has_value();
            return fnd::Result<Movements>(items_);
        });
    }
    // Answers with the whole list gathered so far, not just the new page: one item followed by a
    // page of two gives three. The page is taken from the front of nextPages when the answer runs;
    // with none left, the items and hasMore() stay as they were.
    rx::Observable<Movements> loadNextPage() override {
        ++nextRequests;
        return answer<Movements>([this] {
            if (!nextPages.empty()) {
                auto page = nextPages.front();
                nextPages.pop_front();
                for (const auto& r : page.items.value_or(Movements{})) items_.push_back(r);
                hasMore_ = page.lastId.has_value();
            }
            return items_;
        });
    }
    // Team and player details share detailPage, so one assignment makes both succeed or both fail.
    // The answer is taken from the field at the call.
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> teamMovements(const std::string& division,
                                                                            const std::string& marketId,
                                                                            std::int64_t teamId) override {
        asked.push_back("team " + division + " " + marketId + " " + std::to_string(teamId));
        return rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>::just(detailPage);
    }
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> playerMovements(const std::string& division,
                                                                              const std::string& marketId,
                                                                              std::int64_t playerId) override {
        asked.push_back("player " + division + " " + marketId + " " + std::to_string(playerId));
        return rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>::just(detailPage);
    }
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override {
        asked.push_back("delete " + division + " " + marketId + " " + movementId);
        return rx::Observable<fnd::VoidResult>::just(deleteAnswer);
    }
    // Unlike the other requests, this one records only the movement's id, and it has no failing
    // variant.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> auctionDetail(const std::string&, const std::string&,
                                                                                   const std::string& movementId) override {
        asked.push_back("detail " + movementId);
        return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(MarketsPlaySmartAuctionClosedDetail{});
    }

    fnd::Result<MarketsPlayMovementsResponse> firstPage = MarketsPlayMovementsResponse{};
    std::deque<MarketsPlayMovementsResponse> nextPages;
    fnd::Result<MarketsPlayMovementsResponse> detailPage = MarketsPlayMovementsResponse{};
    fnd::VoidResult deleteAnswer = fnd::Unit{};
    int firstRequests = 0;
    int nextRequests = 0;
    std::vector<std::string> asked;

private:
    // The flag goes up when the request is made, even before anyone subscribes, which lets a
    // second tap in the same turn see it. Each subscription queues its own block and so runs make
    // again. The returned disposable cancels nothing, and the block holds a plain pointer to this
    // object, so the repository must outlive the queue's work.
    template <class T, class F>
    rx::Observable<T> answer(F make) {
        loading_ = true;
        return rx::Observable<T>::create([this, make](const rx::Observer<T>& o) {
            dispatch::Queue::main()->async([this, make, o] {
                // Lowered before the answer goes out, so a subscriber that reacts at once already
                // sees isLoading() as false.
                loading_ = false;
                o.onNext(make());
            });
            return rx::Disposable();
        });
    }
    Movements items_;
    bool hasMore_ = false;
    bool loading_ = false;
};

// Popups are kept as objects, because tests run their completion blocks; opened screens are kept
// as short strings, which one comparison can check for content and order.
class RecordingRouter : public MarketsPlayMovementsRouter {
public:
    void popup(const std::shared_ptr<PopupViewModel>& model) override { popups.push_back(model); }
    void teamDetail(const MarketsPlayMovementsResponse&, const MarketsTeam& team, ListType) override {
        opened.push_back("team " + team.name);
    }
    void playerDetail(const MarketsPlayMovementsResponse&, const MarketsPlayer& player, ListType) override {
        opened.push_back("player " + player.name);
    }
    void auctionDetail(const MarketsPlaySmartAuctionClosedDetail&) override { opened.push_back("auction"); }
    std::vector<std::shared_ptr<PopupViewModel>> popups;
    std::vector<std::string> opened;
};

} // namespace drovo::test
