#include "platform/LocalNotifications.h"

#include "platform/DesktopNotifications.h"

namespace platform {
namespace {

std::unique_ptr<LocalNotifications>& slot() {
    static std::unique_ptr<LocalNotifications> service;
    return service;
}

}  // namespace

LocalNotifications& LocalNotifications::current() {
    if (!slot()) slot() = std::make_unique<DesktopNotifications>();
    return *slot();
}

LocalNotifications& LocalNotifications::install(std::unique_ptr<LocalNotifications> service) {
    slot() = std::move(service);
    return current();
}

void LocalNotifications::resetStatics() {
    slot().reset();
}

}  // namespace platform
