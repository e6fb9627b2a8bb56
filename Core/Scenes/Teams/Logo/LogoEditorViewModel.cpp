/*
 * Holds the logo being edited as six separate relays and derives from them the grid, the marked
 * item and the preview. A tapped item is written to the part that the open tab, and for colours
 * the chosen slot, points at; reset writes the starting logo back. A save runs in two steps, first
 * the upload and then a fresh read of the teams or the league profile, and only when both succeed
 * does the screen close. All of this lives in a shared State that callbacks hold weakly, so a late
 * reply finds either a live state or nothing.
 */
#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <cstdio>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/Teams/Logo/EditLogoUpload.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorController.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {
using LogoCell = ShirtLogoEditorCellViewModel;
using LogoSections = std::vector<ShirtLogoEditorSection>;

// Pads to the form the item identifiers use: 3 gives "03" and 12 gives "12". The grid finds the
// chosen item by comparing strings, so "3" would not match "03".
std::string logoEditorTwoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
} // namespace

// Kept behind a shared_ptr so that requests and subscriptions can take weak references to it;
// shared_from_this fails on a State that is not owned that way.
struct LogoEditorViewModel::State : std::enable_shared_from_this<State> {
    LogoModel start;
    EditLogoService::ServiceType type = EditLogoService::ServiceType::team;
    rx::BehaviorRelay<int> selectedColorTab{1};
    rx::BehaviorRelay<ShirtLogoElementType> selectedSection{ShirtLogoElementType::logoShape};
    rx::PublishRelay<LogoCell> selectedItem;
    rx::PublishRelay<rx::Void> doneButtonPressed, resetButtonPressed;
    // One relay for each part of the logo. Their values taken together are the current logo; no
    // other copy is kept in step with them.
    rx::BehaviorRelay<std::string> first{std::string()}, second{std::string()}, third{std::string()}, shape{std::string()},
        pattern{std::string()}, symbol{std::string()};
    rx::BehaviorRelay<float> uploadProgressRelay{0.0f};
    std::string doneDescription;
    std::weak_ptr<LogoEditorController> referenceController;
    std::vector<LogoCell> shapes, symbols, palette;
    // True from the start of the upload until done or fail, so it covers the second request as
    // well.
    bool saving = false;
    rx::DisposeBag disposeBag;

    // Each relay has a value from the start, so a subscriber gets a logo at once and then another
    // for every part that changes.
    rx::Observable<LogoModel> current() const {
        return rx::combineLatest([](const std::string& a, const std::string& b, const std::string& c, const std::string& s,
                                    const std::string& p, const std::string& y) { return LogoModel(a, b, c, s, p, y); },
                                 first, second, third, shape, pattern, symbol);
    }
    // The same six values read at one moment, for callers that need a logo now and not a stream.
    // The order of the arguments must match that in current().
    LogoModel latest() const {
        return LogoModel(first.value(), second.value(), third.value(), shape.value(), pattern.value(), symbol.value());
    }
    // The parts are sent one after another, so listeners of current() see up to five mixed logos
    // before the complete one.
    void write(const LogoModel& m) {
        first.accept(m.firstColor);
        second.accept(m.secondColor);
        third.accept(m.thirdColor);
        shape.accept(m.shape);
        pattern.accept(m.pattern);
        symbol.accept(m.symbol);
    }
    // The open tab decides the target, not the cell's own type, which is logoShape for symbols and
    // patterns too. With the symbol tab open, a cell "07" sets the symbol to "07".
    void select(const LogoCell& cell) {
        switch (selectedSection.value()) {
        case ShirtLogoElementType::logoPattern: pattern.accept(cell.id); break;
        case ShirtLogoElementType::logoShape: shape.accept(cell.id); break;
        case ShirtLogoElementType::logoSymbol: symbol.accept(cell.id); break;
        case ShirtLogoElementType::color: {
            // Slot 1 writes the first colour, 2 the second, anything else the third. selectedItems
            // reads by the same rule, and the two must stay alike or the grid would mark a colour
            // from another slot.
            const int slot = selectedColorTab.value();
            (slot == 1 ? first : slot == 2 ? second : third).accept(cell.id);
            break;
        }
        default: break;
        }
    }

    // The common end of a failed upload and a failed read: it clears `saving`, so the user can try
    // again, and leaves the edited logo untouched.
    void fail(const fnd::Error& error) {
        saving = false;
        ActivityIndicatorView::shared()->hide();
        ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
    }

