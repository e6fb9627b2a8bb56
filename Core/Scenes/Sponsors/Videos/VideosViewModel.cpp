/*
 * Turns the selected category and the refresh signal into the chips, rows and load state that the
 * screen observes. Selections, refreshes, changes of the stored categories and delayed retries all
 * end in one request function, which numbers its requests and drops a reply whose number is no
 * longer the latest. The chips come from the local store and the rows from the feed reply, handled
 * on the main queue. State sits in one object that the callbacks hold weakly, and the constructor
 * subscribes in an order that gives a single first request.
 */
#include "Core/Scenes/Sponsors/Videos/VideosViewModel.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoFeedService.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

namespace {

// Copies the categories out of the database and drops null entries, so callers may dereference
// each element without a check.
std::vector<std::shared_ptr<VideoCategoryObject>> videosStoredCategories(const odb::Database& realm) {
    std::vector<std::shared_ptr<VideoCategoryObject>> out;
    for (const auto& c : realm.objects<VideoCategoryObject>().toVector())
        if (c) out.push_back(c->detachedCopy());
    return out;
}

// Null stands both for a store that cannot be opened and for an unknown id; callers then go
// without the banner or its link.
std::shared_ptr<VideoCategoryObject> videosStoredCategory(std::int64_t id) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto stored = realm->object<VideoCategoryObject>(odb::PropertyValue(id));
    return stored ? stored->detachedCopy() : nullptr;
}

} // namespace

VideosViewModelInputType::~VideosViewModelInputType() = default;
VideosViewModelOutputType::~VideosViewModelOutputType() = default;

// Shared so that callbacks can hold it weakly: a reply or a delayed retry that comes after the
// model is gone finds nothing and stops.
struct VideosViewModel::State {
    std::shared_ptr<VideoFeedService> service;
    rx::BehaviorRelay<rx::Void> refresh{rx::Void{}};
    // Starts at the same category the screen gives the service.
    rx::BehaviorRelay<std::int64_t> selected{1};
    rx::PublishRelay<VideoListCellType> element;
    // These subjects replay one value but hold none until the first is sent, so a screen that
    // binds late gets the current state and one that binds early gets no invented one.
    rx::ReplaySubject<std::vector<VideosCategoryCellViewModel>> categories =
        rx::ReplaySubject<std::vector<VideosCategoryCellViewModel>>::create(1);
    rx::ReplaySubject<std::vector<VideoListSection>> data = rx::ReplaySubject<std::vector<VideoListSection>>::create(1);
    rx::ReplaySubject<bool> hidden = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<rx::Void> stop = rx::ReplaySubject<rx::Void>::create(1);
    rx::ReplaySubject<bool> failed = rx::ReplaySubject<bool>::create(1);
    // Declared after the relays and subjects and therefore destroyed before them, so the
    // subscriptions end while their sources still exist.
    rx::DisposeBag bag;

    // Empty until the store has been read once. Rows are built only after that, because the top
    // margin of the first row depends on it.
    std::optional<bool> lastHidden;
    // The feed behind the rows; a tapped row is looked up here by id.
    std::vector<VideoPreview> latestFeed;
    // Number of the latest request. With 3 still running, a refresh makes it 4, and the reply to 3
    // is then ignored.
    std::uint64_t generation = 0;
    // Automatic tries of a failed feed since its last success.
    int retries = 0;
    // Holds back requests while the constructor is still subscribing.
    bool ready = false;
    bool firstCategorySeen = false;
};

