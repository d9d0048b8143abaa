#include "engine/core/Clock.h"

namespace engine {

std::optional<Clock::TimePoint>& Clock::fixed() {
    static std::optional<TimePoint> value;
    return value;
}

Clock::TimePoint Clock::now() {
    return fixed() ? *fixed() : std::chrono::system_clock::now();
}
void Clock::set(TimePoint t) {
    fixed() = t;
}
void Clock::advance(std::chrono::milliseconds by) {
    fixed() = now() + by;
}
void Clock::resetStatics() {
    fixed().reset();
}
bool Clock::isSet() {
    return fixed().has_value();
}

}  // namespace engine
