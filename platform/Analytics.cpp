#include "platform/Analytics.h"

#include "platform/DesktopAnalytics.h"

namespace platform {
namespace {

Analytics::Services& services() {
    static Analytics::Services installed;
    return installed;
}

// A slot filled here stays filled, so the returned reference holds until install or resetStatics
// replaces the set.
template <class Standin, class Service>
Service& orStandin(std::unique_ptr<Service>& slot) {
    if (!slot) slot = std::make_unique<Standin>();
    return *slot;
}

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn when a new enumerator has no name here.
    return "UnavailableOther";
}

FlurryAgent& Analytics::flurry() {
    return orStandin<DesktopFlurryAgent>(services().flurry);
}

FirebaseAnalytics& Analytics::firebase() {
    return orStandin<DesktopFirebaseAnalytics>(services().firebase);
}

AdjustTracker& Analytics::adjust() {
    return orStandin<DesktopAdjustTracker>(services().adjust);
}

FacebookAppEvents& Analytics::facebook() {
    return orStandin<DesktopFacebookAppEvents>(services().facebook);
}

// Assigning the whole set destroys the services held before, so references taken earlier must not
// be used afterwards.
void Analytics::install(Services replacement) {
    services() = std::move(replacement);
}

void Analytics::resetStatics() {
    services() = Services{};
}

}  // namespace platform
