#pragma once
// Fixture of the kit's tests: the deterministic dispatch mode, the kit's
// resources as start-up registers them, and a window to show views in.
#include <memory>

#include "Core/Helper/ToastPresenter.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {

class UIKitTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerUIKitResources();
        // Toasts are drawn as the application draws them.
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        if (auto responder = ui::View::currentFirstResponder()) responder->resignFirstResponder();
        window.reset();
        ToastPresenter::setShared(nullptr);
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
    // Puts the view in the window and lays it out.
    template <class V>
    std::shared_ptr<V> show(std::shared_ptr<V> view) {
        window->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }

    std::shared_ptr<ui::Window> window;
};

} // namespace drovo::test
