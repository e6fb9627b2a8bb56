#pragma once
// Told by the new-communication screen after a successful insert.
namespace drovo {

class CommunicationNewControllerDelegate {
public:
    virtual ~CommunicationNewControllerDelegate() = default;
    virtual void communicationCreated() = 0;
};

} // namespace drovo
