// A screen built the way the application builds them: a base controller that
// loads the layout named after the screen, outlets connected by the layout
// builder, a view model bound in viewDidLoad, keyboard notifications handled.
#include <gmock/gmock.h>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

using namespace drovo::test;

namespace {

// Loading runs in a fixed order: the keyboard observers are registered first and setupBindings is
// called last. An override of setupBindings can therefore count on the layout having connected its
// outlets, and on keyboard events already reaching the two handlers.
class BaseController : public ui::ViewController {
public:
    explicit BaseController(std::string nib) : ViewController(std::move(nib)) {}
    void viewDidLoad() override {
        // The callbacks stored with the notification center hold the controller weakly. A strong
        // capture would keep the screen alive after it leaves the navigation stack, and the expiry
        // checks in the first test would fail. weak_from_this also needs the controller to be
        // owned by a shared_ptr, as it is wherever these tests load one.
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        auto& center = fnd::NotificationCenter::defaultCenter();
        showToken_ = center.addObserver(ui::Notifications::keyboardWillShow, nullptr, [weak](const fnd::Notification& n) {
            // The cast is unchecked, which holds because the weak pointer was taken from this same
            // BaseController. If the controller has gone, lock gives null and the notification is
            // ignored.
            if (auto self = std::static_pointer_cast<BaseController>(weak.lock()))
                self->keyboardWillShow(ui::Application::keyboardInfo(n.userInfo));
        });
        hideToken_ = center.addObserver(ui::Notifications::keyboardWillHide, nullptr, [weak](const fnd::Notification& n) {
            if (auto self = std::static_pointer_cast<BaseController>(weak.lock()))
                self->keyboardWillHide(ui::Application::keyboardInfo(n.userInfo));
        });
        // Calling the virtual here reaches the subclass's override. From the constructor it would
        // run the empty base version.
        setupBindings();
    }
    virtual void setupBindings() {}
    virtual void keyboardWillShow(const ui::KeyboardInfo&) {}
    virtual void keyboardWillHide(const ui::KeyboardInfo&) {}

protected:
    // Subscriptions put here end with the controller. As a base class member the bag is destroyed
    // after the members of the derived screen, such as its viewModel.
    rx::DisposeBag bag;

private:
    fnd::NotificationCenter::ObserverToken showToken_, hideToken_;
};

// Text comes in through username and password, a login request through loginTapped, and the answer
// goes out through message. Nothing here refers to a view, so the screen's bindings are the only
// link between the two.
struct LoginModel {
    rx::BehaviorRelay<std::optional<std::string>> username{std::nullopt};
    rx::BehaviorRelay<std::optional<std::string>> password{std::nullopt};
    rx::PublishRelay<rx::Void> loginTapped;
    rx::BehaviorRelay<std::optional<std::string>> message{std::nullopt};
    rx::DisposeBag bag;
    LoginModel() {
        // The subscription keeps the model's bare address, so a model must stay where it was
        // built; the tests create it with make_shared. The bag is declared last and so destroyed
        // first, which ends the subscription before the relays go.
        auto self = this;
        loginTapped.asObservable()
            .subscribe([self](const rx::Void&) {
                // A name never entered counts as empty and so as too short. With "al" the size is
                // 2 and the refusal is sent; with "mario" it is 5 and the message becomes
                // "Benvenuto mario".
                auto u = self->username.value().value_or("");
                self->message.accept(u.size() >= 3 ? "Benvenuto " + u : "Nome troppo corto");
            })
            .disposed(bag);
    }
};

class LoginScreen : public BaseController {
public:
    // The name passed to the base must equal the one SetUp registers buildLogin under, or the
    // outlets are never connected.
    explicit LoginScreen(std::shared_ptr<LoginModel> model) : BaseController("LoginScreen"), viewModel(std::move(model)) {}
    // The outlets are weak because the view tree owns the views. They lock to null until
    // buildLogin has filled them in, so nothing may use them before the view is loaded.
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::TextField> usernameTextField, passwordTextField;
    std::weak_ptr<ui::Button> loginButton;
    std::weak_ptr<ui::Label> messageLabel;
    std::shared_ptr<LoginModel> viewModel;

