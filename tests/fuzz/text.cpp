// The text services on any bytes: UTF-8 decoding and repair, normal form C, the linguistic order,
// case mapping, Base64 and the URL encoding.
#include "engine/io/Text.h"
#include "engine/io/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

void setUp() {}

void run(std::span<const std::uint8_t> data) {
    using namespace engine::io;
    const std::string_view bytes = text(data);

    const std::string clean = sanitizeUtf8(bytes);
    check(isValidUtf8(clean), "repaired text is valid UTF-8");
    check(isValidUtf8(bytes) == (clean == bytes), "valid text comes back unchanged, other text not");
    const std::u32string wide = utf8ToUtf32(bytes);
    check(utf32ToUtf8(wide) == clean, "decoding and encoding repairs as sanitizeUtf8 does");
    check(stripUtf8Bom(bytes).size() + 3 >= bytes.size(), "at most the mark is stripped");

    const std::string nfc = toNfc(bytes);
    check(isValidUtf8(nfc), "normal form C is valid UTF-8");
    check(toNfc(nfc) == nfc, "normal form C is stable");

    check(toUpperInvariant(wide).size() == wide.size(), "upper case keeps the letter count");
    check(toLowerInvariant(wide).size() == wide.size(), "lower case keeps the letter count");
    check(utf8ToUtf32(toUpperInvariant(bytes)).size() == wide.size(), "upper case of UTF-8 keeps the count");

    // Two texts from one input: the order must be a consistent comparison.
    const std::size_t half = bytes.size() / 2;
    const std::string_view a = bytes.substr(0, half);
    const std::string_view b = bytes.substr(half);
    check(compareLinguistic(a, a) == 0, "a text equals itself");
    check(sign(compareLinguistic(a, b)) == -sign(compareLinguistic(b, a)), "the order is antisymmetric");
    if (isValidUtf8(bytes)) {
        check(sign(compareLinguistic(utf8ToUtf32(a), utf8ToUtf32(b))) == sign(compareLinguistic(a, b)),
              "both forms of the comparison agree on valid text");
    }

    const auto decoded = base64Decode(base64Encode(bytes));
    check(decoded && *decoded == bytes, "Base64 round trip");
    base64Decode(bytes);
    check(urlUnescape(urlEscape(bytes)) == bytes, "URL encoding round trip");
    urlUnescape(bytes);
}

}  // namespace fuzzing
