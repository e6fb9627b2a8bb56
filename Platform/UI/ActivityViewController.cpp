#include "Platform/UI/ActivityViewController.hpp"

#include <algorithm>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/SystemTexts.hpp"

namespace ui {

namespace {

constexpr const char* pngType = "public.png";

// The texts of the items: strings as they are, links as their addresses.
std::vector<std::string> activityTexts(const std::vector<ActivityItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
        if (auto text = std::get_if<std::string>(&item)) out.push_back(*text);
        else if (auto url = std::get_if<fnd::URL>(&item)) out.push_back(url->absoluteString());
    }
    return out;
}

std::string activityJoined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts) out += (out.empty() ? "" : "\n") + text;
    return out;
}

// The first image item's pixels as PNG bytes; none without one.
std::optional<fnd::Data> activityImagePNG(const std::vector<ActivityItem>& items) {
    for (const auto& item : items)
        if (auto image = std::get_if<ImagePtr>(&item); image && *image && (*image)->bitmap())
            if (auto png = ImageCodec::encodePNG(*(*image)->bitmap()); png.isSuccess()) return png.value();
    return std::nullopt;
}

// A name not taken yet in the folder: "Condiviso.txt", "Condiviso 2.txt", ...
std::filesystem::path activityFreeName(const std::filesystem::path& folder, const std::string& extension,
                                       const std::string& stem = "Condiviso") {
    for (int n = 1;; ++n) {
        // Appended piece by piece: g++ 12 takes `" " + std::string` for an overlapping copy (-Wrestrict).
        std::string name = stem;
        if (n > 1) {
            name += ' ';
            name += std::to_string(n);
        }
        name += extension;
        auto path = folder / name;
        if (!fnd::FileManager::defaultManager().fileExists(path)) return path;
    }
}

// The first item that is a file on this device (a file link to a regular
// file): it is shared as that file, by its name, not as its address.
std::optional<std::filesystem::path> activityFile(const std::vector<ActivityItem>& items) {
    for (const auto& item : items)
        if (auto url = std::get_if<fnd::URL>(&item); url && url->isFileURL()) {
            std::error_code error;
            const std::filesystem::path path = url->path();
            if (std::filesystem::is_regular_file(path, error)) return path;
        }
    return std::nullopt;
}

constexpr double shareSheetMargin = 16;
constexpr double sharePreviewHeight = 64;
constexpr double shareRowHeight = 52;
constexpr double sharePopoverWidth = 375;

// The sheet: the first item, one row an activity beneath it, cancel last.
// As a popover (a tablet) it is the card itself, rows from its top, and a
// tap beside it closes it, so cancel shows no row. Over a phone's screen it
// leaves the screen in view, dimmed, and stands as a card at the bottom; a
// tap above the card closes it.
class ShareSheetView : public View, public GestureRecognizerDelegate {
public:
    explicit ShareSheetView(std::shared_ptr<View> card) : card_(std::move(card)) { addSubview(card_); }
    std::string className() const override { return "ShareSheet"; }
    bool inPopover = false;
    // Its tap recogniser hears only touches outside the card: those close the sheet.
    bool gestureRecognizerShouldReceiveTouch(GestureRecognizer&, Point p) override {
        for (const auto& sub : subviews())
            if (!sub->isHidden() && sub->frame().contains(p)) return false;
        return true;
    }
    // The height of what the card holds, from its top margin to its last row's foot.
    double contentHeight() const {
        double height = shareSheetMargin;
        for (const auto& sub : subviews()) {
            if (sub == card_ || sub->isHidden()) continue;
            const bool preview = sub->accessibilityIdentifier == "ActivityView.preview";
            height += (preview ? sharePreviewHeight + shareSheetMargin : shareRowHeight + 1);
        }
        return height - 1 + shareSheetMargin;
    }
    void layoutSubviews() override {
        const Rect b = bounds();
        const EdgeInsets safe = inPopover ? EdgeInsets{} : safeAreaInsets();
        const double height = contentHeight();
        const double top = inPopover ? b.minY() : b.maxY() - safe.bottom - height;
        card_->setHidden(inPopover);
        card_->setFrame({b.minX(), top, b.width(), b.maxY() - top});
        double y = top + shareSheetMargin;
        for (const auto& sub : subviews()) {
            if (sub == card_ || sub->isHidden()) continue;
            const bool preview = sub->accessibilityIdentifier == "ActivityView.preview";
            const double shareRowHeightHere = preview ? sharePreviewHeight : shareRowHeight;
            sub->setFrame({b.minX() + shareSheetMargin, y, b.width() - 2 * shareSheetMargin, shareRowHeightHere});
            y += shareRowHeightHere + (preview ? shareSheetMargin : 1);
        }
    }

private:
    std::shared_ptr<View> card_;
};

