#pragma once
// The slot behind ReplaceableService, for the one source file of each
// service, which names its default and makes the slot there (see
// ReplaceableService.h). Every other file sees only the declarations, so the
// default stays private to the service's own file; each service's header
// declares its slot made elsewhere, so this file may use other services.
#include "platform/ReplaceableService.h"

namespace replaceable_service_detail {

template <typename Interface>
std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> service;
    return service;
}

template <typename Interface>
std::unique_ptr<Interface> MakeDefault() {
    return std::make_unique<typename DefaultService<Interface>::type>();
}

}  // namespace replaceable_service_detail

template <typename Interface>
Interface& ReplaceableService<Interface>::Current() {
    std::unique_ptr<Interface>& service = replaceable_service_detail::Slot<Interface>();
    if (!service) service = replaceable_service_detail::MakeDefault<Interface>();
    return *service;
}

template <typename Interface>
std::unique_ptr<Interface> ReplaceableService<Interface>::Install(std::unique_ptr<Interface> service) {
    Current();
    std::unique_ptr<Interface>& slot = replaceable_service_detail::Slot<Interface>();
    std::unique_ptr<Interface> previous = std::move(slot);
    slot = service ? std::move(service) : replaceable_service_detail::MakeDefault<Interface>();
    return previous;
}
