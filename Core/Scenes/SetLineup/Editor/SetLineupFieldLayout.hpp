#pragma once
// The line-up editor's pitch: eleven cells (goalkeeper first, then each line
// of the formation code) placed by formation, with the Velandra formations
// reshaped by their own frame table. The frames are cached per code; a new
// code animates the cells to their new places 0.1 s after it is set.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT SetLineupFieldLayout : public ui::CollectionViewFlowLayout,
                                         public std::enable_shared_from_this<SetLineupFieldLayout> {
public:
    SetLineupFieldLayout() = default;

    double collectionWidth = 0;
    double cellHeight = 0;
    double xOffset = 0;
    double yOffset = 0;
    std::string lastCalculatedModule;
    // The pitch's size the cached frames were placed for: another size places them again.
    ui::Size lastCalculatedSize;
    std::string currentModule;
    bool isVelandra = false;
    std::vector<ui::CollectionViewLayoutAttributes> cachedAttributes;

    // Takes the code at once; 0.1 s later, when it differs from the laid-out
    // one, invalidates the layout inside a 0.3 s animation.
    void updateModule(const std::string& module, bool velandra);

    void prepare() override;
    ui::Size collectionViewContentSize() const override;
    // Every cached frame, whatever the rectangle.
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(ui::IndexPath p) const override;

    // Number of lines and players per line: line 0 the goalkeeper, then one
    // line per character (a non-digit is a line of 0).
    static std::pair<int, std::map<int, int>> lineCounts(const std::string& module);
    // The Velandra replacement frames of a short line (keys: item within the line).
    std::map<int, ui::Rect> velandraLineFrames(int line, double itemWidth, double itemHeight) const;
    std::map<int, ui::Rect> velandraWideLineFrames(int line, double itemWidth, int position) const;
};

// The suggested-formation screen's pitch: one section per line of the
// formation, cached per code; answers the cached frames that meet a rectangle.
class CORE_EXPORT DeployFormationFieldCollectionLayout : public ui::CollectionViewFlowLayout {
public:
    double collectionWidth = 0;
    double cellHeight = 0;
    double xOffset = 0;
    double yOffset = 0;
    std::string lastCalculatedModule;
    // The pitch's size the cached frames were placed for: another size places them again.
    ui::Size lastCalculatedSize;
    std::string currentModule;
    bool isVelandra = false;
    std::vector<ui::CollectionViewLayoutAttributes> cachedAttributes;

    void prepare() override;
    ui::Size collectionViewContentSize() const override;
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override;

    std::map<int, ui::Rect> velandraLineFrames(int section, double itemWidth, double itemHeight) const;
    std::map<int, ui::Rect> velandraLongLineFrames(int section, double itemWidth, int step) const;
};

} // namespace drovo