    void done() {
        std::weak_ptr<State> weak = shared_from_this();
        ActivityIndicatorView::shared()->hide();
        saving = false;
        // The screen is popped from the callback handed to the toast, by which time the state, the
        // controller or its navigation stack may be gone; each is checked and the pop is skipped
        // if one is missing.
        ToastPresenter::shared()->showOn(localizedString("edit_logo_done"), ToastStyle::legacySuccess, nullptr, [weak] {
            auto self = weak.lock();
            auto screen = self ? self->referenceController.lock() : nullptr;
            if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popViewController(true);
        });
    }

    // Second step of a save: a team logo reads the league's teams again, any other type the league
    // profile. A failure here ends in fail() even though the upload itself has already succeeded.
    void refresh() {
        std::weak_ptr<State> weak = shared_from_this();
        auto utility = dispatch::Queue::global(dispatch::QoS::utility);
        auto main = dispatch::Queue::main();
        if (type == EditLogoService::ServiceType::team) {
            auto login = RLM_Login::current();
            // Without a stored login the request is made with league 0.
            LeagueTeamsService(login ? login->id_lega() : 0, std::string())
                .request(utility, main, [weak](fnd::Result<LeagueTeamsService::ResponseModel> result) {
                    auto self = weak.lock();
                    // The indicator is shared by the whole app, so it has to be hidden even when
                    // this editor no longer exists.
                    if (!self) return ActivityIndicatorView::shared()->hide();
                    if (result.isFailure()) return self->fail(result.error());
                    self->done();
                });
        } else {
            LeagueProfileService().request(utility, main, [weak](fnd::Result<LeagueProfileService::ResponseModel> result) {
                auto self = weak.lock();
                if (!self) return ActivityIndicatorView::shared()->hide();
                if (result.isFailure()) return self->fail(result.error());
                self->done();
            });
        }
    }

    void save() {
        // A second save while one is running is dropped, not queued.
        if (saving) return;
        saving = true;
        // The logo is read once at this point, so edits made during the upload are not part of it.
        const auto meta = latest().logoMeta();
        EditLogoService service(type, EditLogoRequest{metaJsonValue(*meta)}, {});
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        // Both callbacks come back on the main queue, where they may touch the relays and the
        // indicator. A successful upload does not finish the save: `saving` and the indicator stay
        // on until refresh() has its answer.
        uploadEditLogo(
            service, dispatch::Queue::main(),
            [weak](double fraction) {
                if (auto self = weak.lock()) self->uploadProgressRelay.accept(static_cast<float>(fraction));
            },
            [weak](fnd::Result<EditLogoService::ResponseModel> result) {
                auto self = weak.lock();
                if (!self) return ActivityIndicatorView::shared()->hide();
                if (result.isFailure()) return self->fail(result.error());
                self->refresh();
            });
    }
};

LogoEditorViewModel::LogoEditorViewModel(LogoModel model, EditLogoService::ServiceType type) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    // Kept unchanged for reset, which therefore returns to the logo the editor was opened with,
    // even after a save.
    s.start = model;
    s.type = type;
    s.write(model);
    s.doneDescription = localizedString("logo_editor_confirm_team");
    s.shapes = logoShapeItems();
    s.symbols = logoSymbolItems();
    s.palette = colorPaletteItems();
    // State owns the dispose bag that holds these subscriptions, so a strong capture would keep
    // State alive for good.
    std::weak_ptr<State> weak = state_;
    s.disposeBag.insert(s.selectedItem.asObservable().subscribe([weak](const LogoCell& cell) {
        if (auto self = weak.lock()) self->select(cell);
    }));
    s.disposeBag.insert(s.resetButtonPressed.asObservable().subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->write(self->start);
    }));
    s.disposeBag.insert(s.doneButtonPressed.asObservable().subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->save();
    }));
}

LogoEditorViewModel::~LogoEditorViewModel() = default;

// Identifiers are padded but image names are not: item "03" shows "logo_shape_thumbnail_3".
std::vector<ShirtLogoEditorCellViewModel> LogoEditorViewModel::logoShapeItems() {
    std::vector<LogoCell> items;
    for (int n = 1; n <= 12; ++n)
        items.push_back({logoEditorTwoDigits(n), "logo_shape_thumbnail_" + std::to_string(n), std::nullopt, std::nullopt,
                         ShirtLogoElementType::logoShape});
    return items;
}

// Pattern thumbnails depend on the shape: with the shape read as 3, pattern "02" shows
// "logo_shape_thumbnail_3-2". A shape that is not a whole number counts as 0.
std::vector<ShirtLogoEditorCellViewModel> LogoEditorViewModel::logoPatternItems(const std::string& shape) {
    const auto s = std::to_string(editorWholeNumber(shape).value_or(0));
    std::vector<LogoCell> items;
    for (int p = 1; p <= 6; ++p)
        items.push_back({logoEditorTwoDigits(p), "logo_shape_thumbnail_" + s + "-" + std::to_string(p), std::nullopt,
                         std::nullopt, ShirtLogoElementType::logoShape});
    return items;
}

