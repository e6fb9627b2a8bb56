/*
 * Checks, shows and opens a popup's optional sponsor, each step ending quietly when the part it
 * needs is absent.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

bool marketsPlayHasSponsorPicture(const std::optional<SectionSponsorItem>& sponsor) { return sponsor && sponsor->imageURL(); }

bool marketsPlayShowSponsorPicture(pictoran::DownloadableImageView& view, const std::optional<SectionSponsorItem>& sponsor) {
    const auto url = sponsor ? sponsor->imageURL() : std::nullopt;
    // Leaving before the fetch also means that a picture that is not shown logs no view tag.
    if (!url) return false;
    view.fetchImage(*url, pictoran::ImageDownloader::shared());
    logSponsorTag(sponsor->analyticsTag);
    return true;
}

void marketsPlayOpenSponsor(const std::optional<SectionSponsorItem>& sponsor) {
    // Item, tap and link are each optional, so each is checked before the next is read.
    if (!sponsor || !sponsor->tap || !sponsor->tap->link) return;
    ui::Application::shared().open(*sponsor->tap->link);
    logSponsorTag(sponsor->tap->analyticsTag);
}

} // namespace drovo
