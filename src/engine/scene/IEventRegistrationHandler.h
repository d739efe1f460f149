#pragma once

/// A component that joins the events it listens to in one place and leaves them in another, so that its owner or its
/// own hooks decide when it listens. `RegisterEvents` twice joins once; `UnRegisterEvents` without a join does nothing.
class IEventRegistrationHandler {
public:
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;

protected:
    ~IEventRegistrationHandler() = default;
};
