#include "engine/io/Zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/Utf8.h"

namespace engine::io {
namespace {

constexpr std::string_view kPassword = "abcde1234";

std::string sampleText() {
    std::string text;
    // Long enough that libzip hands the entry out in several reads, with multi-byte letters.
    for (int i = 0; i < 40000; ++i)
        text += "ACT-CAT;ACT;TAC straße ภาษาไทย 日本語 " + std::to_string(i) + "\n";
    return text;
}

void patch32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

struct RoundTripCase {
    bool deflate;
    std::string_view password;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << (c.deflate ? "deflated" : "stored") << (c.password.empty() ? ", plain" : ", encrypted");
}

class ZipRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ZipRoundTrip, ReadsBackWhatWasWritten) {
    const auto& c = GetParam();
    for (const std::string& text : {sampleText(), std::string("x"), std::string("EAT-ATE;TEA\r\n")}) {
        const auto archive = writeZipText("levels.txt", text, c.password, c.deflate);
        const auto result = readZipText(archive, c.password);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.text, text);
        EXPECT_TRUE(result.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ZipRoundTrip,
                         ::testing::Values(RoundTripCase{true, kPassword}, RoundTripCase{false, kPassword},
                                           RoundTripCase{true, ""}, RoundTripCase{false, ""}),
                         [](const auto& info) {
                             return std::string(info.param.deflate ? "Deflated" : "Stored") +
                                    (info.param.password.empty() ? "Plain" : "Encrypted");
                         });

TEST(ZipWriter, IsDeterministicAndRecordsSizesInTheLocalHeader) {
    const auto a = writeZipText("t.txt", "hello", kPassword);
    EXPECT_EQ(a, writeZipText("t.txt", "hello", kPassword));
    ASSERT_GE(a.size(), 30u);
    EXPECT_EQ(a[6] & 0x01, 0x01);  // encrypted
    EXPECT_EQ(a[6] & 0x08, 0x00);  // no data descriptor
    EXPECT_EQ(a[22], 5);           // uncompressed size
}

TEST(ZipReader, WrongPasswordFails) {
    for (bool deflate : {true, false}) {
        const auto archive = writeZipText("t.txt", sampleText(), kPassword, deflate);
        for (std::string_view wrong : {"abcde1235", "kelvo3816", ""}) {
            const auto result = readZipText(archive, wrong);
            EXPECT_FALSE(result.ok) << wrong;
            EXPECT_FALSE(result.error.empty());
            EXPECT_TRUE(result.text.empty());
        }
    }
}

TEST(ZipReader, DamagedDataFails) {
    for (bool deflate : {true, false}) {
        auto archive = writeZipText("t.txt", sampleText(), kPassword, deflate);
        archive[archive.size() / 2] ^= 0x5A;
        const auto result = readZipText(archive, kPassword);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("damaged"), std::string::npos) << result.error;
    }
}

TEST(ZipReader, MalformedInputsFailWithAnError) {
    const auto good = writeZipText("t.txt", sampleText(), kPassword);
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const std::vector<std::uint8_t> tailOnly(good.end() - 22, good.end());
    const std::string html = "<html><body>Not found</body></html>";
    const std::vector<std::uint8_t> garbage(html.begin(), html.end());
    for (const auto& bytes : {std::vector<std::uint8_t>{}, truncated, tailOnly, garbage}) {
        const auto result = readZipText(bytes, kPassword);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(ZipReader, ArchiveWithoutEntriesGivesEmptyText) {
    // An end record alone is a valid archive with nothing in it.
    std::vector<std::uint8_t> empty = {0x50, 0x4b, 0x05, 0x06};
    empty.resize(22, 0);
    const auto result = readZipText(empty, kPassword);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.text.empty());
}

TEST(ZipReader, EntryWithoutSizesInItsLocalHeaderFails) {
    auto archive = writeZipText("t.txt", "EAT-ATE;TEA", kPassword);
    archive[6] |= 0x08;       // data descriptor follows the data ...
    patch32(archive, 14, 0);  // ... so crc,
    patch32(archive, 18, 0);  // compressed size
    patch32(archive, 22, 0);  // and size stay unknown here
    const auto result = readZipText(archive, kPassword);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("local header"), std::string::npos) << result.error;
}

TEST(ZipReader, LocalSizeDisagreeingWithDirectoryFails) {
    auto archive = writeZipText("t.txt", "EAT-ATE;TEA", "", false);
    patch32(archive, 22, 5);
    EXPECT_FALSE(readZipText(archive, "").ok);
}

// zlib's bound for one call undercounts a few short texts at the writer's memory level; those must
// still be written and read back.
TEST(ZipWriter, TextsDeflatingPastZlibsBoundRoundTrip) {
    const std::string text = "\xaf\xf2\xff\xaf\xf2\xaf\x9c\xaf\xf2\xf7\xff\xaf\xf3\xaf\x9c";
    for (const std::string_view password : {std::string_view(), kPassword}) {
        const auto result = readZipText(writeZipText("t.txt", text, password), password);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.text, sanitizeUtf8(text));
    }
}

