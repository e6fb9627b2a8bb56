#pragma once
// What a Pictor's body describes, for the host that shows it: the loaded
// picture (after the Pictor's modifiers, appearing with an opacity
// transition) or a placeholder that takes all the space it is offered; the
// colour scheme as the content's identity (a new scheme makes a new view);
// and the actions the host runs when the content comes on screen and when
// the placeholder leaves it.
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "Pictoran/ColorScheme.hpp"

namespace ui {
class Image;
}

namespace pictoran {

struct PictorContent {
    enum class Kind { picture, placeholder };
    enum class Transition { none, opacity };
    enum class Alignment { center };
    struct Frame {
        double minWidth = 0;
        double maxWidth = std::numeric_limits<double>::infinity();
        double minHeight = 0;
        double maxHeight = std::numeric_limits<double>::infinity();
        Alignment alignment = Alignment::center;
        bool operator==(const Frame&) const = default;
    };

    Kind kind = Kind::placeholder;
    // The picture shown; for the placeholder an empty picture.
    std::shared_ptr<ui::Image> image;
    ColorScheme identity = ColorScheme::light;
    Transition transition = Transition::none;
    // The placeholder's flexible frame; none for the picture.
    std::optional<Frame> frame;
    // Each time the content comes on screen: fetch for the colour scheme.
    std::function<void()> onAppear;
    // The placeholder's disappearance (set only when it cancels the fetch).
    std::function<void()> onDisappear;
};

} // namespace pictoran
