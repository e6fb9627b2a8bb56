#pragma once
// Fixture of the wizard's cells: deterministic dispatch, the kit's and the
// markets' resources, a few texts, a key window to put a cell in, and a
// recorder of what a cell sends on the wizard's action relay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

class MarketsCreateCellsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerUIKitResources();
        registerMarketsKitResources();
        fnd::LocalizationTable::main().addTexts({
            {"markets.name_validator.error", "Inserisci un nome"},
            {"markets.name_validator.counter_error", "Almeno 3 caratteri"},
            {"markets_create_wizard.forward_button.title", "Avanti"},
            {"markets_create_wizard.forward_button.save_title", "Salva"},
            {"markets_create_wizard.back_button.title", "Indietro"},
        });
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        subscription =
            relay.asObservable().subscribe([this](const MarketsCreateWizardActionPair& pair) { sent.push_back(pair); });
    }
    void TearDown() override {
        subscription.dispose();
        window->setRootViewController(nullptr);
        window.reset();
        DispatchTestMode::TearDown();
    }
    // Puts a view in the window, at the origin.
    template <class V>
    std::shared_ptr<V> show(std::shared_ptr<V> view, double width = 390) {
        window->addSubview(view);
        // A row of the wizard's list as wide as a phone's (or the width), as tall as its content.
        if (view->frame().size.width == 0) {
            const auto fitted =
                view->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel);
            view->setFrame({0, 0, width, std::max(fitted.height, 52.0)});
        }
        window->layoutIfNeeded();
        return view;
    }
    // The images a person sees (the check boxes' squares) and the wizard's
    // white page behind the cells, for lookFaults.
    void drawAsTheProgram() {
        installImageCatalogue();
        window->setBackgroundColor(ui::Color::white());
    }
    // What a person would see wrong in the window ("KIND VIEW"), after a
    // layout pass; the pictures' grey placeholders aside (nothing serves them here).
    std::vector<std::string> lookFaults() const {
        window->layoutIfNeeded();
        std::vector<std::string> out;
        for (const auto& fault : ui::checkLooks(*window))
            if (fault.kind != "placeholder") out.push_back(fault.kind + " " + fault.view + " " + fault.detail);
        return out;
    }
    // The view's frame in the window's coordinates.
    static ui::Rect inWindow(const ui::View& view) {
        const auto origin = view.convertToWindow({0, 0});
        return {origin.x, origin.y, view.bounds().size.width, view.bounds().size.height};
    }
    UIDriver driver() const { return UIDriver(window); }

    std::shared_ptr<ui::Window> window;
    MarketsCreateWizardActionRelay relay;
    std::vector<MarketsCreateWizardActionPair> sent;
    rx::Disposable subscription;
};

// Counts the layouts a container asks of the wizard.
class MarketsCreateRecordingDelegate : public MarketsCreateWizardCellDelegate {
public:
    void invalidateLayout() override { ++invalidations; }
    int invalidations = 0;
};

} // namespace drovo::test