    void setupBindings() override {
        auto user = usernameTextField.lock();
        auto pass = passwordTextField.lock();
        ui::reactive::text(user).bind(viewModel->username).disposed(bag);
        ui::reactive::text(pass).bind(viewModel->password).disposed(bag);
        ui::reactive::tap(loginButton.lock()).bind(viewModel->loginTapped).disposed(bag);
        // This binding runs the other way, from the model to the label. A BehaviorRelay replays
        // its current value, so the label is given the initial nullopt as soon as it is bound.
        viewModel->message.asObservable().bind(ui::reactive::textBinder(messageLabel.lock())).disposed(bag);
        std::weak_ptr<ui::TextField> weakPass = pass;
        ui::reactive::controlEvent(user, ui::editingDidEndOnExit)
            .subscribe([weakPass](const rx::Void&) {
                if (auto p = weakPass.lock()) p->becomeFirstResponder();
            })
            .disposed(bag);
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        ui::reactive::controlEvent(pass, ui::editingDidEndOnExit)
            .subscribe([weak, this](const rx::Void&) {
                // The closure uses this directly, so the weak check has to come first. Capturing a
                // shared_ptr instead would form a cycle: the controller owns the bag, the bag the
                // subscription, and the subscription the controller.
                if (!weak.lock()) return;
                view()->endEditing(true);
                // Return on the password field feeds the same relay as the button, so both ways of
                // logging in run the same check in LoginModel.
                viewModel->loginTapped.accept({});
            })
            .disposed(bag);
    }
    void keyboardWillShow(const ui::KeyboardInfo& info) override {
        auto s = scrollView.lock();
        // The block captures s and info by reference, so it depends on animate running it before
        // this method returns. The first test reads the new inset straight after posting the
        // notification.
        ui::View::animate(info.animationDuration, [&] {
            s->contentInset.bottom = info.endFrame.height();
            s->setScrollIndicatorInsets(s->contentInset);
        });
    }
};

std::shared_ptr<ui::View> buildLogin(LoginScreen& owner) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 844});
    auto user = std::make_shared<ui::TextField>(ui::Rect{16, 100, 358, 44});
    user->accessibilityIdentifier = "username";
    user->setPlaceholder("Username");
    user->returnKeyType = ui::ReturnKeyType::next;
    auto pass = std::make_shared<ui::TextField>(ui::Rect{16, 160, 358, 44});
    pass->accessibilityIdentifier = "password";
    pass->isSecureTextEntry = true;
    auto button = std::make_shared<ui::Button>(ui::Rect{16, 220, 358, 44});
    button->accessibilityIdentifier = "login";
    button->setTitle("Accedi");
    auto message = std::make_shared<ui::Label>(ui::Rect{16, 280, 358, 21});
    message->accessibilityIdentifier = "message";
    root->addSubview(scroll);
    // The braced list needs a single element type, hence the conversions to ViewPtr. After this
    // loop the scroll view owns the controls; without it they would be destroyed on return and the
    // weak outlets would be empty.
    for (ui::ViewPtr v : {ui::ViewPtr(user), ui::ViewPtr(pass), ui::ViewPtr(button), ui::ViewPtr(message)}) scroll->addSubview(v);
    owner.scrollView = scroll;
    owner.usernameTextField = user;
    owner.passwordTextField = pass;
    owner.loginButton = button;
    owner.messageLabel = message;
    return root;
}

class Screens : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // Must happen before any test asks a LoginScreen for its view, since that is when the
        // layout is looked up by name.
        ui::LayoutBuilderRegistry::shared().registerNibFor<LoginScreen>("LoginScreen", buildLogin);
    }
    void TearDown() override {
        // The first responder, the registry and the application object are shared by the whole
        // process, so whatever is left in them would be seen by the next test.
        if (auto r = ui::View::currentFirstResponder()) r->resignFirstResponder();
        ui::LayoutBuilderRegistry::shared().removeAll();
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
};

