#pragma once
// The full-screen controller a stand-in shows where a vendor would show its
// own screen (an interstitial ad, an ad's landing screen, a consent form):
// a title and a close button ("placeholder.close") that a test taps as the
// person would. Closing runs the owner's handler once; the owner dismisses.
#include <functional>
#include <string>

#include "Platform/UI/ViewController.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT PlaceholderScreenController : public ui::ViewController {
public:
    static constexpr const char* closeButtonIdentifier = "placeholder.close";

    PlaceholderScreenController(std::string kind, std::string title);

    std::string className() const override { return kind_; }
    void loadView() override;

    const std::string& screenTitle() const { return title_; }
    // Called once, on the first close.
    std::function<void()> onClose;
    void close();

private:
    std::string kind_;
    std::string title_;
    bool closed_ = false;
};

} // namespace services
