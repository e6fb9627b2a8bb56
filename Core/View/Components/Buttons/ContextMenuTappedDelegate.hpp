#pragma once
// Told when a button's context menu is about to show (false) or to end (true).
namespace drovo {

class ContextMenuTappedDelegate {
public:
    virtual ~ContextMenuTappedDelegate() = default;
    virtual void contextMenuChanged(bool isEnding) = 0;
};

} // namespace drovo
