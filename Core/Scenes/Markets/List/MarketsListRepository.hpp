#pragma once
// The markets list's state as the list screens observe it, and the
// operations that change which page of which list it holds. Used on the main
// thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// The markets list endpoint: the current, scheduled or expired markets of a
// division, the last two paged by the cursor of the previous page. Held by
// shared reference; its repository keeps type, division and cursor in step.

// One page of a markets list and the cursor of the next page (none on the last).
struct MarketsListResponse : MarketsNetworkResponse {
    std::vector<MarketsListItemDTO> markets;
    std::optional<std::string> lastMarketId;
    DROVO_MARKETS_FIELDS(MarketsListResponse, required("mkts", &Self::markets), optional("lstid", &Self::lastMarketId))
};

class CORE_EXPORT MarketsListService : public MarketsService<MarketsListService, MarketsListResponse> {
public:
    MarketsListService(MarketsListType type, std::string division, std::optional<std::string> lastMarketId = {})
        : type(type), division(std::move(division)), lastMarketId(std::move(lastMarketId)) {}

    // Division and cursor come from outside and are percent-encoded.
    std::string path() const;
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    MarketsListType type;
    std::string division;
    std::optional<std::string> lastMarketId;
};

// A market as the list screens show it, made from its wire record by a
// conversion that cannot fail.

enum class MarketsListItemStatus { running, pausedByAdmin, pausedByMatchDay, pausedByAstaLive };

// A market's name and colour ("#rrggbb"); both keys are required.
struct MarketsItemLabel {
    std::string title;
    std::string color;
    bool operator==(const MarketsItemLabel&) const = default;
    DROVO_MARKETS_FIELDS(MarketsItemLabel, required("title", &Self::title), required("color", &Self::color))
};

struct CORE_EXPORT MarketsListItem {
    fnd::Date startingDate;
    fnd::Date endingDate;
    std::string id;
    std::string leagueId;
    std::string division;
    MarketsItemLabel label;
    MarketsListItemStatus status = MarketsListItemStatus::running;
    MarketsType marketsType = MarketsType::standard;

    // Missing or unreadable values take their defaults: now for the dates,
    // "" for the identifiers, "A" for the division, "null" for the title,
    // the standard kind for a missing or unknown kind number.
    explicit MarketsListItem(const MarketsListItemDTO& dto);
    MarketsListItem(fnd::Date startingDate, fnd::Date endingDate, std::string id, std::string leagueId, std::string division,
                    MarketsItemLabel label, MarketsListItemStatus status, MarketsType marketsType);

    // A fixed sample (a long red title, one hour from its first use), made
    // once per process.
    static const MarketsListItem& mock();
    bool operator==(const MarketsListItem&) const = default;
};

class MarketsListRepository {
public:
    virtual ~MarketsListRepository() = default;

    virtual MarketsListType listType() const = 0;
    // Every item loaded so far, in server order (replays the latest).
    virtual rx::Observable<std::vector<MarketsListItem>> itemsObservable() const = 0;
    // The last load's error, none after a success (replays the latest).
    virtual rx::Observable<std::optional<fnd::Error>> errorObservable() const = 0;
    // True when a load starts, false when it ends.
    virtual rx::Observable<bool> loadingObservable() const = 0;

    // The division listed; setting it loads nothing by itself.
    virtual std::string currentDivision() const = 0;
    virtual void setCurrentDivision(std::string division) = 0;

    // The first page of that type (also used to reload the type shown).
    virtual void changeListType(MarketsListType type) = 0;
    // The page after the loaded ones.
    virtual void loadNextPage() = 0;
    // The first page of the current type again; the completion runs when the
    // load has ended, whatever its outcome.
    virtual void refresh(std::function<void()> completion) = 0;
};

// The published list state every markets list repository shares, through
// relays. Its list operations do nothing (a refresh does not even call its
// completion); the repositories that load pages override them and keep their
// own records. Used on the main thread.
class CORE_EXPORT DefaultMarketsListRepository : public MarketsListRepository {
public:
    explicit DefaultMarketsListRepository(MarketsListType listType) : listType_(listType) {}

    MarketsListType listType() const override { return listType_; }
    rx::Observable<std::vector<MarketsListItem>> itemsObservable() const override { return itemsRelay.asObservable(); }
    rx::Observable<std::optional<fnd::Error>> errorObservable() const override { return errorRelay.asObservable(); }
    rx::Observable<bool> loadingObservable() const override { return loadingRelay.asObservable(); }

    std::string currentDivision() const override { return currentDivision_; }
    void setCurrentDivision(std::string division) override { currentDivision_ = std::move(division); }

    void changeListType(MarketsListType) override {}
    void loadNextPage() override {}
    void refresh(std::function<void()>) override {}

    rx::BehaviorRelay<std::vector<MarketsListItem>> itemsRelay{{}};
    rx::BehaviorRelay<std::optional<fnd::Error>> errorRelay{std::nullopt};
    rx::PublishRelay<bool> loadingRelay;

protected:
    MarketsListType listType_;
    std::string currentDivision_ = "A";
};

// The markets list loaded from the markets back-end one page at a time, its
// markets, cursor and loading flag kept in the list's pages. One load runs
// at a time; a call meanwhile only calls its own completion. A
// load remembers the type and division it asked for: a result that is no
// longer current is dropped and the current type's first page loads. A
// load's result runs on the main queue and refers to the repository weakly.
// Made with std::make_shared; used on the main thread.
class CORE_EXPORT DefaultNetworkMarketsListRepository : public DefaultMarketsListRepository,
                                                        public std::enable_shared_from_this<DefaultNetworkMarketsListRepository> {
public:
    explicit DefaultNetworkMarketsListRepository(std::shared_ptr<MarketsListService> service);

    std::shared_ptr<MarketsListService> service() const { return service_; }
    // The markets loaded, in server order; the next page's cursor (none after the last).
    const std::vector<MarketsListItem>& items() const;
    const std::optional<std::string>& lastMarketId() const;
    bool isLoading() const;

    // Loads a page: appended after the items, or replacing them (the old
    // items stay published until the answer).
    void load(bool append, std::function<void()> completion = nullptr);

    // Also the service's division, at once.
    void setCurrentDivision(std::string division) override;
    void changeListType(MarketsListType type) override;
    // Nothing after the last page (no cursor) or while a load runs.
    void loadNextPage() override;
    void refresh(std::function<void()> completion) override;

private:
    struct LoadKey {
        MarketsListType type;
        std::string division;
        bool operator==(const LoadKey&) const = default;
    };
    LoadKey currentKey() const { return {listType_, currentDivision_}; }
    void handle(const fnd::Result<MarketsListResponse>& result, bool append, std::uint64_t asked, const LoadKey& key,
                std::function<void()> completion);

    struct Pages;
    std::shared_ptr<MarketsListService> service_;
    std::shared_ptr<Pages> pages_;
};
using NetworkMarketsListRepository = DefaultNetworkMarketsListRepository;

} // namespace drovo
