#pragma once
// The proposal detail screen as the market opens it: a container over new
// repositories and the market's coordinator rooted at a stack in the key
// window, the texts the screen reads, the league of MarketsTradesTest with
// player 11 stored too, and the views a person looks at and touches.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailCreditsView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailParticipantView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {

class MarketsTradesDetailScreenTest : public MarketsTradesTest {
protected:
    void SetUp() override {
        MarketsTradesTest::SetUp();
        fnd::LocalizationTable::main().addTexts({
            {"markets_play.trades.send_offer.button_title", "Invia proposta"},
            {"markets_play.trades.accept_offer.button_title", "Accetta proposta"},
            {"markets_play.trades.reject_offer.button_title", "Rifiuta"},
            {"markets_play.trades.delete_offer.button_title", "Elimina proposta"},
            {"markets_play.trades.offer_credits.button_title", "Offri crediti"},
            {"markets_play.trades.request_credits.button_title", "Richiedi crediti"},
            {"markets_play.trades.proposal", "Proposta"},
            {"markets.toast_success_message", "Fatto"},
            {"popup.button_delete", "Elimina"},
            {"popup.button_cancel", "Annulla"},
            {"done", "Fine"},
        });
        storeLeague();
        storePlayer(11, "Undici", "C", 15);
    }
    void TearDown() override {
        detail.reset();
        MarketsTradesTest::TearDown();
        below.reset();
    }

    // The first screen, with the market's coordinator on its stack.
    void openStack() {
        below = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(below);
        window->setRootViewController(navigation);
        settle();
    }
    std::shared_ptr<MarketsPlayTradesCoordinator> coordinator() {
        auto container = std::make_shared<MarketsPlayTradesDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<DefaultMarketsPlayTradesRepository>(), std::make_shared<RealmMarketsPlayRepository>(), nullptr,
            nullptr, runningItem());
        return std::make_shared<MarketsPlayTradesCoordinator>(navigation, container);
    }
    // Opens the route as the market's screens do and keeps the screen it shows.
    void open(MarketsPlayTradesRoute route) {
        if (!navigation) openStack();
        coordinator()->trigger(std::move(route));
        settle();
        detail = shownDetail();
    }
    std::shared_ptr<MarketsPlayTradesProposalDetailController> shownDetail() const {
        auto presented = navigation->presentedViewController();
        if (auto modal = std::dynamic_pointer_cast<ui::NavigationController>(presented))
            return std::dynamic_pointer_cast<MarketsPlayTradesProposalDetailController>(modal->topViewController());
        return std::dynamic_pointer_cast<MarketsPlayTradesProposalDetailController>(navigation->topViewController());
    }
    MarketsTeam team(std::int64_t id) const { return *DefaultMarketsLeagueRepository().team(id); }
    MarketsPlayer player(std::int64_t id) const { return DefaultMarketsLeagueRepository().players({id}).at(0); }

    UIDriver screen() const { return UIDriver(detail->view()); }
    std::shared_ptr<MarketsPlayTradesProposalDetailParticipantView> side(bool sender) const {
        return (sender ? detail->senderView : detail->receiverView).lock();
    }
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> credits(bool sender) const {
        return side(sender)->creditsView.lock();
    }
    // The identifier of one side's view ("...senderView"), which its parts' identifiers extend.
    static std::string sideIdentifier(bool sender) {
        return std::string("MarketsPlayTradesProposalDetailController.") + (sender ? "senderView" : "receiverView");
    }
    // A person's taps and typing on one side's credits control, found on the
    // whole screen by that side's identifiers.
    void tapAddCredits(bool sender) {
        ASSERT_TRUE(screen().tap(sideIdentifier(sender) + ".creditsView.button"));
        settle();
    }
    // The field refuses every edit and writes its own text.
    void typeCredits(bool sender, const std::string& text) {
        auto field = credits(sender)->textField.lock();
        ASSERT_TRUE(isShown(field) && field->isFirstResponder());
        field->type(text);
    }
    // The keyboard's "Fine" ends the typing.
    void finishCredits(bool sender) {
        auto field = credits(sender)->textField.lock();
        ASSERT_TRUE(field && field->inputAccessoryView);
        ASSERT_TRUE(UIDriver(field->inputAccessoryView).tap("Fine"));
        settle();
    }
    void removeCredits(bool sender) {
        ASSERT_TRUE(screen().tap(sideIdentifier(sender) + ".creditsView.removeCreditsButton"));
        settle();
    }
    std::string creditsText(bool sender) const { return credits(sender)->textField.lock()->text(); }
    double addCreditsAlpha(bool sender) const { return credits(sender)->buttonView.lock()->alpha(); }
    bool isSendEnabled() const { return detail->sendProposalButton.lock()->isEnabled(); }
    void tapSend() { ASSERT_TRUE(screen().tap("MarketsPlayTradesProposalDetailController.sendProposalButton")); }
    static bool isShown(const std::shared_ptr<ui::View>& view) {
        for (auto v = view; v; v = v->superview())
            if (v->isHidden()) return false;
        return view != nullptr;
    }

    std::shared_ptr<MarketsPlayTradesProposalDetailController> detail;
    // The screen the market opened from.
    std::shared_ptr<ui::ViewController> below;
};

} // namespace drovo::test