VideosViewModel::VideosViewModel(std::shared_ptr<VideoFeedService> service) : state_(std::make_shared<State>()) {
    state_->service = std::move(service);
    std::weak_ptr<State> weak = state_;

    // The subscriptions own this function. It refers to itself only weakly, since a strong capture
    // would be a cycle that keeps it alive for good.
    auto requestFeed = std::make_shared<std::function<void()>>();
    *requestFeed = [weak, retry = std::weak_ptr<std::function<void()>>(requestFeed)] {
        auto state = weak.lock();
        if (!state || !state->ready || !state->service) return;
        const auto generation = ++state->generation;
        const auto categoryId = state->selected.value();
        state->service->categoryId = categoryId;
        // The request runs on a copy, so a later selection that changes categoryId on the shared
        // service does not alter this one.
        VideoFeedService request = *state->service;
        request.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, retry, generation, categoryId](fnd::Result<VideoFeedService::ResponseModel> result) {
                            auto state = weak.lock();
                            if (!state || generation != state->generation) return; // superseded
                            // A failed request is a feed without videos, said as not loaded, and
                            // asked again a few times as the start-up downloads are.
                            const bool failed = !result.isSuccess();
                            // A successful reply without data also gives an empty feed, but it is
                            // not reported as failed.
                            state->latestFeed =
                                failed ? std::vector<VideoPreview>{} : result.value().data.value_or(std::vector<VideoPreview>{});
                            state->failed.onNext(failed);
                            if (!failed) {
                                state->retries = 0;
                            } else if (state->retries < CheckUpdater::retryLimit) {
                                // The delay is taken for the count before it is raised: the first
                                // failure asks for the delay of try 0 and leaves 1. The retry goes
                                // through the same function, so it gets a new number of its own.
                                const double delay = CheckUpdater::retryDelay(state->retries++);
                                dispatch::Queue::main()->asyncAfter(delay, [weak, retry, generation] {
                                    auto again = retry.lock();
                                    auto state = weak.lock();
                                    // A newer request (a pull, a new chip) has taken over.
                                    if (again && state && generation == state->generation) (*again)();
                                });
                            }
                            if (!state->lastHidden) return;
                            auto sections = makeVideoSections(state->latestFeed, *state->lastHidden);
                            // Looked up by the id the request was made for, so the banner belongs
                            // to the same category as the rows.
                            auto category = videosStoredCategory(categoryId);
                            // The rows go out before the stop signal, so the list is already up to
                            // date when the spinner ends.
                            state->data.onNext(insertBanner(std::move(sections), category.get()));
                            state->stop.onNext(rx::Void{});
                        });
    };

    // Subscribing delivers the starting category at once: the chips and lastHidden are set here,
    // while the feed call returns early because ready is still false. Selecting the chip that is
    // already selected does nothing.
    state_->selected.asObservable()
        .distinctUntilChanged()
        .subscribe([weak, requestFeed](const std::int64_t& id) {
            auto state = weak.lock();
            if (!state) return;
            if (auto realm = RealmManager::shared().realm()) {
                auto stored = videosStoredCategories(*realm);
                auto chips = makeCategoryCells(stored, id);
                state->lastHidden = chips.size() < 2;
                state->categories.onNext(chips);
                state->hidden.onNext(*state->lastHidden);
                auto it = std::find_if(stored.begin(), stored.end(), [&](const auto& c) { return c->id() == id; });
                // An id that is not stored leaves firstCategorySeen as it was, so if the store
                // starts empty, the first category found later is the one that goes unlogged.
                if (it != stored.end()) {
                    // The category the tab starts with is not logged.
                    if (state->firstCategorySeen) FirebaseAnalyticsManager::shared().logEvent(categoryEventName(**it));
                    state->firstCategorySeen = true;
                }
            }
            (*requestFeed)();
        })
        .disposed(state_->bag);

    // Categories stored later (the start-up check's download failed, and a
    // retry brought them) come on the tab as they arrive, with the feed of the
    // selected one.
    if (auto realm = RealmManager::shared().realm())
        odb::RxChanges::objects<VideoCategoryObject>(*realm)
            .skip(1)
            .subscribe([weak, requestFeed](const auto&) {
                auto state = weak.lock();
                if (!state) return;
                auto realm = RealmManager::shared().realm();
                if (!realm) return;
                // The selection is kept and only the chips are rebuilt, so no analytics event is
                // sent on this path.
                auto chips = makeCategoryCells(videosStoredCategories(*realm), state->selected.value());
                state->lastHidden = chips.size() < 2;
                state->categories.onNext(chips);
                state->hidden.onNext(*state->lastHidden);
                (*requestFeed)();
            })
            .disposed(state_->bag);

    // Must come before the refresh subscription: that relay delivers its starting value on
    // subscribing, and this sends the first request. Set later, the first request would be lost;
    // set before the selection subscription, there would be two.
    state_->ready = true;
    state_->refresh.asObservable()
        .subscribe([weak, requestFeed](const rx::Void&) {
            if (auto state = weak.lock()) {
                // The spinner is told to end when the refresh is taken up, without waiting for the
                // reply; the reply signals it once more.
                state->stop.onNext(rx::Void{});
                // Each refresh gives the feed its full number of automatic tries again.
                state->retries = 0;
            }
            // A pull also asks again for the categories that did not load.
            CheckUpdater::shared().retryIfFailed();
            (*requestFeed)();
        })
        .disposed(state_->bag);

    // The handler needs the model itself for its presenter, so it captures this; the subscription
    // lives in the bag of the state the model owns.
    state_->element.asObservable()
        .subscribe([this, weak](const VideoListCellType& element) {
            auto state = weak.lock();
            if (!state) return;
            handleSelection(element, state->latestFeed);
        })
        .disposed(state_->bag);
}

VideosViewModel::~VideosViewModel() = default;

rx::BehaviorRelay<rx::Void> VideosViewModel::refresh() const { return state_->refresh; }
rx::BehaviorRelay<std::int64_t> VideosViewModel::selectedCategoryId() const { return state_->selected; }
rx::PublishRelay<VideoListCellType> VideosViewModel::selectedElement() const { return state_->element; }
rx::Observable<std::vector<VideosCategoryCellViewModel>> VideosViewModel::categories() const {
    return state_->categories.asObservable();
}
rx::Observable<std::vector<VideoListSection>> VideosViewModel::data() const { return state_->data.asObservable(); }
rx::Observable<bool> VideosViewModel::areCatgoriesHidden() const { return state_->hidden.asObservable(); }
rx::Observable<rx::Void> VideosViewModel::stopRefreshing() const { return state_->stop.asObservable(); }
// Several failures in a row reach the observer as one, so retries do not repeat the message.
rx::Observable<bool> VideosViewModel::loadFailed() const { return state_->failed.asObservable().distinctUntilChanged(); }

