#pragma once
// The roster market's two carts, over the selection of the list that opened
// them. The purchase cart takes a cost per free agent, the release cart a
// release value per roster player (typed, or for everybody at once by a
// preset); both project the team's roster in the summary strip, send one
// request for the whole cart (taps while it runs are ignored), and on
// success empty the selection, reload the roster and the league's teams and
// show a toast, after which the screen pops. A failure keeps cart and values.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class CollectionView;
class Font;
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

using MarketsPlayRosterCartValues = std::map<std::int64_t, std::optional<std::int64_t>>;
using MarketsPlayRosterCartToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The cart's players per role: P, D, C, A in a classic league; Por and the
// others in a Velandra league.
CORE_EXPORT std::vector<std::int64_t> marketsPlayRosterCountPerRole(
    const std::vector<std::vector<MarketsPlayerRole>>& playersRoles, bool isVelandra);

class MarketsLeagueRepository;
class MarketsPlayEmptyView;
class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayRosterCartRepository;
class MarketsPlaySummaryView;
class PrimaryLargeWithShadowButton;
struct MarketsRosterCartOutputs;

// What both carts' screens read (on main but the roster infos).
class CORE_EXPORT MarketsPlayRosterCartViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterPurchaseCartCellViewModel>;
    virtual ~MarketsPlayRosterCartViewModel();

    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<MarketsPlayRosterCartToast> toastMessage() const;

protected:
    MarketsPlayRosterCartViewModel();
    const std::shared_ptr<MarketsRosterCartOutputs> outputs_;
};

// A preset's chip in the release cart.
struct CORE_EXPORT MarketsPlayRosterReleaseCartSetValueCellViewModel {
    std::string description;
    bool operator==(const MarketsPlayRosterReleaseCartSetValueCellViewModel&) const = default;
};

enum class MarketsPlayRosterReleaseCartPreset { fullPurchaseValue, halfPurchaseValue, fullXEVp, halfXEVp, zero, one };

// The preset of a chip's position; none past the last.
CORE_EXPORT std::optional<MarketsPlayRosterReleaseCartPreset> marketsPlayRosterReleaseCartPreset(std::int64_t raw);
// The preset's localised description.
CORE_EXPORT std::string description(MarketsPlayRosterReleaseCartPreset preset);
// What the preset gives a player: his cost or XEV quotation (0 without one)
// in full or halved toward zero, 0 or 1. Not capped at 999.
CORE_EXPORT std::int64_t presetValue(MarketsPlayRosterReleaseCartPreset preset, const MarketsPlayReleasablePlayer& player,
                                     LeagueType leagueType);

class CORE_EXPORT MarketsPlayRosterReleaseCartSetValueCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleaseCartSetValueCell";
    MarketsPlayRosterReleaseCartSetValueCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterReleaseCartSetValueCellViewModel& model);
    // A chip's size: its text whole, between the chip's padding.
    static ui::Size fittingSize(const std::string& text);
    static constexpr double chipPadding = 12;
    static ui::Font chipFont();
    std::shared_ptr<ui::Label> label;
};

// ---- the carts' models

class CORE_EXPORT MarketsPlayRosterPurchaseCartViewModel : public MarketsPlayRosterCartViewModel {
public:
    // Costs start at the current quotation when the league lets teams share
    // players, else empty.
    MarketsPlayRosterPurchaseCartViewModel(std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                           rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers,
                                           std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
                                           std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                           std::string division, std::int64_t teamId);
    ~MarketsPlayRosterPurchaseCartViewModel() override;

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayRosterCartValues> playersValue;
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    const std::string division;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<const MarketsPlayRosterCartRepository> repository;
    const std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase;
    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;
    const std::int64_t teamId;

private:
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayRosterReleaseCartViewModel : public MarketsPlayRosterCartViewModel {
public:
    using Presets = std::vector<MarketsPlayRosterReleaseCartSetValueCellViewModel>;
    // With presets the values start empty; when the league lets teams share
    // players there are none and values start at the current quotation.
    MarketsPlayRosterReleaseCartViewModel(std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
                                          std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                          rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers,
                                          std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                          std::string division, std::int64_t teamId);
    ~MarketsPlayRosterReleaseCartViewModel() override;

    // The presets' chips, none where values start at the quotation.
    const Presets& presetsDatasource() const { return presets_; }
    bool showPresets() const { return !presets_.empty(); }

    const LeagueType leagueType;
    // Inputs.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayRosterCartValues> playersValue;
    const rx::PublishRelay<std::int64_t> presetTapped;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;
    const rx::PublishRelay<rx::Void> refreshRosterInfo;

    const std::string division;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<const MarketsPlayRosterCartRepository> repository;
    const rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers;
    const std::int64_t teamId;

private:
    Presets presets_;
    rx::DisposeBag disposeBag_;
};

// ---- the carts' screens: the summary strip, the rows, the empty state, the
// confirm button; the toast pops the screen after a success.

class CORE_EXPORT MarketsPlayRosterCartController : public BaseXIBController {
public:
    MarketsPlayRosterCartController(const char* typeName, std::string title, std::string buttonTitle);
    ~MarketsPlayRosterCartController() override;
    void loadView() override;
    void viewDidLoad() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> confirmButton;
    std::shared_ptr<ui::View> header;

protected:
    void bindCart(const rx::Observable<std::vector<MarketsPlayRosterPurchaseCartCellViewModel>>& rows,
                  const rx::Observable<MarketsPlaySummaryViewModel>& summary, const rx::Observable<bool>& enabled,
                  const rx::Observable<MarketsPlayEmptyViewModel>& empty, const rx::Observable<bool>& activity,
                  const rx::Observable<MarketsPlayRosterCartToast>& toasts);
    double bottomInset_ = 80;
    // The list's top edge under the summary; a cart with a row of its own over the list moves it.
    std::shared_ptr<ui::LayoutConstraint> tableTop_;

private:
    std::string typeName_;
    std::string title_;
    std::string buttonTitle_;
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

class CORE_EXPORT MarketsPlayRosterPurchaseCartController : public MarketsPlayRosterCartController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseCartController";
    explicit MarketsPlayRosterPurchaseCartController(std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> viewModel);
    std::optional<std::string> screenName() const override { return "mkt_adm_cart"; }
    void bindOutputs() override;
    void bindInputs() override;
    // The confirm button, "Acquista".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton() const { return confirmButton; }
    const std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> viewModel;
};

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
    const std::shared_ptr<MarketsPlayRosterReleaseCartViewModel> viewModel;

private:
    struct Chips;
    std::shared_ptr<Chips> chips_;
    // The presets' rows are as tall as their chips need, every chip whole.
    std::shared_ptr<ui::LayoutConstraint> presetsHeight_;
};

} // namespace drovo
