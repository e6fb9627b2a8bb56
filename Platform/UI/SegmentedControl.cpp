/*
 * Keeps a row of segments and the index of the selected one, which is noSegment or a valid
 * position. Insertion and removal shift the index so that it stays with the same segment. A
 * position past the end is clamped when inserting and ignored by the other changes. Only select(),
 * a person's tap, sends valueChanged; selection changes made by the program send nothing.
 */
#include "Platform/UI/SegmentedControl.hpp"

namespace ui {

SegmentedControl::SegmentedControl(std::vector<std::string> titles) {
    for (auto& t : titles) segments_.push_back({std::move(t), nullptr, true});
}

void SegmentedControl::insertSegment(std::string title, std::size_t at) {
    at = std::min(at, segments_.size());
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(at), Segment{std::move(title), nullptr, true});
    // With segment 1 selected, inserting at 1 moves the selection to 2, while inserting at 2
    // leaves it. noSegment is -1, below any position, so it is not shifted.
    if (selected_ >= static_cast<int>(at)) ++selected_;
}

void SegmentedControl::removeSegment(std::size_t at) {
    if (at >= segments_.size()) return;
    segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(at));
    // Removing the selected segment selects no neighbour in its place. A selection further on
    // slides down: 3 becomes 2 when segment 1 goes.
    if (selected_ == static_cast<int>(at)) selected_ = noSegment;
    else if (selected_ > static_cast<int>(at)) --selected_;
}

void SegmentedControl::removeAllSegments() {
    segments_.clear();
    selected_ = noSegment;
}

void SegmentedControl::setTitle(std::string title, std::size_t segment) {
    if (segment < segments_.size()) segments_[segment].title = std::move(title);
}

std::optional<std::string> SegmentedControl::title(std::size_t segment) const {
    // An empty result means either a position past the end or a segment without a title.
    return segment < segments_.size() ? segments_[segment].title : std::nullopt;
}

void SegmentedControl::setImage(ImagePtr image, std::size_t segment) {
    if (segment < segments_.size()) segments_[segment].image = std::move(image);
}

void SegmentedControl::setEnabled(bool enabled, std::size_t segment) {
    if (segment < segments_.size()) segments_[segment].enabled = enabled;
}

bool SegmentedControl::isEnabled(std::size_t segment) const { return segment < segments_.size() && segments_[segment].enabled; }

void SegmentedControl::setSelectedSegmentIndex(int index) {
    // An index out of range clears the selection. Unlike select(), this does not ask whether the
    // segment is enabled.
    selected_ = index >= 0 && index < static_cast<int>(segments_.size()) ? index : noSegment;
}

void SegmentedControl::setTitleTextAttributes(TextAttributes attributes, unsigned state) {
    titleAttributes_[state] = std::move(attributes);
    setNeedsDisplay();
}

std::optional<TextAttributes> SegmentedControl::titleTextAttributes(unsigned state) const {
    // Looks up exactly this state; no fallback to the normal state happens here.
    auto it = titleAttributes_.find(state);
    return it == titleAttributes_.end() ? std::nullopt : std::optional<TextAttributes>(it->second);
}

bool SegmentedControl::select(std::size_t segment) {
    if (!isTouchable() || !isEnabled(segment)) return false;
    // True means the segment is selected, not that it changed: a tap on the selected one succeeds
    // without an event.
    if (selected_ == static_cast<int>(segment)) return true;
    // Set before the actions are sent, so their handlers read the new index.
    selected_ = static_cast<int>(segment);
    sendActions(valueChanged);
    return true;
}

std::vector<std::string> SegmentedControl::visibleTexts() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        // A segment without a title still adds an entry, so entries line up with segments. Day and
        // Week with the second selected give "Day" and "[Week]".
        std::string t = segments_[i].title.value_or("");
        if (static_cast<int>(i) == selected_) t = "[" + t + "]";
        out.push_back(t);
    }
    return out;
}

} // namespace ui
