#pragma once
// The compositional sections of the probable line-ups screen by position:
// 0 line-ups (starter rows, bench rows under their label, header, footer),
// 1 comments, 2 and 3 doubts, 4 to 7 status lists; and the strip of matches.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"

namespace drovo {

class ProbableLineupsLayoutProviderDelegate {
public:
    virtual ~ProbableLineupsLayoutProviderDelegate() = default;
    // The starter rows of the line-ups section (11 in a complete feed).
    virtual int numberOfStarterRows() const = 0;
    // The bench rows of the line-ups section, at least 1.
    virtual int numberOfBenchRows() const = 0;
};

class CORE_EXPORT ProbableLineupsLayoutProvider {
public:
    static constexpr double rowHeight = 48;
    static constexpr int defaultStarterRows = 11;

    // Any index past 7 is a programming error: the program stops.
    ui::LayoutSection layoutSection(int index) const;
    ui::LayoutSection matchesLayoutSection() const;

    std::weak_ptr<ProbableLineupsLayoutProviderDelegate> delegate;
};

} // namespace drovo