// g++ 12 at -O3 takes the move of a video row into the list item (a variant with the
// banner) for a read of uninitialised members: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<VideoListSection> VideosViewModel::makeVideoSections(const std::vector<VideoPreview>& feed, bool categoriesHidden) {
    // The fixed locale keeps the pattern independent of the user's settings, while the hour
    // follows the device's time zone: 0 milliseconds reads "01/01/70 - 00:00" in UTC.
    fnd::DateFormatter formatter("dd/MM/yy - HH:mm", fnd::TimeZone::current(), fnd::Locale::posix());
    VideoListSection section{"Videos", {}};
    for (std::size_t i = 0; i < feed.size(); ++i) {
        const auto& preview = feed[i];
        VideoCellViewModel row;
        row.id = preview.id;
        row.titleText = preview.title;
        row.durationText = preview.duration;
        row.imageURL = fnd::URL::fromString(preview.imageUrlString);
        row.dateText = formatter.string(preview.modifiedAt);
        // Built from the title and date texts, so both have to be set before it.
        row.accesibilityLabel = row.titleText + ", " + spokenDuration(preview.duration) + ", " + row.dateText;
        // With the bar hidden the first row gets the 16 points too, as no bar stands above it.
        row.imageTopMargin = (i != 0 || categoriesHidden) ? 16 : 0;
        section.items.push_back(VideoListCellType::video(std::move(row)));
    }
    return {std::move(section)};
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Takes the sections by value and gives them back unchanged when there is no category or no banner
// can be made for it.
std::vector<VideoListSection> VideosViewModel::insertBanner(std::vector<VideoListSection> sections,
                                                            const VideoCategoryObject* category) {
    if (!category) return sections;
    auto banner = VideoListAdvCellViewModel::make(*category);
    if (!banner) return sections;
    sections.insert(sections.begin(), VideoListSection{"adv", {VideoListCellType::adv(std::move(*banner))}});
    return sections;
}

// Keeps the stored order and leaves out null and invisible categories. If the selected id is not
// among the visible ones, every chip is drawn idle.
std::vector<VideosCategoryCellViewModel> VideosViewModel::makeCategoryCells(
    const std::vector<std::shared_ptr<VideoCategoryObject>>& categories, std::int64_t selectedId) {
    const ui::Color idleBackground(assetColor("iceBlueTwo").light());
    const ui::Color idleText(25 / 255.0, 28 / 255.0, 36 / 255.0);
    std::vector<VideosCategoryCellViewModel> chips;
    for (const auto& c : categories) {
        if (!c || !c->visible()) continue;
        const bool selected = c->id() == selectedId;
        VideosCategoryCellViewModel chip;
        chip.categoryId = c->id();
        chip.description = c->title();
        chip.iconURL = fnd::URL::fromString(c->monoIcon());
        chip.backgroundColor = selected ? colorFromHex(c->watchColorLight(), 1) : idleBackground;
        chip.descriptionColor = selected ? colorFromHex(c->monoIconColorLight(), 1) : idleText;
        // The icon takes the colour of the text, so both change together on selection.
        chip.iconColor = chip.descriptionColor;
        chips.push_back(std::move(chip));
    }
    return chips;
}

std::string VideosViewModel::categoryEventName(const VideoCategoryObject& category) {
    std::string name = "screen_video_";
    // Works byte by byte: "Road Tests" gives "screen_video_road_tests", and two blanks give two
    // underscores. The cast to unsigned char is needed because tolower is undefined for negative
    // values, which bytes outside ASCII can have.
    for (char c : category.title()) name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void VideosViewModel::handleSelection(const VideoListCellType& element, const std::vector<VideoPreview>& previews) {
    if (const auto& row = element.videoViewModel) {
        // The row carries only what the list shows, so the video is found again by id. If the
        // latest feed no longer has it, the tap does nothing.
        auto it = std::find_if(previews.begin(), previews.end(), [&](const VideoPreview& p) { return p.id == row->id; });
        if (it == previews.end()) return;
        auto presenter = referenceController.lock();
        if (!presenter) return;
        auto page = WebViewController::video(it->id, it->title, std::nullopt);
        if (!page) return;
        // The modal stack gives the page its close control.
        presenter->present(std::make_shared<ModalNavigationController>(page), true);
        return;
    }
    // An element without a video is the banner. Its link is read from the stored category selected
    // at the moment of the tap, and nothing opens if the category is gone or the address does not
    // parse.
    auto category = videosStoredCategory(state_->selected.value());
    if (!category) return;
    if (auto url = fnd::URL::fromString(category->imageURI().value_or(""))) ui::Application::shared().open(*url);
}

} // namespace drovo
