/*
 * Builds a share sheet and, when its artwork exists, adds an activity that passes an image to
 * another application through the general pasteboard. The activity works in steps: canPerform
 * judges the items offered, prepare stores them, and perform uses the stored ones. Calling perform
 * without prepare therefore finds no image and finishes with false. Both canPerform and perform
 * choose the image through the same helper, so the image that was checked is the one sent.
 */
#include "Core/Helper/InstagramStoriesActivity.hpp"

#include "Core/Helper/InfoPlist.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/Pasteboard.hpp"

namespace drovo {

namespace {

// The first non-null image wins: a null image pointer is skipped rather than ending the search,
// and later images are ignored.
ui::ImagePtr firstSharedImage(const std::vector<ui::ActivityItem>& items) {
    for (const auto& item : items)
        if (const auto* image = std::get_if<ui::ImagePtr>(&item); image && *image) return *image;
    return nullptr;
}

} // namespace

InstagramStoriesActivity::InstagramStoriesActivity(std::string title, ui::ImagePtr image)
    : title_(std::move(title)), image_(std::move(image)) {}

// Only a missing entry gives the default; a configured empty text is used as it is.
std::string InstagramStoriesActivity::storyContentURL() { return infoPlistString(contentURLSetting).value_or(defaultContentURL); }

std::string InstagramStoriesActivity::storyActivityType() {
    if (auto configured = infoPlistString(activityTypeSetting)) return *configured;
    // The suffix is added to the fallback too, so without a bundle identifier the result is
    // "it.drovo.instagramStory".
    return infoPlistString(fnd::InfoKey::bundleIdentifier).value_or("it.drovo") + ".instagramStory";
}

// Channels are 0 to 255 values scaled to 0 to 1: 62, 114 and 204 are 3e, 72 and cc in hexadecimal.
std::string InstagramStoriesActivity::topColorText() { return colorHexString(62 / 255.0, 114 / 255.0, 204 / 255.0); }
std::string InstagramStoriesActivity::bottomColorText() { return colorHexString(18 / 255.0, 43 / 255.0, 88 / 255.0); }

std::string InstagramStoriesActivity::activityType() const { return storyActivityType(); }

bool InstagramStoriesActivity::canPerform(const std::vector<ui::ActivityItem>& items) const {
    auto scheme = fnd::URL::fromString(urlScheme);
    if (!scheme || !ui::Application::shared().canOpenURL(*scheme)) return false;
    return firstSharedImage(items) != nullptr;
}

void InstagramStoriesActivity::perform() {
    auto image = firstSharedImage(activityItems_);
    std::optional<fnd::Data> png;
    if (image && image->bitmap()) {
        auto encoded = ui::ImageCodec::encodePNG(*image->bitmap());
        if (encoded.isSuccess()) png = std::move(encoded).value();
    }
    auto scheme = fnd::URL::fromString(urlScheme);
    // Checked before the pasteboard is touched, so a failed encoding leaves what the user had
    // copied in place. The sheet still has to be told that the activity ended.
    if (!png || !scheme) {
        activityDidFinish(false);
        return;
    }
    ui::PasteboardItem item{{stickerImageKey, *png},
                            {backgroundTopColorKey, topColorText()},
                            {backgroundBottomColorKey, bottomColorText()},
                            {contentURLKey, storyContentURL()}};
    ui::PasteboardOptions options;
    options.expirationDate = fnd::Date::now() + pasteboardLifetime;
    // The item must be on the pasteboard before the other application opens, because that
    // application takes the sticker from there. The expiry keeps the image from staying on the
    // shared pasteboard.
    ui::Pasteboard::general().setItems({std::move(item)}, options);
    ui::Application::shared().open(*scheme);
    activityDidFinish(true);
}

std::shared_ptr<ui::ActivityViewController> makeShareActivityController(
    ui::ViewController& presenting, std::vector<ui::ActivityItem> items,
    std::optional<std::vector<std::string>> excludedActivityTypes, ui::ActivityViewController::CompletionHandler completion) {
    std::vector<std::shared_ptr<ui::Activity>> activities;
    // The artwork is registered by registerStartupResources, so a sheet made before that call
    // lacks the stories activity.
    if (auto artwork = ui::Image::named("instagramStory"))
        activities.push_back(std::make_shared<InstagramStoriesActivity>("Instagram Stories", artwork));
    auto sheet = std::make_shared<ui::ActivityViewController>(std::move(items), std::move(activities));
    sheet->excludedActivityTypes = excludedActivityTypes.value_or(std::vector<std::string>{});
    // A sheet shown as a popover needs a view to be anchored to.
    sheet->popoverPresentationController().sourceView = presenting.view();
    if (completion) sheet->completionWithItemsHandler = std::move(completion);
    return sheet;
}

} // namespace drovo
