/*
 * Makes the list's items, tells them apart and puts a video's duration into spoken Italian. The
 * factories set the kind together with its matching view model, and identity and equality rely on
 * that pairing when they read the optional without a check. The duration text is split at its
 * colons, and the first number counts as minutes.
 */
#include "Core/Scenes/Sponsors/Videos/VideoListCellType.hpp"

#include <charconv>
#include <string_view>

#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoListAdvCellViewModel.hpp"

namespace drovo {

namespace {

// A piece of a duration: a decimal integer with an optional sign, else nothing.
std::optional<long long> videoDurationNumber(std::string_view piece) {
    if (piece.empty()) return std::nullopt;
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (piece.front() == '+') piece.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be consumed: "12a" gives nothing, and neither does a number too large
    // for the type.
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<VideoListAdvCellViewModel> VideoListAdvCellViewModel::make(const VideoCategoryObject& category) {
    auto url = fnd::URL::fromString(category.imageURL().value_or(""));
    if (!url) return std::nullopt;
    return VideoListAdvCellViewModel{pictoran::DownloadableImageViewModel(url, url)};
}

VideoListCellType VideoListCellType::video(VideoCellViewModel viewModel) {
    return with<Kind::video, &VideoListCellType::videoViewModel>(std::move(viewModel));
}

VideoListCellType VideoListCellType::adv(VideoListAdvCellViewModel viewModel) {
    return with<Kind::adv, &VideoListCellType::advViewModel>(std::move(viewModel));
}

// A video's identity is its id in decimal, a banner's its image address, or "-" when it has none.
std::string VideoListCellType::identity() const {
    if (kind == Kind::video) return std::to_string(videoViewModel->id);
    const auto& url = advViewModel->advImageViewModel.defaultImageURL;
    return url ? url->absoluteString() : "-";
}

// A video whose title or date changed still equals its earlier row, so this comparison alone does
// not reveal new content.
bool VideoListCellType::operator==(const VideoListCellType& other) const {
    if (kind != other.kind) return false;
    if (kind == Kind::video) return videoViewModel->id == other.videoViewModel->id;
    return advViewModel->advImageViewModel.defaultImageURL == other.advViewModel->advImageViewModel.defaultImageURL;
}

std::string spokenDuration(const std::string& duration) {
    std::vector<long long> numbers;
    std::string_view rest(duration);
    while (true) {
        auto colon = rest.find(':');
        // For the last piece colon is npos, and substr then takes all that is left.
        if (auto n = videoDurationNumber(rest.substr(0, colon))) numbers.push_back(*n);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    bool anyNonZero = false;
    for (auto n : numbers) anyNonZero = anyNonZero || n != 0;
    // Both "0:00" and a text without any number end here, so no bare "Durata, " is spoken for
    // them.
    if (!anyNonZero) return "";
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto n = numbers[i];
        if (i == 0 && n >= 1) {
            text += n == 1 ? std::string("un minuto") : std::to_string(n) + " minuti";
            continue;
        }
        // Zero parts are left out: "5:00" gives "Durata, 5 minuti" and "0:45" gives "Durata, 45
        // secondi".
        if (n < 1) continue;
        // The joining word is added only after minutes were written: "1:30" gives "Durata, un
        // minuto e 30 secondi".
        if (!text.empty()) text += " e ";
        text += n == 1 ? std::string("un secondo") : std::to_string(n) + " secondi";
    }
    return "Durata, " + text;
}

} // namespace drovo
