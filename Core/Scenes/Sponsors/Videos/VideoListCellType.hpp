#pragma once
// The rows and chips of the videos tab: a video row, the selected category's
// banner heading the list, and a category chip. Values rebuilt from the feed
// and the stored categories on every change.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class VideoCategoryObject;

struct VideoCellViewModel {
    std::int64_t id = 0;
    std::string titleText;
    std::string durationText;
    std::optional<fnd::URL> imageURL;
    std::string dateText;
    std::string accesibilityLabel;
    double imageTopMargin = 0;
    bool operator==(const VideoCellViewModel&) const = default;
};

struct CORE_EXPORT VideoListAdvCellViewModel {
    pictoran::DownloadableImageViewModel advImageViewModel;

    // The category's banner image (both appearances); none without a usable address.
    static std::optional<VideoListAdvCellViewModel> make(const VideoCategoryObject& category);
};

struct VideosCategoryCellViewModel {
    std::int64_t categoryId = 0;
    std::string description;
    std::optional<fnd::URL> iconURL;
    ui::Color backgroundColor;
    ui::Color descriptionColor;
    std::optional<ui::Color> iconColor;
    bool operator==(const VideosCategoryCellViewModel&) const = default;
};

// A list item: the banner or a video. Video rows are equal by identifier,
// banners by their image address; the identity tells rows apart in animations.
struct CORE_EXPORT VideoListCellType {
    std::variant<VideoCellViewModel, VideoListAdvCellViewModel> value;

    const VideoCellViewModel* video() const { return std::get_if<VideoCellViewModel>(&value); }
    const VideoListAdvCellViewModel* adv() const { return std::get_if<VideoListAdvCellViewModel>(&value); }
    std::string identity() const;
    bool operator==(const VideoListCellType& other) const;
};

// One section of the list: "adv" holds the banner, "Videos" the video rows.
struct VideoListSection {
    using ItemType = VideoListCellType;
    std::string model;
    std::vector<VideoListCellType> items;
    bool operator==(const VideoListSection&) const = default;
};

// "Durata, " and the minutes and seconds in words; "" for a duration of zero.
CORE_EXPORT std::string spokenDuration(const std::string& duration);

} // namespace drovo