std::vector<ShirtLogoEditorCellViewModel> LogoEditorViewModel::logoSymbolItems() {
    std::vector<LogoCell> items;
    for (int n = 1; n <= 42; ++n)
        items.push_back({logoEditorTwoDigits(n), "logo_symbol_thumbnail_" + std::to_string(n), std::nullopt, std::nullopt,
                         ShirtLogoElementType::logoShape});
    return items;
}

// The relays are returned by value, and the controller calls accept on what it gets. This relies
// on a copy sharing its stream with the relay in State.
rx::BehaviorRelay<int> LogoEditorViewModel::selectedColorTab() const { return state_->selectedColorTab; }
rx::BehaviorRelay<ShirtLogoElementType> LogoEditorViewModel::selectedSection() const { return state_->selectedSection; }
rx::PublishRelay<LogoCell> LogoEditorViewModel::selectedItem() const { return state_->selectedItem; }
rx::PublishRelay<rx::Void> LogoEditorViewModel::doneButtonPressed() const { return state_->doneButtonPressed; }
rx::PublishRelay<rx::Void> LogoEditorViewModel::resetButtonPressed() const { return state_->resetButtonPressed; }
std::string LogoEditorViewModel::doneDescription() const { return state_->doneDescription; }
EditLogoService::ServiceType LogoEditorViewModel::type() const { return state_->type; }
LogoModel LogoEditorViewModel::currentLogo() const { return state_->latest(); }
void LogoEditorViewModel::setReferenceController(const std::shared_ptr<LogoEditorController>& controller) {
    state_->referenceController = controller;
}

// Only the section triggers a new grid; the shape is just sampled at that moment. Choosing a shape
// therefore does not reload the grid under the user's finger, and the pattern tab picks up the
// latest shape when it is opened.
rx::Observable<LogoSections> LogoEditorViewModel::collectionData() const {
    std::weak_ptr<State> weak = state_;
    return state_->selectedSection.asObservable().withLatestFrom(
        state_->shape.asObservable(), [weak](const ShirtLogoElementType& section, const std::string& shape) {
            auto self = weak.lock();
            if (!self) return LogoSections{};
            switch (section) {
            case ShirtLogoElementType::logoShape: return LogoSections{{self->shapes, section}};
            case ShirtLogoElementType::logoPattern: return LogoSections{{logoPatternItems(shape), section}};
            case ShirtLogoElementType::logoSymbol: return LogoSections{{self->symbols, section}};
            case ShirtLogoElementType::color: return LogoSections{{self->palette, section}};
            default: return LogoSections{};
            }
        });
}

// Gives the identifier to mark in the open grid, again after every change of tab, slot or logo.
// With the colours tab open and slot 2 chosen, that is the second colour.
rx::Observable<std::string> LogoEditorViewModel::selectedItems() const {
    return rx::combineLatest(
        [](const ShirtLogoElementType& section, const int& slot, const LogoModel& logo) {
            switch (section) {
            case ShirtLogoElementType::logoPattern: return logo.pattern;
            case ShirtLogoElementType::logoShape: return logo.shape;
            case ShirtLogoElementType::logoSymbol: return logo.symbol;
            case ShirtLogoElementType::color: return slot == 1 ? logo.firstColor : slot == 2 ? logo.secondColor : logo.thirdColor;
            default: return std::string();
            }
        },
        state_->selectedSection, state_->selectedColorTab, state_->current());
}

rx::Observable<ui::ImagePtr> LogoEditorViewModel::logoImage() const {
    // At most one image is drawn per 20 ms, on the main scheduler. The final `true` asks for the
    // latest value after a burst, so the six writes of a reset still end with the complete logo in
    // the preview.
    return state_->current().throttle(rx::Duration(0.020), rx::MainScheduler::instance(), true).map([](const LogoModel& logo) {
        return logo.image();
    });
}

rx::Observable<float> LogoEditorViewModel::uploadProgress() const { return state_->uploadProgressRelay.asObservable(); }
rx::Observable<bool> LogoEditorViewModel::uploadProgressHidden() const {
    // The bar shows only strictly between the ends: 0.5 is visible, while the starting 0 and a
    // finished 1 are hidden.
    return state_->uploadProgressRelay.asObservable().map([](const float& x) { return x <= 0 || x >= 1; });
}

} // namespace drovo
