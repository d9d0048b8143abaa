// The archive writer: the system libzip cannot encrypt with traditional PKWARE encryption, so the
// few records of a one-entry archive are written here by hand.
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "engine/io/Zip.h"
#include "engine/io/ZipFormat.h"

namespace engine::io {

namespace {

using namespace zipformat;

// DOS date of 1980-01-01 00:00: a fixed stamp keeps rebuilt archives byte-identical.
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr std::uint16_t kDosTime = 0;
constexpr std::uint16_t kVersionNeeded = 20;

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The traditional PKWARE key stream: three keys stirred by every plain byte.
class PkwareCipher {
  public:
    explicit PkwareCipher(std::string_view password) {
        for (char c : password) update(static_cast<std::uint8_t>(c));
    }

    std::uint8_t encrypt(std::uint8_t plain) {
        const std::uint8_t cipher = plain ^ streamByte();
        update(plain);
        return cipher;
    }

  private:
    static std::uint32_t crcStep(std::uint32_t crc, std::uint8_t b) {
        return (crc >> 8) ^ crcTable()[(crc ^ b) & 0xff];
    }

    void update(std::uint8_t b) {
        key0_ = crcStep(key0_, b);
        key1_ = (key1_ + (key0_ & 0xff)) * 134775813u + 1;
        key2_ = crcStep(key2_, static_cast<std::uint8_t>(key1_ >> 24));
    }

    std::uint8_t streamByte() const {
        const std::uint32_t t = (key2_ | 2) & 0xffff;
        return static_cast<std::uint8_t>(((t * (t ^ 1)) >> 8) & 0xff);
    }

    std::uint32_t key0_ = 0x12345678;
    std::uint32_t key1_ = 0x23456789;
    std::uint32_t key2_ = 0x34567890;
};

std::vector<std::uint8_t> rawDeflate(std::string_view text) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // The bound is where the output starts, not a promise: zlib 1.2.13 undercounts some short texts at
    // this memory level, and the stream then needs more room to finish.
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(text.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    int rc = Z_OK;
    while (true) {
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        rc = deflate(&z, Z_FINISH);
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
        out.resize(out.size() * 2);
    }
    const std::size_t written = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    out.resize(written);
    return out;
}

// The 11 filler bytes of the encryption header come from a small generator seeded by the content,
// so the same input gives the same archive (the shipped archives are rebuilt by a tool).
std::array<std::uint8_t, kEncryptionHeaderSize> encryptionHeader(std::uint32_t crc, std::size_t size) {
    std::array<std::uint8_t, kEncryptionHeaderSize> header{};
    std::uint64_t state = (static_cast<std::uint64_t>(crc) << 32) ^ size ^ 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i + 1 < header.size(); ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        header[i] = static_cast<std::uint8_t>(state >> 56);
    }
    // The last byte is the CRC's high byte: readers check it to spot a wrong password.
    header.back() = static_cast<std::uint8_t>(crc >> 24);
    return header;
}

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::vector<std::uint8_t> writeZipText(std::string_view entryName, std::string_view text,
                                       std::string_view password, bool deflate) {
    if (entryName.size() > 0xFFFF || text.size() >= 0xFFFFFFFFull - kEncryptionHeaderSize) {
        throw std::length_error("entry too large for a zip archive without zip64");
    }
    const auto crc = static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));

    std::vector<std::uint8_t> payload;
    if (deflate) {
        payload = rawDeflate(text);
    } else {
        payload.assign(text.begin(), text.end());
    }

    const bool encrypted = !password.empty();
    if (encrypted) {
        PkwareCipher cipher(password);
        std::vector<std::uint8_t> sealed;
        sealed.reserve(payload.size() + kEncryptionHeaderSize);
        for (std::uint8_t b : encryptionHeader(crc, text.size())) sealed.push_back(cipher.encrypt(b));
        for (std::uint8_t b : payload) sealed.push_back(cipher.encrypt(b));
        payload = std::move(sealed);
    }

    std::uint16_t flags = 0;
    if (encrypted) flags |= kFlagEncrypted;
    if (!isAscii(entryName)) flags |= kFlagUtf8Name;
    const std::uint16_t method = deflate ? kMethodDeflated : kMethodStored;
    const auto nameLength = static_cast<std::uint16_t>(entryName.size());
    const auto compressedSize = static_cast<std::uint32_t>(payload.size());
    const auto uncompressedSize = static_cast<std::uint32_t>(text.size());

    std::vector<std::uint8_t> out;
    out.reserve(payload.size() + 2 * entryName.size() + 128);
    auto putCommon = [&] {
        put16(out, kVersionNeeded);
        put16(out, flags);
        put16(out, method);
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, crc);
        put32(out, compressedSize);
        put32(out, uncompressedSize);
        put16(out, nameLength);
        put16(out, 0);  // extra field length
    };

    put32(out, kLocalHeaderSignature);
    putCommon();
    out.insert(out.end(), entryName.begin(), entryName.end());
    out.insert(out.end(), payload.begin(), payload.end());

    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    put32(out, kCentralHeaderSignature);
    put16(out, kVersionNeeded);  // made by: MS-DOS attributes, format version 2.0
    putCommon();
    put16(out, 0);  // comment length
    put16(out, 0);  // disk number
    put16(out, 0);  // internal attributes
    put32(out, 0);  // external attributes
    put32(out, 0);  // local header offset
    out.insert(out.end(), entryName.begin(), entryName.end());
    const auto directorySize = static_cast<std::uint32_t>(out.size() - directoryOffset);

    put32(out, kEndOfCentralSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    put32(out, directorySize);
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

}  // namespace engine::io
