/*
 * Builds the preview screen of one local file. The constructor works from the path alone, while
 * loadView reads the file and chooses one of three bodies under the same bar. Bytes that decode as
 * a picture win whatever the extension says, then comes plain text by type identifier, and the
 * card takes the rest. Each of these paths ends by handing the finished root to setView. The type
 * identifier and the name are public and read in loadView, so a change made before the view loads
 * shows on screen.
 */
#include "Platform/UI/DocumentPreviewController.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"

namespace ui {

// The body reads the member, since the parameter has already been moved from. The disk is not
// touched: "/tmp/Report.PDF" gives "com.adobe.pdf" and "Report.PDF" whether or not the file
// exists.
DocumentPreviewController::DocumentPreviewController(std::filesystem::path fileURL) : fileURL_(std::move(fileURL)) {
    typeIdentifier = knownTypeIdentifier(fileURL_).value_or("public.content");
    name = fileURL_.filename().string();
}

// Looks up the last suffix only, in lower case: "scan.JPG" goes through ".JPG", "JPG" and "jpg" to
// "public.jpeg".
std::optional<std::string> DocumentPreviewController::knownTypeIdentifier(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {"pdf", "com.adobe.pdf"},
        {"doc", "com.microsoft.word.doc"},
        {"docx", "org.openxmlformats.wordprocessingml.document"},
        {"xls", "com.microsoft.excel.xls"},
        {"xlsx", "org.openxmlformats.spreadsheetml.sheet"},
        {"jpg", "public.jpeg"},
        {"jpeg", "public.jpeg"},
        {"png", "public.png"},
        {"txt", "public.plain-text"},
    };
    std::string extension = file.extension().string();
    // The extension comes with its dot, so it is empty for "README" and "." for "file."; both
    // leave here, before the dot is erased.
    if (extension.size() < 2) return std::nullopt;
    extension.erase(0, 1);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto found = types.find(extension);
    if (found == types.end()) return std::nullopt;
    return found->second;
}

// The keys repeat the identifiers of knownTypeIdentifier, so a type added there needs an entry
// here too; otherwise it reads "Documento", as "public.content" does.
std::string DocumentPreviewController::kindText(const std::string& typeIdentifier) {
    static const std::map<std::string, std::string> kinds = {
        {"com.adobe.pdf", "Documento PDF"},
        {"com.microsoft.word.doc", "Documento Word"},
        {"org.openxmlformats.wordprocessingml.document", "Documento Word"},
        {"com.microsoft.excel.xls", "Foglio Excel"},
        {"org.openxmlformats.spreadsheetml.sheet", "Foglio Excel"},
        {"public.jpeg", "Immagine JPEG"},
        {"public.png", "Immagine PNG"},
        {"public.plain-text", "Testo"},
    };
    auto found = kinds.find(typeIdentifier);
    return found == kinds.end() ? "Documento" : found->second;
}

// Rounds up, so a file is never shown smaller than it is: 1023 stays "1023 byte", while 1025 gives
// (1025 + 1023) / 1024 = 2, "2 KB".
std::string DocumentPreviewController::sizeText(std::uintmax_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " byte";
    if (bytes < 1024 * 1024) return std::to_string((bytes + 1023) / 1024) + " KB";
    // Counts tenths of a megabyte in whole numbers, rounding up: 1572864 bytes give 15, "1,5 MB",
    // and one byte more gives 16, "1,6 MB". The comma is written by hand, so the text does not
    // depend on the locale.
    const auto tenths = (bytes * 10 + 1024 * 1024 - 1) / (1024 * 1024);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " MB";
}

