#include "platform/Device.h"

#include "platform/DesktopDevice.h"

namespace platform {
namespace {

std::unique_ptr<Device>& slot() {
    static std::unique_ptr<Device> device;
    return device;
}

}  // namespace

Device& Device::current() {
    if (!slot()) slot() = std::make_unique<DesktopDevice>();
    return *slot();
}

Device& Device::install(std::unique_ptr<Device> device) {
    slot() = std::move(device);
    return current();
}

void Device::resetStatics() {
    slot().reset();
}

}  // namespace platform
