/*
 * Shows the sponsor notice and leads on to the shirt editor. The constructor makes sure a layout
 * is registered under the controller's name; its builder creates the views and fills the weak
 * image references, which viewDidLoad then uses to fetch the team's pictures. The button calls
 * proceedButtonTapped, which dismisses the notice first and pushes the editor from the completion.
 * The presenter must set team before the view loads and delegate before the button is tapped.
 */
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/View/Components/Popups/WarningControllerDelegate.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

SponsorWarningController::SponsorWarningController() : BaseXIBController(ClassName("SponsorWarningController")) {
    // Registers on first use only, so later instances reuse the builder and a layout already
    // registered under this name is kept. The name must match the class name given to the base.
    if (!ui::LayoutBuilderRegistry::shared().hasNib("SponsorWarningController")) registerLayout();
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

SponsorWarningController::~SponsorWarningController() = default;

void SponsorWarningController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    const auto& downloader = pictoran::ImageDownloader::shared();
    // Without a team the fetch is still made, with an empty address.
    if (auto logo = logoImageView.lock()) logo->fetchImage(team ? team->logoURL() : std::string(), downloader);
    if (auto shirt = shirtImageView.lock()) shirt->fetchImage(team ? team->shirtURL() : std::string(), downloader);
}

// Nothing here keeps the notice alive: if it is gone when the completion runs, no editor opens.
// The same holds if the delegate is gone.
void SponsorWarningController::proceedButtonTapped() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    dismiss(true, [weak] {
        auto self = std::static_pointer_cast<SponsorWarningController>(weak.lock());
        if (!self) return;
        // The delegate is known only by its interface, so a dynamic cast finds the view controller
        // behind it; a delegate that is not one gives null and ends the flow.
        auto presenter = std::dynamic_pointer_cast<ui::ViewController>(self->delegate.lock());
        if (!presenter) return;
        // The team read again: the stored one may have changed while the notice showed.
        auto stored = RLM_Fantasquadre::current();
        // The editor works on a frozen copy rather than on the stored object. With no current team
        // it is still opened, with a null team.
        auto frozen = stored ? stored->frozenCopy() : nullptr;
        auto editor = std::make_shared<EditTeamShirtController>(std::make_shared<EditTeamShirtViewModel>(frozen));
        // A presenter outside a navigation stack has nowhere to push, and the new editor is simply
        // released.
        if (auto navigation = presenter->navigationController()) navigation->pushViewController(editor, true);
    });
}

void SponsorWarningController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<SponsorWarningController>(
        "SponsorWarningController", [](SponsorWarningController& owner) {
            // The button's action outlives this builder and belongs to the controller's own view,
            // so a strong owner would keep itself alive.
            std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
            auto root = layout::rootViewFromNib();
            const double width = root->bounds().width(), height = root->bounds().height();
            root->setBackgroundColor(ui::Color::white());
            auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 96, width - 48, 60});
            title->autoresizingMask = ui::flexibleWidth;
            title->setText("Maglia sponsor obbligatoria");
            title->numberOfLines = 0;
            title->textAlignment = ui::TextAlignment::center;
            auto body = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 164, width - 48, 90});
            body->autoresizingMask = ui::flexibleWidth;
            body->setText("La tua lega richiede la maglia con lo sponsor: personalizzala ora per continuare.");
            body->numberOfLines = 0;
            body->textAlignment = ui::TextAlignment::center;
            // Logo and shirt share the centre line x = 195: 135 + 60 and 95 + 100.
            auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{135, 280, 120, 120});
            logo->accessibilityIdentifier = "SponsorWarning.logo";
            auto shirt = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{95, 420, 200, 220});
            shirt->accessibilityIdentifier = "SponsorWarning.shirt";
            // Placed from the bottom: with a height of 844 it runs from 720 to 772, leaving 72
            // below. The flexible top margin keeps that distance when the view is resized.
            auto proceed = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{40, height - 124, width - 80, 52});
            proceed->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
            proceed->accessibilityIdentifier = "SponsorWarning.proceed";
            proceed->setTitle("Personalizza la maglia", ui::controlStateNormal);
            // The application's primary button: blue, a white title.
            proceed->setBackgroundColor(assetColor("primary"));
            proceed->setTitleColor(assetColor("onPrimary"));
            proceed->titleLabel()->font = latoFont(LatoFace::bold, 16);
            // Half the height of 52, for round ends.
            proceed->layer().cornerRadius = 26;
            title->font = latoFont(LatoFace::bold, 22);
            body->font = latoFont(LatoFace::medium, 16);
            proceed->addAction(ui::touchUpInside, [weak](ui::Control&) {
                if (auto screen = std::static_pointer_cast<SponsorWarningController>(weak.lock())) screen->proceedButtonTapped();
            });
            for (auto v : std::initializer_list<ui::ViewPtr>{title, body, logo, shirt, proceed}) root->addSubview(v);
            // viewDidLoad depends on these two; the returned root owns the views once the
            // builder's locals are gone.
            owner.logoImageView = logo;
            owner.shirtImageView = shirt;
            return root;
        });
}

} // namespace drovo
