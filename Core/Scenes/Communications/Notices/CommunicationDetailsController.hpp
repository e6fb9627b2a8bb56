#pragma once
// One communication in full: the author badge, title, day, the "by" line and
// the body read from HTML. Read only; it sends nothing.
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Label;
class TextView;
} // namespace ui

namespace drovo {

struct Communication;

class CORE_EXPORT CommunicationDetailsController : public BaseXIBController, public AdsBannerViewDelegate {
public:
    explicit CommunicationDetailsController(const Communication& communication);
    ~CommunicationDetailsController() override;

    std::optional<std::string> screenName() const override { return "communication_league_detail"; }
    void loadView() override;
    void viewDidLoad() override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    const Communication& communication() const { return *communication_; }

    std::weak_ptr<ui::Label> authorLabel;
    std::weak_ptr<ui::View> authorContainer;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::Label> authorNameLabel;
    std::weak_ptr<ui::TextView> textView;

private:
    std::unique_ptr<const Communication> communication_;
};

} // namespace drovo
