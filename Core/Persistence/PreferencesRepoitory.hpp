#pragma once
// The user's display preferences (the spelling is the system's own). Its
// operations come with the features that read them.
namespace drovo {

class PreferencesRepoitory {
public:
    virtual ~PreferencesRepoitory() = default;
};

} // namespace drovo
