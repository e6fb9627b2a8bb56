#pragma once
// The roster market's two carts of typed amounts (Kind/MarketsPlayKindAmountCart.hpp), over the selection
// of the list that opened them: a cost per free agent, or a release value per roster player (typed, or for
// everybody at once by a preset), the team's roster projected in the summary strip.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Font;
} // namespace ui

namespace drovo {

class MarketsPlayRosterCartRepository;
struct MarketsRosterCartRoster;

// One row of a roster cart (the purchase cart, the release carts, the
// standard market's release cart): the player's badge, name and club, the
// under-age badge, the amount field and the remove button. The row changes no
// cart state: it reports what the user did on the cart's action relay.

// What a cart row reports: take a player out, or the amount its field now
// holds (none: empty or not a number).
struct CORE_EXPORT MarketsPlayRosterPurchaseCartActions {
    enum class Kind { removePlayer, changeValue };
    Kind kind = Kind::removePlayer;
    std::int64_t playerId = 0;
    std::optional<std::int64_t> value;

    static MarketsPlayRosterPurchaseCartActions removePlayer(std::int64_t id);
    static MarketsPlayRosterPurchaseCartActions changeValue(std::int64_t playerId, std::optional<std::int64_t> value);
    bool operator==(const MarketsPlayRosterPurchaseCartActions&) const = default;
};

using MarketsPlayRosterPurchaseCartActionRelay = std::shared_ptr<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>;

struct CORE_EXPORT MarketsPlayRosterPurchaseCartCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The player's club by name.
    std::string teamName;
    // The amount in the field; none shows "-".
    std::optional<std::int64_t> playerValue;
    std::int64_t playerId = 0;
    // The cart's relay, shared by all its rows.
    MarketsPlayRosterPurchaseCartActionRelay playerCellAction;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // A free agent of the purchase cart. The badge's disc is "onSurface" at
    // 5 %; the under-age badge (not highlighted) for a player at most
    // `underAgeLimit` years old, none without a limit.
    MarketsPlayRosterPurchaseCartCellViewModel(const MarketsPlayGenericFreeAgent& player, std::optional<std::int64_t> value,
                                               bool isVelandra, MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
    // A roster player of the release carts, by the same rule.
    MarketsPlayRosterPurchaseCartCellViewModel(const MarketsPlayer& player, std::optional<std::int64_t> value, bool isVelandra,
                                               MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayRosterPurchaseCartCellViewModel&) const = default;

private:
    template <class Player>
    MarketsPlayRosterPurchaseCartCellViewModel(const Player& player, const std::string& name, std::optional<std::int64_t> value,
                                               bool isVelandra, MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
};

// The amount field of the cart rows (a cost, a release value): digits only,
// 0 to 999 without leading zeros, "-" for no amount. The field never takes a
// change as typed: the delegate works out the new text and writes it itself.
class CORE_EXPORT MarketsPlayRosterAmountField {
public:
    MarketsPlayRosterAmountField() = delete;

    // What the field shows for an amount: its decimal form, "-" for none.
    static std::string text(std::optional<std::int64_t> amount);
    // The text after replacing `length` bytes at `location` of `current` (none:
    // the field holds no text) with `replacement`; none for no text.
    // Typing keeps the digits of the whole new text while they stay below
    // 1000, else restarts with the typed digits alone when they fit, else
    // leaves the text as it was; a letter alone gives "0". Deleting drops the
    // last digit wherever the caret is.
    static std::optional<std::string> textAfterChange(const std::optional<std::string>& current, std::size_t location,
                                                      std::size_t length, const std::string& replacement);
    // The amount a text holds at the end of editing: none for no text, "-" or
    // a text that is not a whole number.
    static std::optional<std::int64_t> value(const std::optional<std::string>& text);
};

// The delegate of an amount field: applies the rule above to every change
// and reports the amount when editing ends.
class CORE_EXPORT MarketsPlayRosterAmountFieldDelegate final : public ui::TextFieldDelegate {
public:
    using EndEditing = std::function<void(std::optional<std::int64_t>)>;
    explicit MarketsPlayRosterAmountFieldDelegate(EndEditing onEndEditing) : onEndEditing_(std::move(onEndEditing)) {}

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;

private:
    EndEditing onEndEditing_;
};

// Built in code (identifiers "<Class>.<outlet>"), dequeued under its class name.
class CORE_EXPORT MarketsPlayRosterPurchaseCartCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseCartCell";
    MarketsPlayRosterPurchaseCartCell();
    ~MarketsPlayRosterPurchaseCartCell() override;
    std::string className() const override { return typeName; }
    // A new subscription bag (the previous row's remove binding goes), the
    // photo reset, no row model.
    void prepareForReuse() override;
    void configure(const MarketsPlayRosterPurchaseCartCellViewModel& model);
    // The keyboard toolbar's "done": ends editing of the amount field.
    void dismissTextField();

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerName;
    std::shared_ptr<LabelMedium> teamName;
    std::shared_ptr<ui::TextField> playerValueTextField;
    std::shared_ptr<ui::Button> tappableButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::optional<MarketsPlayRosterPurchaseCartCellViewModel> viewModel;

protected:
    // The outlets named after `owner`, a cart's own row class.
    explicit MarketsPlayRosterPurchaseCartCell(const char* owner);

private:
    void endEditing(std::optional<std::int64_t> value);
    rx::DisposeBag disposeBag_;
    std::shared_ptr<MarketsPlayRosterAmountFieldDelegate> amountDelegate_;
};

using MarketsPlayRosterCartValues = std::map<std::int64_t, std::optional<std::int64_t>>;
using MarketsPlayRosterCartToast = MarketsPlayQuotationCartToast;

template <class Player>
struct MarketsRosterCartKind;
// A release cart of roster players (the roster market's and the standard market's): the rows by the players'
// models, the roster left after the release in the strip, "Nessun calciatore da svincolare" while empty; the
// cart adds how it sends.
CORE_EXPORT MarketsRosterCartKind<MarketsPlayReleasablePlayer> marketsPlayRosterReleaseKind(
    MarketsPlayRosterPurchaseCartActionRelay actions, bool isVelandra, std::optional<std::int64_t> underAge);

// What both carts' screens read, all on main: the market cart's outputs and
// the overlay hidden from the start. The roster info loads at once and after
// every refresh, a newer load dropping the older; a failure changes nothing.
class CORE_EXPORT MarketsPlayRosterCartViewModel : public MarketsPlayKindCartModel<MarketsPlayRosterPurchaseCartCellViewModel> {
public:
    virtual ~MarketsPlayRosterCartViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayRosterCartValues> playersValue;

protected:
    MarketsPlayRosterCartViewModel(std::shared_ptr<const MarketsPlayRosterCartRepository> repository, std::string division,
                                   std::int64_t teamId);
    const std::shared_ptr<MarketsRosterCartRoster> roster_;
    rx::DisposeBag disposeBag_;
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

