#pragma once
// The slot of a process-wide service that tests replace (message boxes,
// dialogs, help, shell-open). A service's own source file keeps its slot out
// of sight and answers the two functions its header declares from it, the
// service in use and the one that installs another (see Messages.cpp).
#include <memory>
#include <utility>

template <typename Interface, typename Default>
class ServiceSlot {
public:
    // The service in use: a `Default` until another is installed.
    Interface& current() {
        if (!service_) service_ = std::make_unique<Default>();
        return *service_;
    }

    // Installs `service` (a new `Default` for null); returns the one it replaces.
    std::unique_ptr<Interface> install(std::unique_ptr<Interface> service) {
        current();
        std::unique_ptr<Interface> previous = std::move(service_);
        service_ = service ? std::move(service) : std::make_unique<Default>();
        return previous;
    }

private:
    std::unique_ptr<Interface> service_;
};
