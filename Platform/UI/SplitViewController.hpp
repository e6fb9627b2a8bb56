#pragma once
// A container of a primary and a secondary screen, side by side or the
// primary alone; `showDetail` puts a screen in the secondary column.
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/ViewController.hpp"
#include "UIExport.hpp"

namespace ui {

class UI_EXPORT SplitViewController : public ViewController {
public:
    enum class DisplayMode { automatic, secondaryOnly, oneBesideSecondary, oneOverSecondary };

    SplitViewController();
    ~SplitViewController() override;
    std::string className() const override { return "UISplitViewController"; }

    // The primary first; at most two are kept.
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return controllers_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers);
    // The secondary column's screen.
    void showDetail(const std::shared_ptr<ViewController>& controller);

    DisplayMode preferredDisplayMode = DisplayMode::automatic;
    // The primary column's width beside the secondary.
    double primaryColumnWidth = 320;

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    void install();
    std::vector<std::shared_ptr<ViewController>> controllers_;
};

} // namespace ui
