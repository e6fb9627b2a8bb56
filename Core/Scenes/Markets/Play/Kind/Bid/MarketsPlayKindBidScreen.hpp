#pragma once
// The bid markets' entry screens (the smart auction's create-bid and raise
// screens, the sealed bid's offer): the player header (photo, role badges,
// name, club and the three figures under their titles) and the screen they
// share: the scroll view clear of the keyboard, the bid entry, the release
// promise, the under badge, the confirm button and, where the screen has
// them, the close button and the automatic bid. Each screen lays out its own
// blocks and binds its own model; the inputs and outputs every such model
// has are `MarketsPlayKindBidEntryViewModel`'s.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindPromiseRoute.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class MarketsPlayAutoBidView;
class MarketsPlayAutoBidViewModel;
class MarketsPlayBidView;
class MarketsPlayBidViewModel;
class MarketsPlayReleasePromiseView;
class MarketsPlayReleasePromiseViewModel;
struct MarketsPlayCreateBidHeaderViewModel;
struct MarketsPlayKindBidEntryState;

// The inputs and outputs of every bid-entry model, over its state
// (Kind/Bid/MarketsPlayKindBidEntry.hpp); a kind's model adds its own.
class CORE_EXPORT MarketsPlayKindBidEntryViewModel {
public:
    virtual ~MarketsPlayKindBidEntryViewModel();

    // Inputs.
    rx::Observable<std::int64_t> availableCredits() const;
    rx::PublishRelay<rx::Void> buttonTapped() const;
    rx::PublishRelay<rx::Void> closeButtonTapped() const;
    MarketsPlaySelectedReleaseRelay selectedPlayerToRelease() const;
    // The release promise's add-player control.
    rx::PublishRelay<rx::Void> addReleasePlayerTapped() const;

    // Outputs.
    // The entry blocks shown now (null while absent), and as they change.
    std::shared_ptr<MarketsPlayBidViewModel> bidViewModel() const;
    std::shared_ptr<MarketsPlayAutoBidViewModel> autoBidViewModel() const;
    rx::Driver<std::shared_ptr<MarketsPlayBidViewModel>> bidViewModels() const;
    rx::Driver<std::shared_ptr<MarketsPlayAutoBidViewModel>> autoBidViewModels() const;
    bool isAutoBidViewHidden() const;
    // On while no request runs and neither amount blocks it.
    rx::Driver<bool> isButtonEnabled() const;
    // The promise box always takes taps.
    bool isReleasePromiseViewActive() const { return true; }
    bool isReleasePromiseViewHidden() const;
    // The promise box over `selectedPlayerToRelease`; none when the market takes no promises.
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel() const;
    rx::Driver<bool> showActivityIndicator() const;
    std::optional<MarketsPlayUnderViewModel> underViewModel() const;

protected:
    explicit MarketsPlayKindBidEntryViewModel(std::shared_ptr<MarketsPlayKindBidEntryState> entry);
    const std::shared_ptr<MarketsPlayKindBidEntryState> entry_;
};

struct CORE_EXPORT MarketsPlayBidScreenHeaderOutlets : MarketsPlayRoleBadgeOutlets {
    // Shows the header: the roles' badges hidden as the model says (the first never), the figures' titles.
    void showHeader(const MarketsPlayCreateBidHeaderViewModel& header) const;
    // Makes the header's views, named after the owner: the photo, the roles'
    // chips and the under-age badge in a row, the name, the club and (when
    // asked) the figures under their titles, centred in the column answered.
    std::shared_ptr<ui::View> buildHeader(const std::string& owner, const std::shared_ptr<MarketsPlayUnderView>& under,
                                          bool figures);

    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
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
    // The confirm's title, the scroll view's room below, the keyboard followed.
    void viewDidLoad() override;
    // The navigation bar shown or hidden as the screen has it, at every appearance.
    void viewWillAppear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    // The confirm's and (where there is one) the close button's taps.
    void bindInputs() override;

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<MarketsPlayBidView> bidView;
    std::weak_ptr<MarketsPlayReleasePromiseView> releasePromiseView;
    // Absent on the offer screen.
    std::weak_ptr<MarketsPlayAutoBidView> autoBidView;
    std::weak_ptr<PrimaryLargeWithShadowButton> button;
    // Absent on the offer screen.
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<MarketsPlayUnderView> underView;
    // Absent on the raise screen.
    std::weak_ptr<LabelLarge> endDateDescriptionLabel;
    std::weak_ptr<LabelLarge> endDateLabel;

protected:
    MarketsPlayKindBidScreenController(const char* typeName, std::shared_ptr<MarketsPlayKindBidEntryViewModel> entry,
                                       std::string buttonTitle, bool showsNavigationBar);
    // The model's entry blocks, promise box and under badge; the confirm follows
    // `isButtonEnabled`, the loading overlay `showActivityIndicator`.
    void bindEntry();
    // The end's title and its text as `text` gives it.
    void showEndDate(const std::string& title, const rx::Driver<std::string>& text);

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
    // The same, kept in `slot` too.
    template <class V>
    std::shared_ptr<V> outlet(ui::View& root, const std::string& name, std::weak_ptr<V>& slot) const {
        return kept(outlet<V>(root, name), name, slot);
    }
    // `view` named "<screen>.<name>" and kept in `slot`.
    template <class V, class Slot>
    std::shared_ptr<V> kept(std::shared_ptr<V> view, const std::string& name, std::weak_ptr<Slot>& slot) const {
        view->accessibilityIdentifier = screenTypeName + "." + name;
        slot = view;
        return view;
    }
    // The close cross, placed at the column's trailing edge.
    std::shared_ptr<ui::View> buildCloseButton(ui::View& root);
    // The entry's blocks, top to bottom: the bid, the release promise (120
    // high) and, where the screen has it, the automatic bid.
    std::vector<std::shared_ptr<ui::View>> buildEntry(ui::View& root, bool withAutoBid);
    // The end's title and its text, on one line.
    std::shared_ptr<ui::StackView> buildEndDate(ui::View& root);

    const std::string screenTypeName;
    const std::shared_ptr<MarketsPlayKindBidEntryViewModel> entryViewModel;

private:
    const std::string buttonTitle_;
    const bool showsNavigationBar_;
};

template <class V>
std::shared_ptr<V> MarketsPlayKindBidScreenController::outlet(ui::View& root, const std::string& name) const {
    auto view = std::make_shared<V>(ui::Rect{});
    view->accessibilityIdentifier = screenTypeName + "." + name;
    root.addSubview(view);
    return view;
}

} // namespace drovo
