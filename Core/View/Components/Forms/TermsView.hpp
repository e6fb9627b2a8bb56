#pragma once
// The localised acknowledgment of the terms with one link, "terms://", over
// the words that name the terms. A tap on it opens the configured terms page
// in a modal navigation stack over `referenceController`; nothing opens
// without a usable terms address, without a presenter or without a page
// factory. The text view never opens links itself.
#include <functional>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/View.hpp"

namespace fnd {
class URL;
}
namespace ui {
class TextView;
class ViewController;
} // namespace ui

namespace drovo {

class CORE_EXPORT TermsView : public ui::View {
public:
    static constexpr const char* termsLink = "terms://";
    // The in-app web page showing an address (wired by the application).
    using PageFactory = std::function<std::shared_ptr<ui::ViewController>(const fnd::URL&)>;

    explicit TermsView(ui::Rect frame = {});
    explicit TermsView(ui::FromNib nib, ui::Rect frame = {});
    ~TermsView() override;

    std::weak_ptr<ui::TextView> textView;
    std::weak_ptr<ui::ViewController> referenceController;
    // Read once, when the view is made.
    ui::Font font;
    ui::Color textColor = ui::Color::black();
    ui::Color linkColor;

    // What a new view opens its page with; none until the application sets it.
    static void setDefaultPageFactory(PageFactory factory);
    static PageFactory defaultPageFactory();
    // This view's, taken from the default when it is made.
    PageFactory pageFactory;

    // The link handler: opens the terms page for "terms://"; always false.
    bool shouldInteractWithURL(const std::string& url);

    // Its layout file, under "TermsView".
    static void registerLayout();

private:
    class Link;
    void setUp();
    void openTerms();
    std::shared_ptr<Link> link_;
};

} // namespace drovo
