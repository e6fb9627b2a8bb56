#pragma once
// The share-sheet activity that hands a shared image to the stories
// application as a sticker: one pasteboard item (the PNG, two background
// colours, the product's web address) that expires after 300 seconds, then
// the stories application's sharing address is opened. Offered only when
// that application can be opened and an item is an image.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/ActivityViewController.hpp"

namespace drovo {

class CORE_EXPORT InstagramStoriesActivity : public ui::Activity {
public:
    static constexpr const char* urlScheme = "instagram-stories://share";
    static constexpr double pasteboardLifetime = 300;
    static constexpr const char* stickerImageKey = "com.instagram.sharedSticker.stickerImage";
    static constexpr const char* backgroundTopColorKey = "com.instagram.sharedSticker.backgroundTopColor";
    static constexpr const char* backgroundBottomColorKey = "com.instagram.sharedSticker.backgroundBottomColor";
    static constexpr const char* contentURLKey = "com.instagram.sharedSticker.contentURL";
    // Configuration-file keys of the two settings, with their values when absent.
    static constexpr const char* contentURLSetting = "STORY_CONTENT_URL";
    static constexpr const char* activityTypeSetting = "STORY_ACTIVITY_TYPE";
    static constexpr const char* defaultContentURL = "https://www.drovo.it";

    InstagramStoriesActivity(std::string title, ui::ImagePtr image);

    // The product's public web address.
    static std::string storyContentURL();
    // The setting, else the application's identifier followed by ".instagramStory".
    static std::string storyActivityType();
    // "#3e72cc" and "#122b58".
    static std::string topColorText();
    static std::string bottomColorText();

    std::string activityType() const override;
    std::optional<std::string> activityTitle() const override { return title_; }
    ui::ImagePtr activityImage() const override { return image_; }
    ui::ActivityCategory activityCategory() const override { return ui::ActivityCategory::share; }
    bool canPerform(const std::vector<ui::ActivityItem>& items) const override;
    void prepare(const std::vector<ui::ActivityItem>& items) override { activityItems_ = items; }
    // An image without a PNG form writes and opens nothing and finishes unsuccessfully.
    void perform() override;

    const std::vector<ui::ActivityItem>& activityItems() const { return activityItems_; }

private:
    std::string title_;
    ui::ImagePtr image_;
    std::vector<ui::ActivityItem> activityItems_;
};

// The share sheet of the items, offering the stories activity when the
// "instagramStory" image exists; its popover points at the presenting
// screen's view. Not presented: the caller presents it.
CORE_EXPORT std::shared_ptr<ui::ActivityViewController> makeShareActivityController(
    ui::ViewController& presenting, std::vector<ui::ActivityItem> items,
    std::optional<std::vector<std::string>> excludedActivityTypes = std::nullopt,
    ui::ActivityViewController::CompletionHandler completion = nullptr);

} // namespace drovo
