#pragma once
// The rows and chips of the videos tab: a video row, the selected category's
// banner heading the list, and a category chip. Values rebuilt from the feed
// and the stored categories on every change.
#include <string>
#include <variant>
#include <vector>

#include "Core/Scenes/Sponsors/Videos/VideoCellViewModel.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoListAdvCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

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
