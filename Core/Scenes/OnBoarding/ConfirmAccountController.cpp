/*
 * Builds the confirmation popup in code and connects its three buttons to their actions. loadView
 * creates the view tree and leaves weak references in the members; viewDidLoad relies on them to
 * draw the dashed line, fill in the text and attach the button targets, so it has to run second. A
 * resend goes out through the network service and comes back either as an error toast or as a call
 * to showResentState, which changes the same views in place. The address in both texts is read
 * from the stored user each time it is needed. Logging out ends the session, closes the popup and
 * hands control to the onboarding coordinator.
 */
#include "Core/Scenes/OnBoarding/ConfirmAccountController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/Account/ResendRegistrationMailService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/OnBoarding/ChangeEmailController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ShapeLayer.hpp"

namespace drovo {

namespace {

// One stretch of text in a single Lato weight at 15 points; the full sentences are joined from
// several of these because the weight changes inside them.
ui::AttributedString confirmAccountRun(const std::string& text, LatoFace face) {
    ui::TextAttributes attributes;
    attributes.font = latoFont(face, 15);
    return ui::AttributedString(text, attributes);
}

// Joins three runs so that only the address stands out, in the black weight. With an empty address
// the middle run is empty and the two outer texts simply follow each other.
ui::AttributedString confirmAccountText(const std::string& before, const std::string& mail, const std::string& after) {
    auto text = confirmAccountRun(before, LatoFace::medium);
    text.append(confirmAccountRun(mail, LatoFace::black));
    text.append(confirmAccountRun(after, LatoFace::medium));
    return text;
}

// The returned pointer is the button's only owner until the caller adds it to a view, so it must
// be kept until then.
std::shared_ptr<ui::Button> confirmAccountButton(ui::Identifier::Set identifier, const std::string& titleKey, ui::Rect frame) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(localizedString(titleKey));
    return button;
}

} // namespace

// The popup's backdrop is translucent, so it has to be presented over the current screen, which
// stays visible behind it.
ConfirmAccountController::ConfirmAccountController() : BaseViewController(ClassName("ConfirmAccountController")) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

ConfirmAccountController::~ConfirmAccountController() = default;

ui::AttributedString ConfirmAccountController::requestText(const std::string& mail) {
    return confirmAccountText("Non hai ancora confermato il tuo indirizzo e-mail ", mail,
                              "\n\nFallo subito se vuoi continuare a giocare.");
}

ui::AttributedString ConfirmAccountController::resentText(const std::string& mail) {
    return confirmAccountText("Ti abbiamo inviato una e-mail all\u2019indirizzo ", mail,
                              " in cui troverai il link per confermare la nuova mail e il tuo account.");
}

// Reads the current user on each call and keeps no copy, so a text built later shows the address
// stored at that moment.
std::string ConfirmAccountController::storedMail() {
    auto user = RLM_Utenti::current();
    return user ? std::string(user->email()) : std::string();
}

// The local shared pointers keep the views alive while the tree is put together. Once the method
// returns, only the tree owns them, which is why setView must receive the root before the end:
// otherwise the weak members would expire at once.
void ConfirmAccountController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
    // The popup keeps its layout-file size, centred on the screen.
    auto popup = std::make_shared<ui::View>(ui::Rect{0, 0, 342, 400});
    popup->accessibilityIdentifier = "ConfirmAccount.popup";
    popup->setBackgroundColor(ui::Color::hex(0x1D2B4F));
    // The popup is placed by the constraints below, while its children use plain frames. That
    // works because its size is fixed: 342 wide less a margin of 16 on both sides gives their
    // width of 310. A change to the popup's size means changing those frames by hand.
    popup->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(popup);
    layout::activate({
        layout::centersOn(*popup, *root),
        layout::sizeOf(*popup, 342, 400),
    });
    auto dashed = std::make_shared<ui::View>(ui::Rect{16, 60, 310, 1});
    dashed->accessibilityIdentifier = "ConfirmAccount.dashed";
    popup->addSubview(dashed);
    auto description = std::make_shared<ui::Label>(ui::Rect{16, 76, 310, 140});
    description->accessibilityIdentifier = "ConfirmAccount.description";
    // Zero lifts the line limit; the request text contains line breaks and an address of unknown
    // length.
    description->numberOfLines = 0;
    popup->addSubview(description);
    // The buttons are 44 high and start 56 apart, which leaves gaps of 12. The last one ends at
    // 344 + 44 = 388, again 12 above the popup's lower edge at 400.
    auto resend = confirmAccountButton("ConfirmAccount.resend", "confirm_account_resend", {16, 232, 310, 44});
    auto change = confirmAccountButton("ConfirmAccount.change", "confirm_account_change_mail", {16, 288, 310, 44});
    auto logout = confirmAccountButton("ConfirmAccount.logout", "confirm_account_logout", {16, 344, 310, 44});
    popup->addSubview(resend);
    popup->addSubview(change);
    popup->addSubview(logout);
    popupView = popup;
    dashedView = dashed;
    descriptionLabel = description;
    resentButton = resend;
    changeEmailButton = change;
    logoutButton = logout;
    setView(root);
}

