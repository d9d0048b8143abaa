#include "platform/StandinTexts.h"

namespace platform {
namespace {

StandinTexts::Source& source() {
    static StandinTexts::Source installed;
    return installed;
}

}  // namespace

void StandinTexts::install(Source s) {
    source() = std::move(s);
}

void StandinTexts::resetStatics() {
    source() = nullptr;
}

std::string StandinTexts::text(std::string_view key, std::string_view fallback) {
    std::string found = source() ? source()(key) : std::string();
    return found.empty() ? std::string(fallback) : found;
}

}  // namespace platform