std::shared_ptr<Button> activityRow(const std::string& identifier, const std::string& title, Color colour) {
    auto row = std::make_shared<Button>(ButtonType::custom);
    row->accessibilityIdentifier = identifier;
    row->setTitle(title);
    row->setTitleColor(colour);
    row->setBackgroundColor(Color::systemBackground());
    row->contentHorizontalAlignment = ContentHorizontalAlignment::left;
    row->contentEdgeInsets = {0, 16, 0, 16};
    row->layer().cornerRadius = 10;
    return row;
}

} // namespace

void Activity::activityDidFinish(bool completed) {
    if (auto f = std::move(finished_)) f(completed);
}

ActivityViewController::ActivityViewController(std::vector<ActivityItem> items, std::vector<std::shared_ptr<Activity>> activities)
    : items_(std::move(items)), activities_(std::move(activities)) {
    // A popover at its source on a tablet, a card over the screen on a phone.
    modalPresentationStyle = ModalPresentationStyle::popover;
}

void ActivityViewController::complete(std::optional<std::string> activityType, bool completed) {
    finish(std::move(activityType), completed, std::nullopt);
}

void ActivityViewController::finish(std::optional<std::string> activityType, bool completed,
                                    const std::optional<fnd::Error>& error) {
    auto self = shared_from_this();
    finished_ = true;
    dismiss(false);
    if (auto h = completionWithItemsHandler) h(std::move(activityType), completed, {}, error);
}

void ActivityViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    closedBeside_ = isBeingDismissed() && !finished_;
}

void ActivityViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (!closedBeside_ || finished_) return;
    closedBeside_ = false;
    finished_ = true;
    auto self = shared_from_this();
    if (auto h = completionWithItemsHandler) h(std::nullopt, false, {}, std::nullopt);
}

std::vector<std::shared_ptr<Activity>> ActivityViewController::offeredActivities() const {
    std::vector<std::shared_ptr<Activity>> offered;
    for (const auto& a : activities_) {
        auto type = a->activityType();
        bool excluded =
            std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), type) != excludedActivityTypes.end();
        if (!excluded && a->canPerform(items_)) offered.push_back(a);
    }
    return offered;
}

std::vector<std::string> ActivityViewController::offeredSystemActivities() const {
    std::vector<std::string> out;
    const bool hasText = !activityTexts(items_).empty();
    const bool hasImage = std::any_of(items_.begin(), items_.end(), [](const ActivityItem& item) {
        auto image = std::get_if<ImagePtr>(&item);
        return image && *image && (*image)->bitmap();
    });
    if (!hasText && !hasImage) return out;
    for (const char* type : {copyToPasteboard, saveToFiles})
        if (std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), type) == excludedActivityTypes.end())
            out.push_back(type);
    return out;
}

std::filesystem::path ActivityViewController::filesFolder() { return fnd::FileManager::defaultManager().dataFolder() / "Files"; }

bool ActivityViewController::performSystemActivity(const std::string& activityType) {
    const auto offered = offeredSystemActivities();
    if (std::find(offered.begin(), offered.end(), activityType) == offered.end()) return false;
    const auto texts = activityTexts(items_);
    const auto png = activityImagePNG(items_);
    if (activityType == copyToPasteboard) {
        // Each text and the image as an item of its own, as the platform copies them.
        std::vector<PasteboardItem> copied;
        for (const auto& text : texts) copied.push_back({{Pasteboard::plainTextType, text}});
        if (png) copied.push_back({{pngType, *png}});
        Pasteboard::general().setItems(std::move(copied));
        complete(activityType, true);
        return true;
    }
    // Save: the image as a PNG, else a shared file as itself under its own
    // name, else the texts as one text file.
    auto& files = fnd::FileManager::defaultManager();
    const auto folder = filesFolder();
    auto result = files.createDirectory(folder);
    const auto file = activityFile(items_);
    if (result.isSuccess()) {
        if (png) result = files.writeAtomically(activityFreeName(folder, ".png"), *png);
        else if (file) {
            auto content = files.contents(*file);
            result = content.isFailure()
                         ? fnd::VoidResult::failure(content.error())
                         : files.writeAtomically(activityFreeName(folder, file->extension().string(), file->stem().string()),
                                                 content.value());
        } else result = files.writeAtomically(activityFreeName(folder, ".txt"), std::string_view(activityJoined(texts) + "\n"));
    }
    if (result.isFailure()) finish(activityType, false, result.error());
    else complete(activityType, true);
    return true;
}

