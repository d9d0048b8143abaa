// The archive reader on any bytes, with the shipped password and without one; and the writer's
// archives of any text read back to that text.
#include "engine/io/Zip.h"
#include "engine/io/Settings.h"
#include "engine/io/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

std::string password;

void readChecked(std::span<const std::uint8_t> archive, std::string_view pw) {
    const auto result = engine::io::readZipText(archive, pw);
    check(result.ok == result.error.empty(), "a failure names its error, a success none");
    if (!result.ok) check(result.text.empty(), "a failure gives no text");
    if (result.ok) check(engine::io::isValidUtf8(result.text), "the text is valid UTF-8");
}

}  // namespace

void setUp() {
    password = engine::io::Settings::current().archivePassword;
}

void run(std::span<const std::uint8_t> data) {
    readChecked(data, password);
    readChecked(data, "");
    if (data.size() > 4096) return;  // the round trip needs no long texts to cover the writer
    const bool deflate = !data.empty() && (data[0] & 1) != 0;
    const auto archive = engine::io::writeZipText("words.txt", text(data), password, deflate);
    const auto back = engine::io::readZipText(archive, password);
    check(back.ok, "an archive the writer made reads");
    check(back.text == engine::io::sanitizeUtf8(text(data)), "the text comes back as written");
}

}  // namespace fuzzing
