#pragma once
// What the new-document screen tells its list.

namespace drovo {

class DocumentNewControllerDelegate {
public:
    virtual ~DocumentNewControllerDelegate() = default;
    virtual void documentCreated() = 0;
};

} // namespace drovo