bool ActivityViewController::performActivity(const std::string& activityType) {
    for (auto& a : offeredActivities()) {
        if (a->activityType() != activityType) continue;
        std::weak_ptr<ViewController> weak = weak_from_this();
        a->finished_ = [weak, activityType](bool completed) {
            if (auto self = std::static_pointer_cast<ActivityViewController>(weak.lock()))
                self->complete(activityType, completed);
        };
        a->prepare(items_);
        a->perform();
        return true;
    }
    return false;
}

void ActivityViewController::loadView() {
    const Color sheetColour = Color::hex(0xF2F2F7);
    auto card = std::make_shared<View>();
    card->accessibilityIdentifier = "ActivityView.card";
    card->setBackgroundColor(sheetColour);
    card->layer().cornerRadius = 12;
    auto sheet = std::make_shared<ShareSheetView>(card);
    sheet->accessibilityIdentifier = "ActivityView";
    auto presenter = presentingViewController();
    sheet->inPopover =
        presenter && adaptedPresentationStyle(*this, presenter->traitCollection()) == ModalPresentationStyle::popover;
    // What is shared: the image, else the text.
    auto preview = std::make_shared<View>();
    preview->accessibilityIdentifier = "ActivityView.preview";
    preview->setBackgroundColor(Color::systemBackground());
    preview->layer().cornerRadius = 10;
    preview->setClipsToBounds(true);
    double textLeft = 12;
    for (const auto& item : items_)
        if (auto image = std::get_if<ImagePtr>(&item); image && *image) {
            auto thumbnail = std::make_shared<ImageView>(*image);
            thumbnail->setFrame({8, 8, 48, 48});
            thumbnail->contentMode = ContentMode::scaleAspectFill;
            thumbnail->setClipsToBounds(true);
            preview->addSubview(thumbnail);
            textLeft = 64;
            break;
        }
    // The text 12 from the preview's right edge whatever width the sheet gives the
    // preview: its margins are taken from a preview of the text's own width.
    preview->setFrame({0, 0, textLeft + 260 + 12, 64});
    auto text = std::make_shared<Label>();
    text->setFrame({textLeft, 8, 260, 48});
    text->autoresizingMask = flexibleWidth;
    const auto texts = activityTexts(items_);
    const auto file = activityFile(items_);
    text->setText(file && textLeft < 64 ? file->filename().string() : texts.empty() ? std::string("Immagine") : texts.front());
    text->numberOfLines = 2;
    text->font = Font::system(15);
    preview->addSubview(text);
    sheet->addSubview(preview);

    std::weak_ptr<ActivityViewController> weak = std::static_pointer_cast<ActivityViewController>(shared_from_this());
    for (const auto& type : offeredSystemActivities()) {
        auto row = activityRow(type == copyToPasteboard ? "ActivityView.copy" : "ActivityView.saveToFiles",
                               type == copyToPasteboard ? "Copia" : "Salva su File", Color::label());
        row->addAction(touchUpInside, [weak, type](Control&) {
            if (auto self = weak.lock()) self->performSystemActivity(type);
        });
        sheet->addSubview(row);
    }
    for (const auto& activity : offeredActivities()) {
        const auto type = activity->activityType();
        auto row = activityRow("ActivityView." + type, activity->activityTitle().value_or(type), Color::label());
        if (auto image = activity->activityImage()) row->setImage(image);
        row->addAction(touchUpInside, [weak, type](Control&) {
            if (auto self = weak.lock()) self->performActivity(type);
        });
        sheet->addSubview(row);
    }
    auto cancel = activityRow("ActivityView.cancel", systemText::cancel, Color::systemBlue());
    cancel->contentHorizontalAlignment = ContentHorizontalAlignment::center;
    cancel->addAction(touchUpInside, [weak](Control&) {
        if (auto self = weak.lock()) self->complete(std::nullopt, false);
    });
    sheet->addSubview(cancel);
    auto outside = std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        if (auto self = weak.lock()) self->complete(std::nullopt, false);
    });
    outside->delegate = std::shared_ptr<GestureRecognizerDelegate>(sheet, sheet.get());
    sheet->addGestureRecognizer(outside);
    if (sheet->inPopover) {
        // Its own shadow parts it from the screen; a tap beside it cancels.
        sheet->setBackgroundColor(sheetColour);
        sheet->layer().cornerRadius = 12;
        sheet->layer().shadowColor = Color::black();
        sheet->layer().shadowOpacity = 0.2;
        sheet->layer().shadowRadius = 12;
        sheet->layer().shadowOffset = {0, 4};
        cancel->setHidden(true);
        setPreferredContentSize(*this, {sharePopoverWidth, sheet->contentHeight()});
    } else {
        // What is shared stays in view behind it, only dimmed.
        sheet->setBackgroundColor(Color::grey(0, 0.2));
    }
    setView(sheet);
}

} // namespace ui