// Where the one central header of a writer's archive starts.
std::size_t centralHeader(const std::vector<std::uint8_t>& b) {
    const std::size_t end = b.size() - 22;
    return b[end + 16] | (b[end + 17] << 8) | (b[end + 18] << 16) |
           (static_cast<std::size_t>(b[end + 19]) << 24);
}

// Damaged headers must fail with their reason before anything is reserved for the entry or handed to
// libzip: a size of almost 4 GiB in a tiny archive, sizes its data cannot hold, strong encryption.
TEST(ZipReader, EntriesClaimingImpossibleSizesOrStrongEncryptionAreRefused) {
    struct Case {
        const char* name;
        bool deflate;
        std::string_view password;
        std::uint32_t size;        // written to both headers, unless 0
        std::uint16_t localFlags;  // or-ed into the local header's flags
        std::uint16_t centralFlags;
        const char* error;
    };
    const Case cases[] = {
        {"AlmostFourGiB", true, "", 0xFFFFFFFE, 0, 0, "entry too large"},
        {"JustOverTheCap", true, "", (64u << 20) + 1, 0, 0, "entry too large"},
        {"MoreThanDeflateCanHold", true, "", 1u << 20, 0, 0, "larger than the entry's data can hold"},
        {"MoreThanStoredBytes", false, "", 100, 0, 0, "larger than the entry's data can hold"},
        {"StrongEncryption", true, kPassword, 0, 0x40, 0x40, "unsupported encryption method"},
        {"StrongEncryptionInTheLocalHeaderOnly", true, kPassword, 0, 0x40, 0,
         "unsupported encryption method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto archive = writeZipText("t.txt", "EAT-ATE;TEA", c.password, c.deflate);
        const std::size_t central = centralHeader(archive);
        if (c.size != 0) {
            patch32(archive, 22, c.size);
            patch32(archive, central + 24, c.size);
        }
        archive[6] |= static_cast<std::uint8_t>(c.localFlags);
        archive[central + 8] |= static_cast<std::uint8_t>(c.centralFlags);
        const auto result = readZipText(archive, c.password);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// Several entries, written by libzip itself: the last entry with content gives the text.
std::vector<std::uint8_t> libzipArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto path =
        std::filesystem::temp_directory_path() / ("ziptest_" + std::to_string(::getpid()) + ".zip");
    std::filesystem::remove(path);
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &err);
    EXPECT_NE(z, nullptr);
    for (const auto& [name, text] : entries) {
        zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
        EXPECT_GE(zip_file_add(z, name.c_str(), s, 0), 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

TEST(ZipReader, LastEntryWithContentWins) {
    EXPECT_EQ(readZipText(libzipArchive({{"a.txt", "first"}, {"b.txt", "second"}}), "").text, "second");
    EXPECT_EQ(readZipText(libzipArchive({{"a.txt", "first"}, {"b.txt", ""}}), "").text, "first");
    const auto onlyEmpty = readZipText(libzipArchive({{"a.txt", ""}}), "");
    EXPECT_TRUE(onlyEmpty.ok);
    EXPECT_TRUE(onlyEmpty.text.empty());
}

TEST(ZipReader, InvalidUtf8BecomesReplacementCharacters) {
    const auto result = readZipText(writeZipText("t.txt",
                                                 "ab\xff\xfe"
                                                 "c",
                                                 kPassword),
                                    kPassword);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.text,
              "ab\xEF\xBF\xBD\xEF\xBF\xBD"
              "c");
}

}  // namespace
}  // namespace engine::io