    const rx::PublishRelay<rx::Void> purchaseButtonTapped;
    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;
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

    // Inputs.
    const rx::PublishRelay<std::int64_t> presetTapped;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;

    const rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers;

private:
    Presets presets_;
};

// ---- the carts' screens: the market cart's (summary strip, rows, empty
// state, confirm button) with a gap over the first row and the list running
// on under the button; the toast pops the screen after a success.
using MarketsPlayRosterCartController = MarketsPlayKindCartController;

class CORE_EXPORT MarketsPlayRosterPurchaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayRosterPurchaseCartViewModel, MarketsPlayRosterPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseCartController";
    explicit MarketsPlayRosterPurchaseCartController(std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> viewModel);
    // The confirm button, "Acquista".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton() const { return confirmButton; }
};

class CORE_EXPORT MarketsPlayRosterReleaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayRosterReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleaseCartController";
    explicit MarketsPlayRosterReleaseCartController(std::shared_ptr<MarketsPlayRosterReleaseCartViewModel> viewModel);
    ~MarketsPlayRosterReleaseCartController() override;
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewDidLayoutSubviews() override;
    // The confirm button, "Svincola".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& releaseButton() const { return confirmButton; }

    std::shared_ptr<ui::View> collectionViewContainer;
    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct Chips;
    std::shared_ptr<Chips> chips_;
    // The presets' rows are as tall as their chips need, every chip whole.
    std::shared_ptr<ui::LayoutConstraint> presetsHeight_;
};

} // namespace drovo
