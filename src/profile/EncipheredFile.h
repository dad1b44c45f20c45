#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Tarvex {

// The one-line enciphered files of the profile and the ledgers: written
// whole and atomically; a file that cannot be read back is moved aside under
// a new name next to it (never deleted), so nothing stored is lost.
class EncipheredFile {
public:
    enum class Status {
        Missing,     // no such file
        Read,        // Text holds the deciphered text
        PlainText,   // not enciphered (an older form); Text holds it as stored
        Unreadable,  // Problem tells why
    };
    struct Contents {
        Status status = Status::Missing;
        std::string Text;
        std::string Problem;
        std::size_t Bytes = 0;
    };

    static Contents Read(const std::filesystem::path& path);
    // Enciphers the text and replaces the file with it and a line break.
    static bool Write(const std::filesystem::path& path, std::string_view plainText);
    // Renames the file to "<name>.<why>-<local time>" (plus a number when
    // taken) and returns the new path; empty when that failed.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view why);
    // The same, as a copy: the file itself stays.
    static std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view why);

    // Reads and parses a record file. A file that does not decipher or parse
    // is kept aside and logged, and nothing is returned; so is a missing one
    // (without log). parse throws on a text it cannot read.
    template <class R>
    static std::optional<R> Load(const std::filesystem::path& path, std::string_view label,
                                 const std::function<R(std::string_view)>& parse) {
        Contents contents = Read(path);
        if (contents.status == Status::Missing) return std::nullopt;
        if (contents.status != Status::Unreadable) {
            if (contents.status == Status::PlainText)
                Engine::Log::Warning(Engine::Str(label, " file is not enciphered (older format); read as plain text."));
            try {
                return parse(contents.Text);
            } catch (const std::exception& e) {
                contents.Problem = e.what();
            }
        }
        const auto aside = KeepAside(path, "damaged");
        Engine::Log::Error(Engine::Str(label, " file could not be read (", contents.Bytes, " bytes: ", contents.Problem,
                                       "); kept aside as ",
                                       aside.empty() ? std::string("(could not move it)") : aside.filename().string(), "."));
        return std::nullopt;
    }

private:
    static std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view why);
};

} // namespace Tarvex
