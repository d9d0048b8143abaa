#include "platform/AdLibrary.h"

#include "platform/DesktopAdLibrary.h"
#include "platform/DesktopGoogleAds.h"
#include "platform/GoogleAds.h"

namespace platform {
namespace {

template <class Service>
std::shared_ptr<Service>& slot() {
    // Each Service type gets its own static, so installing or resetting one leaves the other
    // alone.
    static std::shared_ptr<Service> installed;
    return installed;
}

}  // namespace

std::shared_ptr<AdLibrary> AdLibrary::current() {
    auto& s = slot<AdLibrary>();
    if (!s) s = std::make_shared<DesktopAdLibrary>();
    return s;
}

void AdLibrary::install(std::shared_ptr<AdLibrary> library) {
    slot<AdLibrary>() = std::move(library);
}

void AdLibrary::resetStatics() {
    slot<AdLibrary>().reset();
}

std::shared_ptr<GoogleMobileAds> GoogleMobileAds::current() {
    auto& s = slot<GoogleMobileAds>();
    if (!s) s = std::make_shared<DesktopGoogleAds>();
    return s;
}

void GoogleMobileAds::install(std::shared_ptr<GoogleMobileAds> service) {
    slot<GoogleMobileAds>() = std::move(service);
}

void GoogleMobileAds::resetStatics() {
    slot<GoogleMobileAds>().reset();
}

}  // namespace platform