namespace {

// A file's bytes; none when it cannot be read.
std::optional<std::string> previewBytes(const std::filesystem::path& file) {
    // Binary mode keeps line ends untranslated, so the picture check and the byte count see the
    // file as stored.
    std::ifstream in(file, std::ios::binary);
    // An empty file is not a failure: it opens and comes back as an empty string, which loadView
    // treats as readable.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The child joins the parent first, so the constraints tie views of one hierarchy. Trailing and
// bottom take the negative inset because offsets are added to the parent's edge: in a parent 300
// wide, an inset of 16 spans 16 to 284.
void pinToEdges(View& parent, const ViewPtr& child, double inset = 0) {
    parent.addSubview(child);
    LayoutConstraint::activate({
        child->topAnchor().constraintEqualTo(parent.topAnchor(), inset),
        child->leadingAnchor().constraintEqualTo(parent.leadingAnchor(), inset),
        child->trailingAnchor().constraintEqualTo(parent.trailingAnchor(), -inset),
        child->bottomAnchor().constraintEqualTo(parent.bottomAnchor(), -inset),
    });
}

} // namespace

void DocumentPreviewController::loadView() {
    auto root = std::make_shared<View>();
    root->accessibilityIdentifier = "DocumentPreview.screen";
    root->setBackgroundColor(Color::white());
    const Color ink(0.11, 0.11, 0.12), tint(0, 0.40, 0.85), line(0.85, 0.85, 0.87);

    // The bar: "Fine" at the leading end, the file's name in the middle.
    auto bar = std::make_shared<View>();
    bar->accessibilityIdentifier = "DocumentPreview.bar";
    bar->setBackgroundColor(Color(0.97, 0.97, 0.98));
    auto done = std::make_shared<Button>();
    done->accessibilityIdentifier = "DocumentPreview.done";
    done->setTitle("Fine");
    done->setTitleColor(tint);
    // The button sits in the view tree this controller holds, so a strong capture would keep both
    // alive in a cycle. The controller must be owned by a shared_ptr for the weak pointer to lock;
    // when it does not lock, the tap does nothing.
    std::weak_ptr<ViewController> weak = weak_from_this();
    done->addAction(touchUpInside, [weak](Control&) {
        if (auto screen = weak.lock()) screen->dismiss(true);
    });
    auto title = std::make_shared<Label>();
    title->accessibilityIdentifier = "DocumentPreview.title";
    title->setText(name);
    title->textColor = ink;
    title->textAlignment = TextAlignment::center;
    title->font = Font::boldSystem(17);
    auto separator = std::make_shared<View>();
    separator->setBackgroundColor(line);
    bar->addSubview(done);
    bar->addSubview(title);
    bar->addSubview(separator);
    root->addSubview(bar);
    auto body = std::make_shared<View>();
    body->accessibilityIdentifier = "DocumentPreview.body";
    root->addSubview(body);
    // The bar runs from the very top to 44 below the safe area, so its colour also fills the
    // inset: with an inset of 47 it is 91 high and the button takes 47 to 91. The title is centred
    // on the button, not on the bar, to stay out of the inset.
    LayoutConstraint::activate({
        bar->topAnchor().constraintEqualTo(root->topAnchor()),
        bar->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        bar->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        bar->bottomAnchor().constraintEqualTo(root->safeAreaTopAnchor(), 44),
        done->leadingAnchor().constraintEqualTo(bar->leadingAnchor(), 16),
        done->bottomAnchor().constraintEqualTo(bar->bottomAnchor()),
        done->heightAnchor().constraintEqualToConstant(44),
        title->centerXAnchor().constraintEqualTo(bar->centerXAnchor()),
        title->centerYAnchor().constraintEqualTo(done->centerYAnchor()),
        title->leadingAnchor().constraint(done->trailingAnchor(), 8, LayoutRelation::greaterThanOrEqual),
        separator->leadingAnchor().constraintEqualTo(bar->leadingAnchor()),
        separator->trailingAnchor().constraintEqualTo(bar->trailingAnchor()),
        separator->bottomAnchor().constraintEqualTo(bar->bottomAnchor()),
        separator->heightAnchor().constraintEqualToConstant(1),
        body->topAnchor().constraintEqualTo(bar->bottomAnchor()),
        body->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        body->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        body->bottomAnchor().constraintEqualTo(root->safeAreaBottomAnchor()),
    });

    // With an error_code, file_size reports failure without throwing, and its result is then
    // meaningless; the details text below checks the error before using it.
    std::error_code error;
    const auto size = std::filesystem::file_size(fileURL_, error);
    const auto bytes = previewBytes(fileURL_);
    if (bytes) {
        const fnd::Data data(bytes->begin(), bytes->end());
        if (ImageCodec::sniff(data)) {
            // Bytes that look like a picture but do not decode fall through, so a broken PNG ends
            // as a card.
            if (auto picture = ImageCodec::image(data); picture.isSuccess()) {
                auto shown = std::make_shared<ImageView>(picture.value());
                shown->accessibilityIdentifier = "DocumentPreview.image";
                shown->contentMode = ContentMode::scaleAspectFit;
                pinToEdges(*body, shown, 16);
                setView(root);
                return;
            }
        }
        // Goes by the identifier, not the content. An empty text file still gets a text view,
        // since its bytes were read; an unreadable one goes on to the card.
        if (typeIdentifier == "public.plain-text") {
            auto text = std::make_shared<TextView>();
            text->accessibilityIdentifier = "DocumentPreview.text";
            text->isEditable = false;
            text->textColor = ink;
            text->setText(*bytes);
            pinToEdges(*body, text, 16);
            setView(root);
            return;
        }
    }
    // No page engine here: the file as a card, its icon, name, kind and size.
    auto card = std::make_shared<StackView>();
    card->accessibilityIdentifier = "DocumentPreview.card";
    card->axis = StackView::Axis::vertical;
    card->alignment = StackView::Alignment::center;
    card->spacing = 8;
    auto icon = std::make_shared<ImageView>(Image::systemNamed("doc.text"));
    // The icon may hold no image, hence the test; tinting returns a new image, which has to be
    // stored back.
    if (icon->image) icon->image = icon->image->withTintColor(Color(0.45, 0.47, 0.52));
    icon->contentMode = ContentMode::scaleAspectFit;
    auto fileName = std::make_shared<Label>();
    fileName->accessibilityIdentifier = "DocumentPreview.name";
    fileName->setText(name);
    fileName->textColor = ink;
    fileName->font = Font::boldSystem(17);
    fileName->numberOfLines = 0;
    fileName->textAlignment = TextAlignment::center;
    auto details = std::make_shared<Label>();
    details->accessibilityIdentifier = "DocumentPreview.details";
    // Whether the bytes could be read decides the text. The size on disk is preferred, with the
    // count of bytes read as fallback when file_size failed: "Documento PDF · 2 KB".
    details->setText(bytes ? kindText(typeIdentifier) + " · " + sizeText(error ? bytes->size() : size)
                           : "Impossibile aprire il file");
    details->textColor = Color(0.35, 0.36, 0.40);
    details->numberOfLines = 0;
    details->textAlignment = TextAlignment::center;
    card->addArrangedSubview(icon);
    card->addArrangedSubview(fileName);
    card->addArrangedSubview(details);
    body->addSubview(card);
    // Centring together with a leading margin of at least 24 also keeps 24 free at the trailing
    // side, so a long name wraps instead of reaching the edges.
    LayoutConstraint::activate({
        icon->widthAnchor().constraintEqualToConstant(96),
        icon->heightAnchor().constraintEqualToConstant(96),
        card->centerXAnchor().constraintEqualTo(body->centerXAnchor()),
        card->centerYAnchor().constraintEqualTo(body->centerYAnchor()),
        card->leadingAnchor().constraint(body->leadingAnchor(), 24, LayoutRelation::greaterThanOrEqual),
    });
    setView(root);
}

} // namespace ui
