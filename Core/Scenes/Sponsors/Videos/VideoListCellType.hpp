#pragma once
// The rows and chips of the videos tab: a video row, the selected category's
// banner heading the list, and a category chip. Values rebuilt from the feed
// and the stored categories on every change.
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoCellViewModel.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoListAdvCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

// A list item: the banner or a video. Video rows are equal by identifier,
// banners by their image address; the identity tells rows apart in animations.
struct CORE_EXPORT VideoListCellType : TaggedCases<VideoListCellType> {
    enum class Kind { video, adv };
    Kind kind = Kind::video;
    std::optional<VideoCellViewModel> videoViewModel;
    std::optional<VideoListAdvCellViewModel> advViewModel;

    static VideoListCellType video(VideoCellViewModel viewModel);
    static VideoListCellType adv(VideoListAdvCellViewModel viewModel);

    std::string identity() const;
    bool operator==(const VideoListCellType& other) const;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::video, &VideoListCellType::videoViewModel>,
                                 TaggedCase<Kind::adv, &VideoListCellType::advViewModel>>;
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
