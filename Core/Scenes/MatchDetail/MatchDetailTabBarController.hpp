#pragma once
// The tab bar of one match-detail scene: the pitch, the list and, by the
// match, Live Serie A or the selfie camera. Its bar (MatchDetailTabBar) shows
// icons only over a rounded selection; the builders give each tab its item
// and set the tabs without animation. The tab set never changes afterwards.
#include <memory>
#include <string>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailTabBar : public ui::TabBar {
public:
    // Background "background", opaque, titles clear in every layout; the
    // selection is a 64 × 32 shape of (232, 238, 250) with radius 16.
    // The tab bar controller places the bar along its view's bottom.
    explicit MatchDetailTabBar(ui::Rect frame = {});
};

class CORE_EXPORT MatchDetailTabBarController : public ui::TabBarController {
public:
    static constexpr const char* typeName = "MatchDetailTabBarController";
    static constexpr const char* fieldIcon = "match_detail_field_tabbar_icon";
    static constexpr const char* listIcon = "match_detail_list_tabbar_icon";
    static constexpr const char* liveSerieAIcon = "match_detail_liveSerieA_tabbar_icon";
    static constexpr const char* selfieIcon = "match_detail_selfie_tabbar_icon";

    MatchDetailTabBarController();
    ~MatchDetailTabBarController() override;
    std::string className() const override { return typeName; }

    static std::shared_ptr<MatchDetailTabBarController> make(std::shared_ptr<ui::ViewController> fieldController,
                                                             std::shared_ptr<ui::ViewController> listController);
    static std::shared_ptr<MatchDetailTabBarController> make(std::shared_ptr<ui::ViewController> fieldController,
                                                             std::shared_ptr<ui::ViewController> listController,
                                                             std::shared_ptr<ui::ViewController> thirdController,
                                                             const std::string& iconName);
    static std::shared_ptr<MatchDetailTabBarController> makeLive(std::shared_ptr<ui::ViewController> fieldController,
                                                                 std::shared_ptr<ui::ViewController> listController,
                                                                 std::shared_ptr<ui::ViewController> liveController);
    static std::shared_ptr<MatchDetailTabBarController> makeSelfie(std::shared_ptr<ui::ViewController> fieldController,
                                                                   std::shared_ptr<ui::ViewController> listController,
                                                                   std::shared_ptr<ui::ViewController> selfieController);

    void viewDidLoad() override;
    unsigned supportedInterfaceOrientations() const override;
    // Under the ad server's full-screen ad, the first tab's (portrait without
    // tabs); otherwise the selected tab's.
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

    const std::shared_ptr<MatchDetailTabBar> customTabBar;
    // The match the scene was opened for (set by the container).
    MatchDetailMatchIdentifier matchIdentifier{};
    bool isLive = false;
};

} // namespace drovo
