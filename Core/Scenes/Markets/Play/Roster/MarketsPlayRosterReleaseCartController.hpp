/*
 * Specialises the shared roster cart screen for releasing players. It adds a collection view of
 * preset chips in a container of its own and overrides loading, layout and both binding steps. The
 * confirm button comes from the base class and is merely exposed here under a release-specific
 * name.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCartController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class LayoutConstraint;
class CollectionView;
} // namespace ui

namespace drovo {

class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayRosterReleaseCartController : public MarketsPlayRosterCartController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleaseCartController";
    explicit MarketsPlayRosterReleaseCartController(std::shared_ptr<MarketsPlayRosterReleaseCartViewModel> viewModel);
    ~MarketsPlayRosterReleaseCartController() override;
    std::optional<std::string> screenName() const override { return "mkt_adm_trash"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewDidLayoutSubviews() override;
    // The confirm button, "Svincola".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& releaseButton() const { return confirmButton; }

    std::shared_ptr<ui::View> collectionViewContainer;
    std::shared_ptr<ui::CollectionView> collectionView;
    // Kept under its concrete type so that the controller can reach presetsDatasource(),
    // showPresets() and presetTapped, which the release view model declares itself.
    const std::shared_ptr<MarketsPlayRosterReleaseCartViewModel> viewModel;

private:
    // An incomplete type here; a shared pointer can hold it without knowing its size.
    struct Chips;
    std::shared_ptr<Chips> chips_;
    // The presets' rows are as tall as their chips need, every chip whole.
    std::shared_ptr<ui::LayoutConstraint> presetsHeight_;
};

} // namespace drovo
