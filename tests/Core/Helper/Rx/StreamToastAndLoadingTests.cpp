// The error toast of a failed reactive load and the loading binder.
#include <gmock/gmock.h>

#include "Core/Helper/Rx/CatchShowingToast.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/BindLoading.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/UIKitTest.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {
namespace {

class StreamToasts : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The real presenter goes into the shared slot, so the tests look at actual banners and
        // not at recorded texts.
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
        window->setRootViewController(std::make_shared<ui::ViewController>());
    }
    void TearDown() override {
        // Moves the virtual clock on first, so that delayed work of a banner still runs while the
        // presenter and the window are there.
        dispatch::TestMode::advance(10);
        ToastPresenter::setShared(nullptr);
        UIKitTest::TearDown();
    }
    // The result is empty both without a banner and for a banner without text. It relies on a
    // current banner keeping its label alive, since the label is held weakly.
    static std::string legacyText() {
        auto toast = ToastView::currentBanner();
        return toast ? toast->descriptionLabel.lock()->text().value_or("") : "";
    }
};

TEST_F(StreamToasts, AFailedLoadShowsTheErrorTextAndPassesTheErrorOn) {
    struct Case {
        fnd::Error error;
        std::string shown;
    };
    // The text comes from the domain in the first case; in the second the description entry wins
    // over the domain.
    const Case cases[] = {
        {fnd::Error("Nessun Articolo Trovato", 0), "Nessun Articolo Trovato"},
        {fnd::Error(fnd::Error::urlErrorDomain, -1009,
                    {{fnd::Error::localizedDescriptionKey, "Connessione a Internet assente."}}),
         "Connessione a Internet assente."},
    };
    for (const auto& c : cases) {
        std::optional<fnd::Error> received;
        // The source fails while it is being subscribed to, so banner and error are both there on
        // return and no queue has to run.
        catchShowingToast(rx::Observable<int>::error(c.error))
            .subscribe([](const int&) {}, [&](const fnd::Error& e) { received = e; });
        // Nothing hides the banner between the rounds, so the second error must have replaced the
        // first one's text.
        EXPECT_EQ(legacyText(), c.shown);
        EXPECT_TRUE(ToastView::currentBanner()->isError);
        EXPECT_EQ(received, c.error);
    }
    // Values pass untouched and show nothing.
    ToastView::hideBanner(false);
    dispatch::TestMode::runUntilIdle();
    std::vector<int> values;
    catchShowingToast(rx::Observable<int>::from({1, 2})).subscribe([&](const int& v) { values.push_back(v); });
    EXPECT_THAT(values, testing::ElementsAre(1, 2));
    EXPECT_FALSE(ToastView::currentBanner());
}

TEST_F(StreamToasts, TheLoadingFlagShowsTheOverlayOnceForRepeatedTrueAndHidesOnFalse) {
    auto overlay = ActivityIndicatorView::shared();
    rx::PublishRelay<bool> loading;
    auto binding = bindLoading(loading.asObservable().asDriver(false));
    loading.accept(true);
    // The repeated true must not count again: with a counter of 2, the single false below would
    // leave the overlay on screen.
    loading.accept(true);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(overlay->counter(), 1);
    EXPECT_EQ(overlay->superview(), window);
    EXPECT_TRUE(overlay->isUserInteractionEnabled()) << "it takes the touches";
    loading.accept(false);
    // Time is advanced, not just the queue drained, so that a timed hide can finish before the
    // superview is checked.
    dispatch::TestMode::advance(0.3);
    EXPECT_EQ(overlay->counter(), 0);
    EXPECT_FALSE(overlay->superview());
    // The relay lives on after this, so the next true shows that only the binding linked it to the
    // shared overlay.
    binding.dispose();
    loading.accept(true);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(overlay->counter(), 0);
}

} // namespace
} // namespace drovo
