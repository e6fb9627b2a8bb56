/*
 * Shows the localised acknowledgment with a link over the words that name the terms. A tap goes
 * from the text view to its delegate and back to this view, which reads the address from the
 * configuration, has the page factory build a page and presents it from the reference controller.
 * The default factory is shared by all views behind a mutex, and each view takes its copy when it
 * is made.
 */
#include "Core/View/Components/Forms/TermsView.hpp"

#include <mutex>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {
// The words that name the terms, in UTF-16 units of the localised text.
constexpr std::size_t termsLinkOffset = 75;
// Offset and length are tied to the wording: 75 + 11 means the text needs at least 86 units, and a
// reworded text needs new numbers.
constexpr std::size_t termsLinkLength = 11;

std::mutex& termsFactoryMutex() {
    static std::mutex mutex;
    return mutex;
}
// Use only with the mutex held.
TermsView::PageFactory& termsDefaultFactory() {
    static TermsView::PageFactory factory;
    return factory;
}
} // namespace

// The text view's delegate: lives as long as the view, which it calls back.
class TermsView::Link : public ui::TextViewDelegate {
public:
    explicit Link(TermsView& owner) : owner_(owner) {}
    bool shouldInteractWithURL(ui::TextView&, const std::string& url) override { return owner_.shouldInteractWithURL(url); }

private:
    TermsView& owner_;
};

TermsView::TermsView(ui::Rect frame) : ui::View(frame) { setUp(); }
TermsView::TermsView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { setUp(); }
TermsView::~TermsView() = default;

void TermsView::setDefaultPageFactory(PageFactory factory) {
    std::lock_guard lock(termsFactoryMutex());
    termsDefaultFactory() = std::move(factory);
}

// Returns a copy, so the factory is called later without the lock.
TermsView::PageFactory TermsView::defaultPageFactory() {
    std::lock_guard lock(termsFactoryMutex());
    return termsDefaultFactory();
}

void TermsView::setUp() {
    font = latoFont(LatoFace::semiBold, 16);
    linkColor = assetColor("azul");
    // Copied once: a default set afterwards reaches only views made after it.
    pageFactory = defaultPageFactory();
    link_ = std::make_shared<Link>(*this);
    loadXIBContent(*this);
    auto text = textView.lock();
    if (!text) return;
    ui::TextAttributes base;
    base.font = font;
    base.foregroundColor = textColor;
    ui::AttributedString terms(localizedString("terms_acknowledgment"), base);
    // A text too short for the link shows without it.
    if (fnd::utf16Length(terms.string) >= termsLinkOffset + termsLinkLength) {
        // The string is UTF-8, so the unit offsets must become byte offsets. One "é" before the
        // link, one unit but two bytes, moves the start from 75 to 76.
        auto start = fnd::utf8Offset(terms.string, termsLinkOffset);
        auto end = fnd::utf8Offset(terms.string, termsLinkOffset + termsLinkLength);
        if (start && end)
            terms.setAttributes(*start, *end - *start, [](ui::TextAttributes& a) { a.link = std::string(termsLink); });
    }
    text->setAttributedText(terms);
    ui::TextAttributes linkAttributes;
    linkAttributes.foregroundColor = linkColor;
    text->linkTextAttributes = linkAttributes;
    text->lineFragmentPadding = 0;
    text->textContainerInset = {};
    // The view's own member keeps the delegate alive.
    text->textDelegate = link_;
}

// The link in the text is only a marker to compare with; the real address comes from the
// configuration. False keeps the text view from opening the URL itself.
bool TermsView::shouldInteractWithURL(const std::string& url) {
    if (url == termsLink) openTerms();
    return false;
}

// Needs an address that parses, a live presenter, a factory and a page from it; if one is lacking,
// the tap does nothing.
void TermsView::openTerms() {
    auto address = ConfigurationValues::shared().value(ConfigurationKey::terms).value_or("");
    if (address.empty()) return;
    auto url = fnd::URL::fromString(address);
    if (!url) return;
    // Held weakly, so the controller may be gone by the time of the tap.
    auto presenter = referenceController.lock();
    if (!presenter || !pageFactory) return;
    auto page = pageFactory(*url);
    if (!page) return;
    presenter->present(std::make_shared<ModalNavigationController>(page), true);
}

void TermsView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<TermsView>("TermsView", [](TermsView& owner) {
        auto text = std::make_shared<ui::TextView>(ui::fromNib, ui::Rect{0, 0, 320, 60});
        text->accessibilityIdentifier = "TermsView.text";
        text->isEditable = false;
        text->isScrollEnabled = false;
        text->setBackgroundColor(ui::Color::clear());
        // The outlet is weak, so the returned pointer is what carries ownership on.
        owner.textView = text;
        return text;
    });
}

} // namespace drovo