TEST_F(Screens, ScreenCanBeTypedIntoTappedAndRead) {
    auto model = std::make_shared<LoginModel>();
    auto screen = std::make_shared<LoginScreen>(model);
    auto nav = std::make_shared<ui::NavigationController>(screen);
    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    UIDriver driver(window);

    ASSERT_TRUE(driver.type("username", "mario"));
    EXPECT_EQ(model->username.value(), "mario");
    ASSERT_TRUE(driver.pressReturn("username"));
    EXPECT_TRUE(driver.find<ui::TextField>("password")->isFirstResponder());
    ASSERT_TRUE(driver.type("password", "segreto"));
    EXPECT_EQ(model->password.value(), "segreto");
    ASSERT_TRUE(driver.pressReturn("password")); // ends editing and logs in
    EXPECT_EQ(ui::View::currentFirstResponder(), nullptr);
    EXPECT_EQ(driver.text("message"), "Benvenuto mario");

    // After the replacement and an empty edit the model must hold "al", otherwise the refusal
    // expected below would not appear.
    driver.find<ui::TextField>("username")->setText("al");
    driver.find<ui::TextField>("username")->type("");
    ASSERT_TRUE(driver.tap("Accedi"));
    EXPECT_EQ(driver.text("message"), "Nome troppo corto");
    EXPECT_THAT(driver.dump(), testing::HasSubstr("Label #message (16 280; 358 21) \"Nome troppo corto\""));

    // The keyboard's top at 508 plus its height of 336 reaches 844, the bottom of the layout. The
    // handler takes the height alone as the inset.
    ui::Application::shared().postKeyboardWillShow({{0, 508, 390, 336}, 0.25});
    EXPECT_EQ(screen->scrollView.lock()->contentInset.bottom, 336);
    EXPECT_EQ(screen->scrollView.lock()->verticalScrollIndicatorInsets.bottom, 336);

    // Released with its model after the pop.
    std::weak_ptr<LoginScreen> weakScreen = screen;
    std::weak_ptr<LoginModel> weakModel = model;
    // With the local references dropped, the navigation controller's stack is what still holds the
    // screen, and the screen holds the model. Replacing the stack must release both, once the
    // queued work has run.
    screen.reset();
    model.reset();
    nav->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakModel.expired());
}

TEST_F(Screens, LayoutBuildersAndScenesOnlyFitTheirClass) {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    // The layout of the login screen loaded by another controller builds nothing.
    ui::ViewController other("LoginScreen");
    // buildLogin takes a LoginScreen, and the owner offered here is a plain ViewController, so the
    // registry returns null instead of calling the builder with the wrong type.
    EXPECT_EQ(registry.instantiateNib("LoginScreen", ui::NibOwner{&other, nullptr}), nullptr);

    int made = 0;
    registry.registerScene(
        "Main", "login",
        [&] {
            ++made;
            return std::make_shared<LoginScreen>(std::make_shared<LoginModel>());
        },
        true);
    EXPECT_EQ(registry.instantiate<ui::NavigationController>("Main", "login"), nullptr);
    auto login = registry.instantiate<LoginScreen>("Main", "login");
    ASSERT_NE(login, nullptr);
    // This has to be checked before the next line, because asking for view() is what loads it and
    // connects the outlets.
    EXPECT_FALSE(login->isViewLoaded()); // made, not loaded
    EXPECT_NE(login->view(), nullptr);
    EXPECT_NE(login->usernameTextField.lock(), nullptr);
    EXPECT_EQ(registry.instantiate<LoginScreen>("Main", "missing"), nullptr);
    EXPECT_NE(registry.instantiateInitial("Main"), nullptr);
}

} // namespace
