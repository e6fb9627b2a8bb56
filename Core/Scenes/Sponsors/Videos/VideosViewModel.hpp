#pragma once
// The videos tab's model: the chips of the visible stored categories (the
// selected one drawn as selected), the bar hidden below two chips, the feed of
// the selected category requested on every refresh and every new selection
// (a newer request supersedes the one still running), the rows built from it
// with the category's banner in front, the tapped row opened, and an
// analytics event for every category selected after the first. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Sponsors/Videos/VideoListCellType.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoPreview.hpp"
#include "Core/Scenes/Sponsors/Videos/VideosCategoryCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class VideoFeedService;
class VideoCategoryObject;

class CORE_EXPORT VideosViewModelInputType {
public:
    virtual ~VideosViewModelInputType();
    virtual rx::BehaviorRelay<rx::Void> refresh() const = 0;
    virtual rx::BehaviorRelay<std::int64_t> selectedCategoryId() const = 0;
    virtual rx::PublishRelay<VideoListCellType> selectedElement() const = 0;
};

class CORE_EXPORT VideosViewModelOutputType {
public:
    virtual ~VideosViewModelOutputType();
    // Each gives its latest value to a new observer, on the main thread.
    virtual rx::Observable<std::vector<VideosCategoryCellViewModel>> categories() const = 0;
    virtual rx::Observable<std::vector<VideoListSection>> data() const = 0;
    virtual rx::Observable<bool> areCatgoriesHidden() const = 0;
    virtual rx::Observable<rx::Void> stopRefreshing() const = 0;
};

class CORE_EXPORT VideosViewModel : public VideosViewModelInputType, public VideosViewModelOutputType {
public:
    explicit VideosViewModel(std::shared_ptr<VideoFeedService> service);
    ~VideosViewModel() override;

    rx::BehaviorRelay<rx::Void> refresh() const override;
    rx::BehaviorRelay<std::int64_t> selectedCategoryId() const override;
    rx::PublishRelay<VideoListCellType> selectedElement() const override;
    rx::Observable<std::vector<VideosCategoryCellViewModel>> categories() const override;
    rx::Observable<std::vector<VideoListSection>> data() const override;
    rx::Observable<bool> areCatgoriesHidden() const override;
    rx::Observable<rx::Void> stopRefreshing() const override;
    // Whether the latest feed request failed: the list is empty because nothing
    // loaded, not because the category has no videos.
    rx::Observable<bool> loadFailed() const;

    // The presenter of the player page and nothing else.
    std::weak_ptr<ui::ViewController> referenceController;

    // The rows of a feed: one section "Videos"; each row 16 points below the
    // one before, the first flush with the bar while the bar shows.
    static std::vector<VideoListSection> makeVideoSections(const std::vector<VideoPreview>& feed, bool categoriesHidden);
    // The category's banner section "adv" in front, when the category has a usable image.
    static std::vector<VideoListSection> insertBanner(std::vector<VideoListSection> sections,
                                                      const VideoCategoryObject* category);
    static std::vector<VideosCategoryCellViewModel> makeCategoryCells(
        const std::vector<std::shared_ptr<VideoCategoryObject>>& categories, std::int64_t selectedId);
    // "screen_video_" and the title lower-cased with "_" for blanks.
    static std::string categoryEventName(const VideoCategoryObject& category);

    // A tapped row with the feed it came from.
    void handleSelection(const VideoListCellType& element, const std::vector<VideoPreview>& previews);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
