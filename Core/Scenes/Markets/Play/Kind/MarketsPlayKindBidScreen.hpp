#pragma once
// The bid markets' entry screens (the smart auction's create-bid and raise
// screens, the sealed bid's offer): the player header (photo, role badges,
// name, club and the three figures under their titles) and the screen they
// share: the scroll view clear of the keyboard, the bid entry, the release
// promise, the under badge, the confirm button and, where the screen has
// them, the close button and the automatic bid. Each screen lays out its own
// blocks and binds its own model.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class Label;
class ScrollView;
class StackView;
} // namespace ui

namespace drovo {

class LabelLarge;
class MarketsPlayAutoBidView;
class MarketsPlayBidView;
class MarketsPlayReleasePromiseView;
class PrimaryLargeWithShadowButton;
class TitleLarge;
class TitleMedium;
class MarketsPlayUnderView;
struct MarketsPlayCreateBidHeaderViewModel;

struct CORE_EXPORT MarketsPlayBidScreenHeaderOutlets {
    // Shows the header: the roles' badges hidden as the model says (the first never), the figures' titles.
    void showHeader(const MarketsPlayCreateBidHeaderViewModel& header) const;
    // Makes the header's views, named after the owner: the photo, the roles'
    // chips and the under-age badge in a row, the name, the club and (when
    // asked) the figures under their titles, centred in the column answered.
    std::shared_ptr<ui::View> buildHeader(const std::string& owner, const std::shared_ptr<MarketsPlayUnderView>& under,
                                          bool figures);

    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<ui::View> firstRoleContainer;
    std::weak_ptr<ui::Label> firstRoleLabel;
    std::weak_ptr<ui::View> secondRoleContainer;
    std::weak_ptr<ui::Label> secondRoleLabel;
    std::weak_ptr<ui::View> thirdRoleContainer;
    std::weak_ptr<ui::Label> thirdRoleLabel;
    std::weak_ptr<TitleLarge> playerNameLabel;
    std::weak_ptr<LabelLarge> teamNameLabel;
    std::weak_ptr<TitleMedium> gamesPlayedLabel;
    std::weak_ptr<TitleMedium> gamesPlayedDescriptionLabel;
    std::weak_ptr<TitleMedium> averageFantasyGradeLabel;
    std::weak_ptr<TitleMedium> averageFantasyGradeDescriptionLabel;
    std::weak_ptr<TitleMedium> xevpLabel;
    std::weak_ptr<TitleMedium> xevpDescriptionLabel;
};

class CORE_EXPORT MarketsPlayKindBidScreenController : public BaseXIBController, public MarketsPlayBidScreenHeaderOutlets {
public:
    ~MarketsPlayKindBidScreenController() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<MarketsPlayBidView> bidView;
    std::weak_ptr<MarketsPlayReleasePromiseView> releasePromiseView;
    // Absent on the offer screen.
    std::weak_ptr<MarketsPlayAutoBidView> autoBidView;
    std::weak_ptr<PrimaryLargeWithShadowButton> button;
    // Absent on the offer screen.
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<MarketsPlayUnderView> underView;

protected:
    explicit MarketsPlayKindBidScreenController(const char* typeName);
    // At load: the confirm's title, the scroll view's room below, the keyboard followed.
    void prepareScreen(const std::string& buttonTitle);
    // The navigation bar as the screen shows it, at every appearance.
    void showNavigationBar(bool shown, bool animated);
    // The confirm follows `enabled`, the loading overlay `activity`; the under badge shows `under`, if any.
    void bindScreen(const rx::Driver<bool>& enabled, const rx::Driver<bool>& activity,
                    const std::optional<MarketsPlayUnderViewModel>& under);
    // The confirm's and (where there is one) the close button's taps.
    void bindTaps(const rx::PublishRelay<rx::Void>& confirm, const rx::PublishRelay<rx::Void>* close);

    // The layout's frame: the root, its scroll view and confirm button; the
    // blocks go into the answered column, top to bottom.
    struct Frame {
        std::shared_ptr<ui::View> root;
        std::shared_ptr<ui::StackView> content;
    };
    Frame buildFrame();
    // A view named "<screen>.<outlet>", held by `root` until a block takes it.
    template <class V>
    std::shared_ptr<V> outlet(ui::View& root, const std::string& name) const;
    // The close cross, placed at the column's trailing edge.
    std::shared_ptr<ui::View> buildCloseButton(ui::View& root);
    // The entry's blocks, top to bottom: the bid, the release promise (120
    // high) and, where the screen has it, the automatic bid.
    std::vector<std::shared_ptr<ui::View>> buildEntry(ui::View& root, bool withAutoBid);

    const std::string screenTypeName;
};

template <class V>
std::shared_ptr<V> MarketsPlayKindBidScreenController::outlet(ui::View& root, const std::string& name) const {
    auto view = std::make_shared<V>(ui::Rect{});
    view->accessibilityIdentifier = screenTypeName + "." + name;
    root.addSubview(view);
    return view;
}

} // namespace drovo
