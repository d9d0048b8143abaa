#include "engine/io/Zip.h"

#include <zip.h>

#include <memory>
#include <optional>

#include "engine/io/Utf8.h"
#include "engine/io/ZipFormat.h"

namespace engine::io {

namespace {

using namespace zipformat;

// What the local header of one entry says; the stream reading of the word data relies on it, so an
// archive whose central directory is fine but whose local headers lack sizes must still fail.
struct LocalEntry {
    std::string name;
    std::uint16_t flags = 0;
    std::uint32_t uncompressedSize = 0;
};

ZipTextResult failure(std::string error) {
    return ZipTextResult{false, {}, std::move(error)};
}

std::string describeZipError(int code, const std::string& fallback) {
    switch (code) {
        case ZIP_ER_WRONGPASSWD:
            return "wrong password";
        case ZIP_ER_NOPASSWD:
            return "entry is encrypted and no password was given";
        case ZIP_ER_CRC:
            return "damaged data (CRC mismatch)";
        case ZIP_ER_COMPRESSED_DATA:
            return "damaged data (invalid compressed data)";
        case ZIP_ER_ZLIB:
            return "damaged data (inflate failed)";
        case ZIP_ER_EOF:
            return "damaged data (unexpected end of archive)";
        case ZIP_ER_NOZIP:
            return "not a zip archive";
        case ZIP_ER_INCONS:
            return "damaged archive (inconsistent structure)";
        case ZIP_ER_ENCRNOTSUPP:
            return "unsupported encryption method";
        case ZIP_ER_COMPNOTSUPP:
            return "unsupported compression method";
        default:
            return fallback;
    }
}

std::string describeZipError(zip_error_t* error) {
    return describeZipError(zip_error_code_zip(error), zip_error_strerror(error));
}

// Finds the local header offsets through the end record and the central directory, in directory
// order, which is the order libzip numbers the entries.
std::optional<std::vector<std::size_t>> localHeaderOffsets(std::span<const std::uint8_t> b,
                                                           std::string& error) {
    if (b.size() < kEndOfCentralSize) {
        error = "not a zip archive (too short)";
        return std::nullopt;
    }
    std::optional<std::size_t> end;
    const std::size_t lowest =
        b.size() > kEndOfCentralSize + 0xFFFF ? b.size() - kEndOfCentralSize - 0xFFFF : 0;
    for (std::size_t at = b.size() - kEndOfCentralSize + 1; at-- > lowest;) {
        if (get32(b, at) == kEndOfCentralSignature) {
            end = at;
            break;
        }
    }
    if (!end) {
        error = "not a zip archive (no end of central directory)";
        return std::nullopt;
    }
    const std::uint16_t count = get16(b, *end + 10);
    const std::uint32_t directoryOffset = get32(b, *end + 16);
    if (count == 0xFFFF || directoryOffset == 0xFFFFFFFF) {
        error = "zip64 archives are not supported";
        return std::nullopt;
    }
    std::vector<std::size_t> offsets;
    std::size_t at = directoryOffset;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (at + kCentralHeaderSize > b.size() || get32(b, at) != kCentralHeaderSignature) {
            error = "damaged archive (bad central directory)";
            return std::nullopt;
        }
        offsets.push_back(get32(b, at + 42));
        at += kCentralHeaderSize + get16(b, at + 28) + get16(b, at + 30) + get16(b, at + 32);
    }
    return offsets;
}

std::optional<LocalEntry> readLocalHeader(std::span<const std::uint8_t> b, std::size_t at,
                                          std::string& error) {
    if (at + kLocalHeaderSize > b.size() || get32(b, at) != kLocalHeaderSignature) {
        error = "damaged archive (bad local header)";
        return std::nullopt;
    }
    LocalEntry entry;
    entry.flags = get16(b, at + 6);
    entry.uncompressedSize = get32(b, at + 22);
    const std::size_t nameLength = get16(b, at + 26);
    if (at + kLocalHeaderSize + nameLength > b.size()) {
        error = "damaged archive (entry name out of bounds)";
        return std::nullopt;
    }
    entry.name.assign(reinterpret_cast<const char*>(b.data() + at + kLocalHeaderSize), nameLength);
    return entry;
}

// The word data's texts are a few megabytes; a recorded size beyond this is damage, not data.
constexpr std::uint64_t kMaxEntrySize = std::uint64_t{64} << 20;
// Deflate writes at most 258 bytes per two bits, so one byte of data inflates to at most 1032.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Why an entry must not be opened, if it must not: its recorded size is more than its data in the
// archive can hold (the reader would reserve that much before libzip finds the data short), or its
// encryption is one libzip cannot undo (libzip 1.7 then leaks what it set up for the entry).
std::optional<std::string> refusal(const zip_stat_t& stat, const LocalEntry& local, std::size_t archiveSize) {
    const bool encrypted =
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
    if ((local.flags & kFlagStrongEncryption) != 0 ||
        (encrypted && zip_encryption_method_supported(stat.encryption_method, 0) == 0)) {
        return "unsupported encryption method";
    }
    const std::uint64_t size = local.uncompressedSize;
    if (size > kMaxEntrySize) {
        return "entry too large (" + std::to_string(size) + " bytes, at most " +
               std::to_string(kMaxEntrySize) + ")";
    }
    const std::uint64_t stored = (stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? stat.comp_size : archiveSize;
    if (stored > archiveSize) return "damaged archive (entry data larger than the archive)";
    const std::uint16_t method = (stat.valid & ZIP_STAT_COMP_METHOD) != 0 ? stat.comp_method : kMethodStored;
    const std::uint64_t most = method == kMethodStored     ? stored
                               : method == kMethodDeflated ? stored * kMaxDeflateRatio
                                                           : kMaxEntrySize;
    if (size > most) return "damaged archive (recorded size larger than the entry's data can hold)";
    return std::nullopt;
}

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

ZipTextResult readZipText(std::span<const std::uint8_t> archive, std::string_view password) {
    if (archive.empty()) return failure("no archive bytes");

    std::string error;
    const auto offsets = localHeaderOffsets(archive, error);
    if (!offsets) return failure(error);

    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &zipError);
    if (source == nullptr) {
        const std::string text = describeZipError(&zipError);
        zip_error_fini(&zipError);
        return failure(text);
    }
    std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &zipError));
    if (!zip) {
        zip_source_free(source);
        const std::string text = describeZipError(&zipError);
        zip_error_fini(&zipError);
        return failure(text);
    }
    zip_error_fini(&zipError);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) != offsets->size()) {
        return failure("damaged archive (entry count mismatch)");
    }

    const std::string passwordText(password);
    ZipTextResult result{true, {}, {}};
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto local = readLocalHeader(archive, (*offsets)[static_cast<std::size_t>(i)], error);
        if (!local) return failure(error);
        if (local->name.empty()) continue;
        const std::string where = "entry \"" + local->name + "\": ";
        if ((local->flags & kFlagDataDescriptor) != 0 && local->uncompressedSize == 0) {
            return failure(where + "size not recorded in its local header");
        }
        if (local->uncompressedSize == 0xFFFFFFFF) return failure(where + "zip64 sizes are not supported");

        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            return failure(where + describeZipError(zip_get_error(zip.get())));
        }
        if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size != local->uncompressedSize) {
            return failure(where + "damaged archive (local and central sizes differ)");
        }
        if (const auto reason = refusal(stat, *local, archive.size())) return failure(where + *reason);

        std::unique_ptr<zip_file_t, FileCloser> file(
            zip_fopen_index_encrypted(zip.get(), static_cast<zip_uint64_t>(i), 0,
                                      passwordText.empty() ? nullptr : passwordText.c_str()));
        if (!file) return failure(where + describeZipError(zip_get_error(zip.get())));

        // Read until the recorded size is filled; one read may return less than asked.
        std::string bytes(local->uncompressedSize, '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, bytes.size() - got);
            if (n < 0) return failure(where + describeZipError(zip_file_get_error(file.get())));
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got < bytes.size()) return failure(where + "damaged data (entry shorter than its recorded size)");
        // One more read reaches the end of the entry, where libzip checks the CRC.
        char probe = 0;
        const zip_int64_t tail = zip_fread(file.get(), &probe, 1);
        if (tail < 0) return failure(where + describeZipError(zip_file_get_error(file.get())));
        if (tail > 0) return failure(where + "damaged data (entry longer than its recorded size)");

        if (got < 1) continue;
        result.text = sanitizeUtf8(bytes);
    }
    return result;
}

}  // namespace engine::io
