#pragma once
// Segments with titles or images; a person's selection sends value changed.
#include <map>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

class UI_EXPORT SegmentedControl : public Control {
public:
    static constexpr int noSegment = -1;
    SegmentedControl() = default;
    explicit SegmentedControl(FromNib nib, Rect frame = {}) : Control(nib, frame) {}
    explicit SegmentedControl(std::vector<std::string> titles);

    std::size_t numberOfSegments() const { return segments_.size(); }
    void insertSegment(std::string title, std::size_t at);
    void removeSegment(std::size_t at);
    void removeAllSegments();
    void setTitle(std::string title, std::size_t segment);
    std::optional<std::string> title(std::size_t segment) const;
    void setImage(ImagePtr image, std::size_t segment);
    void setEnabled(bool enabled, std::size_t segment);
    bool isEnabled(std::size_t segment) const;
    using Control::isEnabled;
    using Control::setEnabled;
    int selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(int index);
    std::optional<Color> selectedSegmentTintColor;
    // The titles' font and colour per control state (normal, selected); the
    // selected segment takes the normal state's where its own has none, and
    // both fall back to the system's look.
    void setTitleTextAttributes(TextAttributes attributes, unsigned state);
    std::optional<TextAttributes> titleTextAttributes(unsigned state) const;
    // A person's tap on a segment; nothing for a disabled one.
    bool select(std::size_t segment);

    std::vector<std::string> visibleTexts() const override;

private:
    struct Segment {
        std::optional<std::string> title;
        ImagePtr image;
        bool enabled = true;
    };
    std::vector<Segment> segments_;
    int selected_ = noSegment;
    std::map<unsigned, TextAttributes> titleAttributes_;
};

} // namespace ui
