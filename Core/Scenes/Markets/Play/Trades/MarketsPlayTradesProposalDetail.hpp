#pragma once
// One proposal's detail screen, composing or showing, with its parts (the
// credits control, the players section and the two sides) and the popup shown
// once a proposal was sent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class GradientLayer;
} // namespace ui

namespace drovo {

class MarketsPlayTradesProposalDetailUseCases;
class GradientView;

struct MarketPlayTradesProposalDetailCreditsViewState {
    enum class Kind { filled, existing, enabled, disabled, filling };
    Kind kind = Kind::enabled;
    // Only for filled and existing; 0 for the others.
    std::int64_t amount = 0;

    static MarketPlayTradesProposalDetailCreditsViewState filled(std::int64_t n) { return {Kind::filled, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState existing(std::int64_t n) { return {Kind::existing, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState enabled() { return {Kind::enabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState disabled() { return {Kind::disabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState filling() { return {Kind::filling, 0}; }
    bool operator==(const MarketPlayTradesProposalDetailCreditsViewState&) const = default;
};

class CORE_EXPORT MarketPlayTradesProposalDetailCreditsViewModel {
public:
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // Not editable: the stored amount, read-only. Editable: starts from the
    // other side's flag (true disables).
    MarketPlayTradesProposalDetailCreditsViewModel(std::int64_t credits, bool isEditable,
                                                   rx::Observable<bool> isOtherCreditsFilled, bool isSender);

    const rx::PublishRelay<rx::Void> addCreditsTapped;
    const rx::PublishRelay<std::int64_t> creditsInserted;
    const rx::PublishRelay<rx::Void> removeCreditsTapped;
    const std::string buttonTitle;
    // Delivered on the main queue.
    rx::Observable<State> state() const;

private:
    std::shared_ptr<rx::Observable<State>> state_;
};

// The credits control of one side of a proposal: an add button, a text field
// while typing and the amount of a stored proposal. While composing, an amount
// on one side disables the other side's control, so credits sit on one side at
// most. The field takes whole numbers of at least 1 and writes its own text.
class CORE_EXPORT MarketPlayTradesProposalDetailCreditsView : public ui::View, public ui::TextFieldDelegate {
public:
    // `name` is its identifier and the prefix of its parts' ("<name>.textField"),
    // so the credits of a proposal's two sides can be told apart.
    explicit MarketPlayTradesProposalDetailCreditsView(const std::string& name = "MarketPlayTradesProposalDetailCreditsView");
    static std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> make(
        const std::string& name = "MarketPlayTradesProposalDetailCreditsView");
    void configure(const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model);

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    void dismissTextField();

    std::weak_ptr<ui::View> buttonContainer;
    std::weak_ptr<ui::View> buttonView;
    std::weak_ptr<LabelLarge> buttonDescriptionLabel;
    std::weak_ptr<ui::Button> button;
    std::weak_ptr<ui::View> textFieldContainer;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::Button> removeCreditsButton;
    std::weak_ptr<ui::View> creditsContainer;
    std::weak_ptr<TitleLarge> creditsLabel;
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel> viewModel;

private:
    void apply(const MarketPlayTradesProposalDetailCreditsViewState& state);
    rx::DisposeBag disposeBag_;
};

struct CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionCellViewModel {
    MarketsPlayer player;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isRemoveButtonHidden = true;
    // Absent when read-only.
    std::optional<rx::PublishRelay<MarketsPlayer>> removeRelay;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

struct MarketPlayTradesProposalDetailPlayersSelectionCellType {
    enum class Kind { player, add };
    Kind kind = Kind::add;
    std::optional<MarketPlayTradesProposalDetailPlayersSelectionCellViewModel> player;
};

struct MarketPlayTradesProposalDetailPlayersSelectionSection {
    using ItemType = MarketPlayTradesProposalDetailPlayersSelectionCellType;
    std::string title;
    std::vector<MarketPlayTradesProposalDetailPlayersSelectionCellType> items;
};

class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionViewModel {
public:
    using Section = MarketPlayTradesProposalDetailPlayersSelectionSection;
    MarketPlayTradesProposalDetailPlayersSelectionViewModel(rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                            rx::PublishRelay<bool> selectPlayersTapped, bool isVelandra,
                                                            std::optional<std::int64_t> underAge, bool isEditable, bool isSender);

    const bool isSender;
    const rx::PublishRelay<MarketsPlayer> removePlayerTapped;
    const rx::PublishRelay<bool> selectPlayersTapped;
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    // Delivered on the main queue.
    rx::Observable<bool> isCollectionViewHidden() const;
    rx::Observable<bool> isSelectButtonHidden() const;
    rx::Observable<std::vector<Section>> dataSource() const;

private:
    const bool isVelandra_;
    const std::optional<std::int64_t> underAge_;
    const bool isEditable_;
    rx::DisposeBag disposeBag_;
};

// The players one side of a proposal gives. Editable while composing: an add
// item leads the players, each with a remove button that takes the player out
// at once, and "Seleziona" shows while there are none. Read-only for a stored
// proposal: the players only.
// One player of the section: photo, role badges, name, club, the remove
// button while composing and the under-age badge.
class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionCell : public ui::CollectionViewCell,
                                                                       public MarketsPlayRoleBadgeOutlets {
public:
    static constexpr const char* typeName = "MarketPlayTradesProposalDetailPlayersSelectionCell";
    MarketPlayTradesProposalDetailPlayersSelectionCell();
    ~MarketPlayTradesProposalDetailPlayersSelectionCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketPlayTradesProposalDetailPlayersSelectionCellViewModel& model);
    // The previous player's image goes (configure replaces the remove binding).
    void prepareForReuse() override;

    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<LabelMedium> playerNameLabel;
    std::weak_ptr<LabelSmall> teamAbbreviationLabel;
    std::weak_ptr<ui::View> removeButtonContainer;
    std::weak_ptr<ui::Button> removeButton;
    std::weak_ptr<MarketsPlayUnderView> underView;
};

// Leads the players while composing: it opens the players selection.
class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionAddCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketPlayTradesProposalDetailPlayersSelectionAddCell";
    MarketPlayTradesProposalDetailPlayersSelectionAddCell();
    ~MarketPlayTradesProposalDetailPlayersSelectionAddCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> container;
};

// "Seleziona" while the side has no players, else the horizontal collection.
// `name` is its identifier and the prefix of its parts' ("<name>.selectButton"),
// so the two sides of a proposal can be told apart.
class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionView : public ui::View {
public:
    explicit MarketPlayTradesProposalDetailPlayersSelectionView(
        ui::Rect frame = {}, const std::string& name = "MarketPlayTradesProposalDetailPlayersSelectionView");
    ~MarketPlayTradesProposalDetailPlayersSelectionView() override;
    void configure(const std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel>& model);
    // The collection's side inset: narrow content is centred, wide content keeps 16 points.
    static double sideInset(double collectionWidth, double contentWidth);

    std::weak_ptr<ui::View> selectButtonContainer;
    std::weak_ptr<ui::Button> selectButton;
    std::weak_ptr<LabelLarge> selectButtonLabel;
    std::weak_ptr<ui::View> collectionViewContainer;
    std::weak_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayTradesProposalDetailParticipantViewModel {
public:
    MarketsPlayTradesProposalDetailParticipantViewModel(const MarketsPlayTradesProposal& proposal, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender);
    MarketsPlayTradesProposalDetailParticipantViewModel(const std::optional<MarketsTeam>& team, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender,
                                                        rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                        rx::PublishRelay<bool> selectPlayersTapped,
                                                        rx::Observable<bool> isOtherCreditsFilled);

    std::string teamLogoURL;
    std::string teamName;
    bool isPlayersViewHidden = true;
    std::string playersViewDescription;
    bool isPlayersCounterHidden = true;
    std::string playersCount;
    std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel> playersViewModel;
    bool isCreditsViewHidden = true;
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel> creditsViewModel;
};

// One side of a proposal on its detail: the team, the players it gives with
// their caption ("Calciatori offerti" or "Calciatori Richiesti") and, from
// three players, a counter, and its credits. Read-only for a stored proposal;
// editable while composing, where the sending side reads "Tu".
class CORE_EXPORT MarketsPlayTradesProposalDetailParticipantView : public ui::View {
public:
    // `name` prefixes the identifiers of its views ("senderView", "receiverView").
    explicit MarketsPlayTradesProposalDetailParticipantView(const std::string& name, ui::Rect frame = {});
    ~MarketsPlayTradesProposalDetailParticipantView() override;
    void configure(const MarketsPlayTradesProposalDetailParticipantViewModel& model);

    std::weak_ptr<pictoran::DownloadableImageView> teamLogoImage;
    std::weak_ptr<LabelLarge> teamNameLabel;
    std::weak_ptr<ui::View> playersViewContainer;
    std::weak_ptr<TitleMedium> playersViewDescriptionLabel;
    std::weak_ptr<ui::View> playersCounterContainer;
    std::weak_ptr<LabelSmall> playersCounterLabel;
    std::weak_ptr<MarketPlayTradesProposalDetailPlayersSelectionView> playersView;
    std::weak_ptr<ui::View> creditsViewContainer;
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> creditsView;
};

// The proposal detail in its two modes.
// Compose: the user's team ("Tu") offers players and credits to the chosen
// counterpart and asks for its players; credits sit on one side at most and
// only players enable the send. A send runs alone; its success closes the
// screen and presents the sent popup (built from the composed sides when the
// answer names teams not stored here), a failure toasts and keeps everything.
// Without a team of the user two error toasts show and nothing starts.
// Existing: its banner and arrows by status, and the answers the user may
// give. Accept and reject only for the receiver's team, delete (behind "Sei
// sicuro di voler eliminare questo scambio?") only for the sender's, both
// only while open; anyone else reads it. An answer runs alone: taps during it
// are ignored and the buttons are disabled. A success toasts and, once the
// toast has gone, the screen closes; after an accept the league's teams
// reload. A failure toasts and keeps everything.
class CORE_EXPORT MarketsPlayTradesProposalDetailViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    // Compose mode, to the counterpart `team`.
    MarketsPlayTradesProposalDetailViewModel(MarketsTeam team, std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> useCases,
                                             rx::Observable<MarketsPlayTradesItem> item, Router router);
    // Existing mode.
    MarketsPlayTradesProposalDetailViewModel(MarketsPlayTradesProposal proposal,
                                             std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> useCases,
                                             std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                             rx::Observable<MarketsPlayTradesItem> item, Router router);
    ~MarketsPlayTradesProposalDetailViewModel();
    MarketsPlayTradesProposalDetailViewModel(const MarketsPlayTradesProposalDetailViewModel&) = delete;
    MarketsPlayTradesProposalDetailViewModel& operator=(const MarketsPlayTradesProposalDetailViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<rx::Void> acceptProposalTapped;
    const rx::PublishRelay<rx::Void> rejectProposalTapped;
    // Asks for the confirmation; its delete button sends the request.
    const rx::PublishRelay<rx::Void> deleteProposalTapped;
    // Compose mode's inputs.
    const rx::BehaviorRelay<bool> isReceiverCreditsFilled{false};
    const rx::BehaviorRelay<bool> isSenderCreditsFilled{false};
    // True: the sender's players; false: the receiver's.
    const rx::PublishRelay<bool> selectPlayersTapped;
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> receiverSelectedPlayers{std::vector<MarketsPlayer>{}};
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> senderSelectedPlayers{std::vector<MarketsPlayer>{}};
    const rx::PublishRelay<rx::Void> sendProposalTapped;
    // The screen calls it once the success toast has gone.
    void closeProposal();

    // Outputs, fixed at construction.
    // Existing mode: the proposal shown; compose mode: an empty one.
    const MarketsPlayTradesProposal proposal;
    const bool isComposing = false;
    std::optional<std::string> analyticsIdentifier = std::string("mkt_tra_trade_detail");
    std::string arrowDownImageName = "markets_play_trades_proposal_down_arrows";
    std::string arrowUpImageName = "markets_play_trades_proposal_up_arrows";
    std::string rejectButtonTitle;
    bool isAcceptButtonHidden = true;
    bool isButtonsContainerHidden = true;
    bool isDeleteButtonHidden = true;
    bool isSendProposalHidden = true;
    bool isRespondProposalHidden = true;
    bool isStateViewHidden = false;
    std::vector<ui::Color> stateViewColors;
    std::string stateViewText;
    std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel> receiverViewModel;
    std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel> senderViewModel;
    // Outputs that change; each replays its latest value.
    // Compose: a player on either side and no send running; existing: true.
    rx::Observable<bool> isSendProposalButtonEnabled() const;
    rx::Observable<bool> showActivityIndicator() const;
    // True while a send or an answer runs (the buttons are disabled).
    rx::Observable<bool> isAnswering() const;
    rx::Observable<Toast> toastMessage() const;

    Router router;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

// Draws its own horizontal gradient of two colour assets, rounded 25.
class CORE_EXPORT MarketsPlayTradeProposalDetailGradientButton : public ui::Button {
public:
    MarketsPlayTradeProposalDetailGradientButton(ui::Rect frame, std::string firstColor, std::string secondColor);
    void layoutSubviews() override;
    // Absent until the first layout.
    std::shared_ptr<ui::GradientLayer> gradientLayer;

private:
    std::string firstColor_;
    std::string secondColor_;
};

// Always reads "Accetta", whatever title it was given.
class CORE_EXPORT MarketsPlayTradeProposalDetailAcceptButton : public MarketsPlayTradeProposalDetailGradientButton {
public:
    explicit MarketsPlayTradeProposalDetailAcceptButton(ui::Rect frame = {});
    void layoutSubviews() override;
};

class CORE_EXPORT MarketsPlayTradeProposalDetailRejectButton : public MarketsPlayTradeProposalDetailGradientButton {
public:
    explicit MarketsPlayTradeProposalDetailRejectButton(ui::Rect frame = {});
};

// The proposal detail screen, composing or showing: the state banner, the
// sender above and the receiver below with the arrows between them, and the
// send, or accept and reject (delete for the sender) buttons. It applies the
// view model's values once at load, forwards the taps, shows the overlay and
// the toasts, and closes when a success toast has gone.
class CORE_EXPORT MarketsPlayTradesProposalDetailController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalDetailController";
    explicit MarketsPlayTradesProposalDetailController(std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> viewModel);
    ~MarketsPlayTradesProposalDetailController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    std::optional<std::string> screenName() const override;
    static void registerLayout();

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> stateViewContainer;
    std::weak_ptr<GradientView> stateView;
    std::weak_ptr<LabelLarge> stateLabel;
    std::weak_ptr<MarketsPlayTradesProposalDetailParticipantView> senderView;
    std::weak_ptr<ui::ImageView> arrowDownImage;
    std::weak_ptr<ui::ImageView> arrowUpImage;
    std::weak_ptr<MarketsPlayTradesProposalDetailParticipantView> receiverView;
    std::weak_ptr<ui::View> buttonsContainer;
    std::weak_ptr<ui::View> sendProposalButtonContainer;
    std::weak_ptr<PrimaryLargeWithShadowButton> sendProposalButton;
    std::weak_ptr<ui::View> respondProposalButtonsContainer;
    std::weak_ptr<MarketsPlayTradeProposalDetailAcceptButton> acceptProposalButton;
    std::weak_ptr<MarketsPlayTradeProposalDetailRejectButton> rejectProposalButton;
    const std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> viewModel;
};

// Made from the sent side, the received side and the sponsor, in that order.
class CORE_EXPORT MarketsPlayTradesProposalPopupViewModel {
public:
    const MarketsPlayTradesProposalPlayersViewModel sentPlayersViewModel;
    const MarketsPlayTradesProposalPlayersViewModel receivedPlayersViewModel;
    const std::optional<SectionSponsorItem> sponsorItem;
};

// The popup shown once a proposal was sent: "Proposta di scambio inviata!",
// what the user's team gives and what it asks, and a sponsor picture whose
// tap opens the sponsor's link. The sponsor's view and tap tags are logged
// (blanks to "_", 39 characters at most). A close button dismisses it.
class CORE_EXPORT MarketsPlayTradesProposalPopupController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalPopupController";
    explicit MarketsPlayTradesProposalPopupController(std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> viewModel);
    ~MarketsPlayTradesProposalPopupController() override;
    std::optional<std::string> screenName() const override {
        return analyticsName(MarketsType::trades, MarketsScreen::openSuccess);
    }
    void loadView() override;
    void viewDidLoad() override;
    // Opens the sponsor's link and logs its tap tag; nothing without a link.
    void tapOnSponsor();

    std::shared_ptr<pictoran::DownloadableImageView> sponsorImageView;
    std::shared_ptr<TitleMedium> titleLabel;
    std::shared_ptr<MarketsPlayTradesProposalPlayersView> sentPlayersView;
    std::shared_ptr<MarketsPlayTradesProposalPlayersView> receivedPlayersView;
    std::shared_ptr<ui::Button> closeButton;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    const std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> viewModel;
};

} // namespace drovo
