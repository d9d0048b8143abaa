// The settings documents (shipped and local) on any text, laid over the shipped settings.
#include "engine/io/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

engine::io::Settings shipped;

}  // namespace

void setUp() {
    shipped = engine::io::Settings::current();
}

void run(std::span<const std::uint8_t> data) {
    engine::io::Settings s = shipped;
    s.apply(text(data), "fuzz input");
    check(s.gameServerUrl.empty() || s.gameServerUrl.back() != '/', "the server address has no trailing /");
    s.isInstalled("com.example.app");
    for (const auto& package : s.device.installedPackages)
        check(s.isInstalled(package), "listed is installed");
    // A second layer over the first, as the local file lies over the shipped one.
    s.apply(text(data), "fuzz input again");
}

}  // namespace fuzzing
