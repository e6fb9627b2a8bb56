#pragma once
// The logo-confirmation step of a photo: the cropped photo beside the user's
// team name and coaches; each confirmation shrinks the photo to a square of
// 256 pixels' side when it is taller, uploads it as "Logo.png" (league or team
// logo) and, with the new file name, writes it into the stored record and
// closes the picking flow. A failed upload leaves the screen as it was.
#include <memory>
#include <optional>
#include <string>

#include "Core/Network/Services/League/EditLogoService.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Image.hpp"

namespace rx {
struct Void;
}

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT LPLoadPhotoViewModel {
public:
    LPLoadPhotoViewModel(ui::ImagePtr image, EditLogoService::ServiceType serviceType);
    ~LPLoadPhotoViewModel();

    // input
    rx::PublishRelay<rx::Void> confirmButtonPressed() const;
    // outputs, one value each
    ui::ImagePtr leagueImage() const;
    std::string teamName() const;
    std::string coachName() const;

    // The screen that shows the toasts and whose navigation stack closes after success.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    // The upload's bytes: the photo, redrawn into a side × side square (side =
    // 256 / the screen's scale) when it is taller than that, as PNG; none
    // without a photo or PNG data.
    static std::optional<fnd::Data> uploadBytes(const ui::ImagePtr& image);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
