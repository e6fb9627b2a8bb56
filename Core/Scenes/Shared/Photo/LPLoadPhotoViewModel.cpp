/*
 * Keeps the confirmation step's data and its upload logic in a shared State, which callbacks reach
 * only through a weak pointer. The constructor reads the league, the team and the coaches' names
 * from the stored records once, then connects the confirm relay to State::upload. An upload runs
 * from PNG encoding through NetworkUpload to store, which writes the returned name into one
 * record, and ends by dismissing the navigation stack. If the view model has gone by the time the
 * result arrives, nothing is written or dismissed.
 */
#include "Core/Scenes/Shared/Photo/LPLoadPhotoViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Network/NetworkUpload.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"

namespace drovo {

// upload calls shared_from_this, so a State has to be owned by a shared_ptr, as the constructor's
// make_shared ensures.
struct LPLoadPhotoViewModel::State : std::enable_shared_from_this<State> {
    ui::ImagePtr image;
    EditLogoService::ServiceType serviceType = EditLogoService::ServiceType::league;
    std::shared_ptr<RLM_Lega> league;
    std::shared_ptr<RLM_Fantasquadre> team;
    std::string teamName, coachName;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::PublishRelay<rx::Void> confirm;
    rx::DisposeBag bag;

    void upload() {
        auto bytes = uploadBytes(image);
        // Returns before the activity indicator is shown, so no path leaves it up without a
        // request that will hide it.
        if (!bytes) return;
        EditLogoService service(serviceType, std::nullopt, {NetworkFormData{*bytes, "Logo", "Logo.png", "image/png"}});
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        auto main = dispatch::Queue::main();
        NetworkUpload::upload(
            service, service.multipartFormData, dispatch::Queue::global(dispatch::QoS::utility), main, main, [](double) {},
            [weak](fnd::Result<EditLogoService::ResponseModel> result) {
                // Comes before the weak state is looked at: the indicator is shared, and would
                // stay up if the view model had gone in the meantime.
                ActivityIndicatorView::shared()->hide();
                auto self = weak.lock();
                if (result.isFailure()) {
                    // The error toast is requested even when the state or the screen is gone;
                    // showOn then receives a null view.
                    auto screen = self ? self->referenceController.lock() : nullptr;
                    ToastPresenter::shared()->showOn(errorToastText(result.error()), ToastStyle::legacyError,
                                                     screen ? screen->view() : nullptr);
                    return;
                }
                // A success without data, or with data that is not a string, writes no record and
                // leaves the screen open.
                if (!self || !result.value().data) return;
                const auto* name = result.value().data->asString();
                if (!name) return;
                // The dismissal below does not depend on this write: the flow closes even when
                // store found no database or no record to change.
                self->store(*name);
                auto screen = self->referenceController.lock();
                auto navigation = screen ? screen->navigationController() : nullptr;
                if (navigation) navigation->dismiss(true);
            });
    }

    // Writes the name into the one record that serviceType selects: a league upload changes
    // league->logo, a team upload team->logo. Without a database, or when the constructor found no
    // such record, it returns with nothing written.
    void store(const std::string& logo) {
        auto realm = RealmManager::shared().realm();
        if (!realm) return;
        if (serviceType == EditLogoService::ServiceType::league && league) {
            RealmManager::writeTransaction(*realm, [&](odb::Database&) { return league->logo.set(logo); });
        } else if (serviceType == EditLogoService::ServiceType::team && team) {
            RealmManager::writeTransaction(*realm, [&](odb::Database&) { return team->logo.set(logo); });
        }
    }
};

LPLoadPhotoViewModel::LPLoadPhotoViewModel(ui::ImagePtr image, EditLogoService::ServiceType serviceType)
    : state_(std::make_shared<State>()) {
    state_->image = std::move(image);
    state_->serviceType = serviceType;
    // Without a current login both records stay null and both names empty; the photo can still be
    // uploaded, but store then has no record to update.
    if (auto login = RLM_Login::current()) {
        state_->league = RLM_Lega::current();
        state_->team = RLM_Fantasquadre::find(login->id_squadra());
    }
    if (state_->team) {
        state_->teamName = state_->team->nome();
        for (const auto& coach : state_->team->all()) {
            if (!coach) continue;
            // Tests the text gathered so far, not the position, so no separator comes first:
            // coaches "A" and "B" give "A & B", and an empty name followed by "B" gives just "B".
            if (state_->coachName.empty()) state_->coachName = coach->nome();
            else state_->coachName += " & " + coach->nome();
        }
    }
    // The subscription lives in the state's own bag, so a strong capture would form a cycle and
    // the state would never be freed.
    std::weak_ptr<State> weak = state_;
    state_->confirm.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->upload();
        })
        .disposed(state_->bag);
}

LPLoadPhotoViewModel::~LPLoadPhotoViewModel() = default;

rx::PublishRelay<rx::Void> LPLoadPhotoViewModel::confirmButtonPressed() const { return state_->confirm; }
ui::ImagePtr LPLoadPhotoViewModel::leagueImage() const { return state_->image; }
std::string LPLoadPhotoViewModel::teamName() const { return state_->teamName; }
std::string LPLoadPhotoViewModel::coachName() const { return state_->coachName; }

void LPLoadPhotoViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    // Kept as a weak pointer: LPLoadPhotoController holds its view model by shared_ptr, and a
    // strong reference back would keep both alive.
    state_->referenceController = controller;
}

std::optional<fnd::Data> LPLoadPhotoViewModel::uploadBytes(const ui::ImagePtr& image) {
    if (!image) return std::nullopt;
    const double scale = ui::Screen::main().scale();
    // The limit is in points, not pixels: at scale 2 the side is 128, at scale 3 about 85.3, and
    // drawing at that scale gives 256 pixels in both cases.
    const double side = 256 / scale;
    ui::ImagePtr shrunk = image;
    // Only the height decides. At scale 2 an image of 300 × 100 points is encoded as it is, while
    // one of 200 × 200 is redrawn at 128 × 128. The drawing fills the whole square, so only a
    // square picture keeps its proportions.
    if (image->size().height > side) {
        shrunk = ui::renderImage({side, side}, scale, false, [&](ui::GraphicsContext& context) {
            context.drawImage(*image, {0, 0, side, side});
        });
    }
    if (!shrunk || !shrunk->bitmap()) return std::nullopt;
    auto png = ui::ImageCodec::encodePNG(*shrunk->bitmap());
    if (png.isFailure()) return std::nullopt;
    return png.value();
}

} // namespace drovo
