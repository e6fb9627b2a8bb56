/*
 * Builds a search controller with a restyled bar and keeps that style when the platform changes
 * it. make wires the bar, then setUpStyle stores weak references to the text field and its
 * placeholder label, which applySearchBarStyle, viewDidLoad and viewDidLayoutSubviews lock before
 * use. An observer on the placeholder colour queues a repaint on the main queue. makePlain stops
 * after the wiring, so setUpStyle never fills those references and the later field styling is
 * skipped.
 */
#include "Core/ViewControllers/MainSearchController.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {
ui::Color mainSearchPlaceholderColor() { return ui::Color::grey(1, 0.7); }
ui::Color mainSearchFieldColor() { return {20 / 255.0, 82 / 255.0, 204 / 255.0}; }
} // namespace

MainSearchController::MainSearchController(std::shared_ptr<ui::ViewController> searchResultsController)
    : ui::SearchController(std::move(searchResultsController)) {}

MainSearchController::~MainSearchController() { Logger::log("Deallocated", logFile); }

std::shared_ptr<MainSearchController> MainSearchController::make(std::shared_ptr<ui::ViewController> searchResultsController) {
    // The constructor is private, so make_shared cannot reach it. The two steps after it run once
    // a shared_ptr owns the object, which weak_from_this in setUpStyle depends on.
    std::shared_ptr<MainSearchController> controller(new MainSearchController(std::move(searchResultsController)));
    controller->connectSearchBar();
    controller->setUpStyle();
    return controller;
}

std::shared_ptr<MainSearchController> MainSearchController::makePlain() {
    std::shared_ptr<MainSearchController> controller(new MainSearchController(nullptr));
    controller->connectSearchBar();
    return controller;
}

void MainSearchController::setUpStyle() {
    auto& bar = searchBar();
    auto field = bar->searchTextField();
    searchBarTextField = field;
    searchBarPlaceholderLabel = field->placeholderLabel();
    bar->isTranslucent = false;
    bar->setTintColor(ui::Color::white());
    bar->barTintColor = ui::Color::white();
    bar->setImage(ui::Image::named("search.icon"), ui::SearchBarIcon::search, ui::controlStateNormal);
    applySearchBarStyle();
    // Without a placeholder label there is no colour to watch, and the last line of this method
    // would dereference null.
    if (searchBarPlaceholderLabel.expired()) return;
    // The platform greys the placeholder again (a search becoming active):
    // it turns back to white at 70 % on the next main-queue turn.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto restore = [weak](const ui::Color& color) {
        // Only the platform's grey passes, so the white written by the queued block does not queue
        // another one.
        if (color != ui::Color::systemGray()) return;
        dispatch::Queue::main()->async([weak] {
            auto self = std::static_pointer_cast<MainSearchController>(weak.lock());
            if (!self) return;
            if (auto field = self->searchBarTextField.lock()) field->setPlaceholderTextColor(mainSearchPlaceholderColor());
        });
    };
    placeholderObservation_ = field->observePlaceholderTextColor(restore);
    // The observer is for later changes; this call tests the colour the placeholder has now.
    restore(field->placeholderLabel()->textColor);
}

void MainSearchController::applySearchBarStyle() {
    auto field = searchBarTextField.lock();
    if (field) {
        field->textColor = ui::Color::white();
        field->setBackgroundColor(mainSearchFieldColor());
        field->font = latoFont(LatoFace::medium, 17);
    }
    if (auto placeholder = searchBarPlaceholderLabel.lock()) {
        placeholder->font = latoFont(LatoFace::medium, 17);
        // The field's setter is preferred; the label is coloured directly only when the field is
        // gone.
        if (field) field->setPlaceholderTextColor(mainSearchPlaceholderColor());
        else placeholder->textColor = mainSearchPlaceholderColor();
    }
}

void MainSearchController::viewDidLoad() {
    ui::SearchController::viewDidLoad();
    // Active, the search covers the screen beneath it: its results stand on white.
    view()->setBackgroundColor(ui::Color::white());
    if (auto field = searchBarTextField.lock()) {
        field->textColor = ui::Color::white();
        field->font = latoFont(LatoFace::medium, 17);
    }
}

void MainSearchController::viewDidLayoutSubviews() {
    ui::SearchController::viewDidLayoutSubviews();
    // Repeated at each layout pass, so a colour changed without passing the observer's grey test
    // is put back too.
    if (auto field = searchBarTextField.lock()) field->setPlaceholderTextColor(mainSearchPlaceholderColor());
}

} // namespace drovo