void ConfirmAccountController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    drawDashedLine();
    if (auto label = descriptionLabel.lock()) label->setAttributedText(requestText(storedMail()));
    // The targets are registered with a shared pointer to this controller, so it must already be
    // owned by a shared_ptr when its view loads.
    auto self = std::static_pointer_cast<ConfirmAccountController>(shared_from_this());
    if (auto button = resentButton.lock())
        button->addTarget(self, &ConfirmAccountController::resendConfirmEmailButtonPressed, ui::touchUpInside);
    if (auto button = changeEmailButton.lock())
        button->addTarget(self, &ConfirmAccountController::changeEmailButtonPressed, ui::touchUpInside);
    if (auto button = logoutButton.lock())
        button->addTarget(self, &ConfirmAccountController::logoutButtonPressed, ui::touchUpInside);
}

// Draws the line as a stroked shape along the strip's width. The strip has its frame since
// loadView, so its bounds can be used here before any layout pass.
void ConfirmAccountController::drawDashedLine() {
    auto strip = dashedView.lock();
    if (!strip) return;
    auto line = std::make_shared<ui::ShapeLayer>();
    line->lineWidth = 1;
    line->strokeColor = ui::Color::white();
    // Dashes of 6 and gaps of 5 repeat every 11 points: a width of 310 holds 28 full repeats (308)
    // and ends with a dash cut to 2.
    line->lineDashPattern = {6, 5};
    const auto bounds = strip->bounds();
    line->path.move({bounds.minX(), 0});
    line->path.addLine({bounds.maxX(), 0});
    strip->setClipsToBounds(true);
    strip->layer().insertSublayer(line, 0);
    strip->setBackgroundColor(ui::Color());
}

void ConfirmAccountController::resendConfirmEmailButtonPressed() {
    // The request holds the popup weakly, so closing it while the mail is being sent does not keep
    // it alive until the reply.
    std::weak_ptr<ConfirmAccountController> weak = std::static_pointer_cast<ConfirmAccountController>(shared_from_this());
    ResendRegistrationMailService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                            [weak](fnd::Result<ResendRegistrationMailService::ResponseModel> result) {
                                                auto screen = weak.lock();
                                                if (result.isFailure()) {
                                                    // A failure is reported even when the popup has
                                                    // gone; the toast then gets no view to appear on. A
                                                    // success has nothing to update in that case and is
                                                    // dropped.
                                                    ToastPresenter::shared()->showOn(errorToastText(result.error()),
                                                                                     ToastStyle::legacyError,
                                                                                     screen ? screen->view() : nullptr);
                                                    return;
                                                }
                                                if (screen) screen->showResentState();
                                            });
}

// Switches the popup to its final look. Both animations last 0.6 seconds, so the text, the
// background and the button change together.
void ConfirmAccountController::showResentState() {
    // The address is read once and copied into the closure, so the animation depends on neither
    // this controller nor the stored user.
    const auto mail = storedMail();
    if (auto label = descriptionLabel.lock()) {
        std::weak_ptr<ui::Label> weakLabel = label;
        ui::View::transition(label, 0.6, ui::transitionCrossDissolve, [weakLabel, mail] {
            if (auto shown = weakLabel.lock()) shown->setAttributedText(resentText(mail));
        });
    }
    std::weak_ptr<ui::View> weakPopup = popupView;
    std::weak_ptr<ui::Button> weakButton = resentButton;
    // Fading the button leaves it in the popup, and the two buttons below keep their places.
    ui::View::animate(0.6, [weakPopup, weakButton] {
        if (auto popup = weakPopup.lock()) popup->setBackgroundColor(ui::Color(0, 170.0 / 255, 229.0 / 255, 1));
        if (auto button = weakButton.lock()) button->setAlpha(0);
    });
}

// The new screen is presented on top and this popup is not dismissed, so it is still there
// underneath.
void ConfirmAccountController::changeEmailButtonPressed() { present(std::make_shared<ChangeEmailController>(), true); }

void ConfirmAccountController::logoutButtonPressed() {
    UserSessionManager::logout();
    // The presenter is taken before dismiss, because the link to it belongs to the presentation
    // that dismiss ends.
    auto presenter = presentingViewController();
    // The presenter may be the navigation controller itself or a screen inside one. If neither
    // gives a navigation controller, the session still ends and the popup closes, but no route is
    // triggered.
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(presenter);
    if (!navigation && presenter) navigation = presenter->navigationController();
    dismiss(true);
    if (navigation) std::make_shared<OnBoardingCoordinator>(navigation)->trigger(OnBoardingRoute::main(nullptr, true));
}

} // namespace drovo
