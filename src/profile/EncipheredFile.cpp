/*
 * Reads and writes enciphered text files and manages the dated copies kept next to them.
 * KeepAside, CopyAside and StoreAside follow one path: FreeName picks a name, the bytes are put
 * there, then Prune drops the oldest copies of that kind. The file names are the only record of
 * which copies exist and in what order, so FreeName and ParseCopySuffix must agree on their
 * format.
 */
#include "profile/EncipheredFile.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "app/Encryptor.h"
#include "engine/core/DateTime.h"
#include "engine/storage/FileSystem.h"

namespace Tarvex {

namespace fs = std::filesystem;
using Utility::CipherError;
using Utility::Encryptor;

EncipheredFile::Contents EncipheredFile::Read(const fs::path& path) {
    Contents contents;
    if (!Engine::FileSystem::Exists(path)) return contents;
    std::string error;
    auto raw = Engine::FileSystem::Read(path, error);
    if (!raw) {
        // Kept apart from a missing file: LoadRecord reports it as Unopenable, and
        // EncipheredRecordFile then refuses to write over the file.
        contents.status = Status::Unopenable;
        contents.Problem = error;
        return contents;
    }
    // Counted before line breaks are dropped, so the log gives the size on disk.
    contents.Bytes = raw->size();
    // One line, but tolerate a text broken over several lines.
    std::string joined;
    joined.reserve(raw->size());
    std::copy_if(raw->begin(), raw->end(), std::back_inserter(joined), [](char c) { return c != '\n' && c != '\r'; });
    auto result = Encryptor::TryDecrypt(joined);
    switch (result.Error) {
    case CipherError::None:
        contents.status = Status::Read;
        contents.Text = std::move(result.Text);
        break;
    case CipherError::Format:
        contents.status = Status::PlainText;
        // This text has lost its line breaks too. Whether it is usable is decided by the parser
        // that LoadRecord calls.
        contents.Text = std::move(joined);
        break;
    case CipherError::Padding:
        contents.status = Status::Unreadable;
        contents.Problem = "does not decipher";
        break;
    }
    return contents;
}

bool EncipheredFile::Write(const fs::path& path, std::string_view plainText) {
    return Engine::FileSystem::WriteAtomic(path, Encryptor::Encrypt(plainText) + "\n");
}

namespace {

// "<time>" or "<time>-<n>" after the kind's prefix: the order in which the
// copies were made (a copy without a number is the first of its second).
struct CopyOrder {
    // Fixed-width digits with the year first, so comparing the text compares the times.
    std::string time;
    long number = 1;
    bool operator<(const CopyOrder& o) const { return std::tie(time, number) < std::tie(o.time, o.number); }
};

// Gives nothing for a suffix that is not in the form of a copy's name, which keeps such files out
// of the listing and the pruning. After the 15 time characters, "-3" gives number 3, while "-"
// alone or "-3a" is rejected.
std::optional<CopyOrder> ParseCopySuffix(std::string_view suffix) {
    constexpr std::size_t timeLength = 15;  // yyyyMMdd-HHmmss
    if (suffix.size() < timeLength) return std::nullopt;
    CopyOrder order{std::string(suffix.substr(0, timeLength))};
    for (std::size_t i = 0; i < timeLength; ++i) {
        const char c = order.time[i];
        if (i == 8 ? c != '-' : (c < '0' || c > '9')) return std::nullopt;
    }
    std::string_view rest = suffix.substr(timeLength);
    if (rest.empty()) return order;
    // A dash and at most eight digits: the number stays at or below 99999999 and fits even a
    // 32-bit long.
    if (rest[0] != '-' || rest.size() < 2 || rest.size() > 9) return std::nullopt;
    long n = 0;
    for (char c : rest.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    order.number = n;
    return order;
}

} // namespace

std::vector<fs::path> EncipheredFile::CopiesAside(const fs::path& path, std::string_view why) {
    // For the file "dlog" and the kind "damaged" this is "dlog.damaged-".
    const std::string prefix = path.filename().string() + "." + std::string(why) + "-";
    std::vector<std::pair<CopyOrder, fs::path>> found;
    std::error_code ec;
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // With the error code, a folder that cannot be listed ends the loop instead of throwing, and
    // the copies found so far are returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        if (auto order = ParseCopySuffix(std::string_view(name).substr(prefix.size())))
            found.emplace_back(*order, it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<fs::path> copies;
    for (auto& f : found) copies.push_back(std::move(f.second));
    return copies;
}

fs::path EncipheredFile::FreeName(const fs::path& path, std::string_view why) {
    const std::string time = Engine::DateTime::Now().ToString("yyyyMMdd-HHmmss");
    const std::string stem = path.string() + "." + std::string(why) + "-" + time;
    // Numbered past every copy of this second, even pruned ones' successors,
    // so the names keep the order in which the copies were made.
    const std::string prefix = path.filename().string() + "." + std::string(why) + "-";
    // Stays 0 when this second has no copy yet; a copy without a number counts as 1.
    long last = 0;
    for (const fs::path& copy : CopiesAside(path, why)) {
        const auto order = ParseCopySuffix(std::string_view(copy.filename().string()).substr(prefix.size()));
        if (order && order->time == time) last = std::max(last, order->number);
    }
    // With the plain name and "-2" present, last is 2, so "-3" is tried first and the loop goes on
    // from "-4" while names are taken. With no copy, the plain name comes first and then "-2".
    fs::path candidate = last == 0 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(last + 1));
    for (long n = last + 2; Engine::FileSystem::Exists(candidate); ++n) candidate = stem + "-" + std::to_string(n);
    return candidate;
}

void EncipheredFile::Prune(const fs::path& path, std::string_view why) {
    const auto copies = CopiesAside(path, why);
    if (copies.size() <= static_cast<std::size_t>(KeptCopies)) return;
    // With 7 copies and KeptCopies at 5, i takes 0 and 1, so the two oldest go. A failed removal
    // is skipped, and that copy is counted again at the next prune.
    for (std::size_t i = 0; i + KeptCopies < copies.size(); ++i) {
        std::error_code ec;
        fs::remove(copies[i], ec);
    }
}

fs::path EncipheredFile::KeepAside(const fs::path& path, std::string_view why) {
    if (!Engine::FileSystem::Exists(path)) return {};
    const fs::path target = FreeName(path, why);
    std::error_code ec;
    fs::rename(path, target, ec);
    // When the rename fails the bytes are copied instead, so a returned path does not prove that
    // the original is gone. CopyAside picks its own name and prunes.
    if (ec) return CopyAside(path, why);
    Prune(path, why);
    return target;
}

fs::path EncipheredFile::CopyAside(const fs::path& path, std::string_view why) {
    auto content = Engine::FileSystem::Read(path);
    if (!content) return {};
    const fs::path target = FreeName(path, why);
    // Pruning comes after the write, so a failed write costs no older copy.
    if (!Engine::FileSystem::WriteAtomic(target, *content)) return {};
    Prune(path, why);
    return target;
}

fs::path EncipheredFile::StoreAside(const fs::path& path, std::string_view why, const std::string& bytes) {
    const fs::path target = FreeName(path, why);
    if (!Engine::FileSystem::WriteAtomic(target, bytes)) return {};
    Prune(path, why);
    return target;
}

// Compares whole contents, oldest copy first, and stops at the first match; a copy that cannot be
// read counts as different.
bool EncipheredFile::AsideHolds(const fs::path& path, std::string_view why, const std::string& bytes) {
    for (const auto& copy : CopiesAside(path, why))
        if (auto content = Engine::FileSystem::Read(copy); content && *content == bytes) return true;
    return false;
}

} // namespace Tarvex
