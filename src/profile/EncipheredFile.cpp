#include "profile/EncipheredFile.h"

#include <algorithm>
#include <system_error>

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
    auto raw = Engine::FileSystem::Read(path);
    if (!raw) {
        contents.status = Status::Unreadable;
        contents.Problem = "cannot open the file";
        return contents;
    }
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

fs::path EncipheredFile::FreeName(const fs::path& path, std::string_view why) {
    const std::string stem = path.string() + "." + std::string(why) + "-" +
                             Engine::DateTime::Now().ToString("yyyyMMdd-HHmmss");
    fs::path candidate = stem;
    for (int n = 2; Engine::FileSystem::Exists(candidate); ++n) candidate = stem + "-" + std::to_string(n);
    return candidate;
}

fs::path EncipheredFile::KeepAside(const fs::path& path, std::string_view why) {
    if (!Engine::FileSystem::Exists(path)) return {};
    const fs::path target = FreeName(path, why);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) return CopyAside(path, why);
    return target;
}

fs::path EncipheredFile::CopyAside(const fs::path& path, std::string_view why) {
    auto content = Engine::FileSystem::Read(path);
    if (!content) return {};
    const fs::path target = FreeName(path, why);
    if (!Engine::FileSystem::WriteAtomic(target, *content)) return {};
    return target;
}

} // namespace Tarvex
