#include <gmock/gmock.h>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace {

enum class AccountRoute { login, recover, close, back, loginThenRecover };

class AccountCoordinator : public ui::Coordinator<AccountRoute> {
public:
    AccountCoordinator() : Coordinator(std::make_shared<ui::NavigationController>(), AccountRoute::login) {}
    ui::Transition prepareTransition(AccountRoute route) override {
        switch (route) {
        case AccountRoute::login: return ui::Transition::set({named("login")});
        case AccountRoute::recover: return ui::Transition::push(named("recover"), false);
        case AccountRoute::close: return ui::Transition::dismiss(false);
        case AccountRoute::back: return ui::Transition::pop(true);
        case AccountRoute::loginThenRecover:
            return ui::Transition::multiple({ui::Transition::popToRoot(false), ui::Transition::push(named("recover"), true),
                                             ui::Transition::present(named("sheet"), false)});
        }
        return ui::Transition::none();
    }
    static std::shared_ptr<ui::ViewController> named(const std::string& title) {
        auto vc = std::make_shared<ui::ViewController>();
        vc->setTitle(title);
        return vc;
    }
    std::shared_ptr<ui::NavigationController> nav() const {
        return std::static_pointer_cast<ui::NavigationController>(rootViewController());
    }
};

std::vector<std::string> titles(const ui::NavigationController& nav) {
    std::vector<std::string> out;
    for (auto& vc : nav.viewControllers()) out.push_back(vc->title().value_or(""));
    return out;
}

class Coordinators : public DispatchTestMode {
protected:
    void TearDown() override {
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
};

TEST_F(Coordinators, StrongRouterKeepsItsCoordinatorAndWeakOneLetsItGo) {
    ui::StrongRouter<AccountRoute> strong;
    ui::WeakRouter<AccountRoute> weak;
    std::weak_ptr<AccountCoordinator> watched;
    {
        auto c = std::make_shared<AccountCoordinator>();
        c->start();
        strong = c->strongRouter();
        watched = c;
    }
    EXPECT_FALSE(watched.expired());
    strong.trigger(AccountRoute::recover);
    EXPECT_THAT(titles(*watched.lock()->nav()), testing::ElementsAre("login", "recover"));
    strong = {};
    EXPECT_TRUE(watched.expired());

    {
        auto c = std::make_shared<AccountCoordinator>();
        weak = c->weakRouter();
        watched = c;
        EXPECT_TRUE(weak.isAlive());
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(weak.isAlive());
    weak.trigger(AccountRoute::recover); // nothing happens, nothing crashes
    EXPECT_EQ(weak.viewController(), nullptr);
}

} // namespace

namespace {

TEST_F(Coordinators, RoutesPerformTheirTransitionsInOrder) {
    auto c = std::make_shared<AccountCoordinator>();
    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(c->rootViewController());
    window->makeKeyAndVisible();
    c->start();
    auto router = c->weakRouter();
    router.trigger(AccountRoute::recover);
    router.trigger(AccountRoute::recover);
    EXPECT_THAT(titles(*c->nav()), testing::ElementsAre("login", "recover", "recover"));

    bool done = false;
    router.trigger(AccountRoute::loginThenRecover, [&] { done = true; });
    EXPECT_THAT(titles(*c->nav()), testing::ElementsAre("login", "recover"));
    EXPECT_FALSE(done); // the animated push has not finished: the present waits
    EXPECT_EQ(c->nav()->presentedViewController(), nullptr);
    dispatch::TestMode::advance(0.35);
    ASSERT_NE(c->nav()->presentedViewController(), nullptr);
    EXPECT_EQ(c->nav()->presentedViewController()->title(), "sheet");
    EXPECT_TRUE(done);

    router.trigger(AccountRoute::close);
    EXPECT_EQ(c->nav()->presentedViewController(), nullptr);
    router.trigger(AccountRoute::back);
    dispatch::TestMode::advance(0.35);
    EXPECT_THAT(titles(*c->nav()), testing::ElementsAre("login"));
}

} // namespace
