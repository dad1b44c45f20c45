#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Tarvex {

// The one-line enciphered files of the profile and the ledgers: written
// whole and atomically; a file that cannot be read back is moved aside under
// a new name next to it (never deleted), so nothing stored is lost. A file
// that exists but cannot be opened (no permission, an I/O error) is not
// damaged and is left exactly as it is.
class EncipheredFile {
public:
    enum class Status {
        Missing,     // no such file
        Read,        // Text holds the deciphered text
        PlainText,   // not enciphered (an older form); Text holds it as stored
        Unreadable,  // the content does not decipher; Problem tells why
        Unopenable,  // the file is there but could not be opened or read; Problem has the system's reason
    };
    struct Contents {
        Status status = Status::Missing;
        std::string Text;
        std::string Problem;
        std::size_t Bytes = 0;
    };

    // How many copies of each kind ("damaged", "replaced") are kept per file.
    static constexpr int KeptCopies = 5;

    static Contents Read(const std::filesystem::path& path);
    // Enciphers the text and replaces the file with it and a line break.
    static bool Write(const std::filesystem::path& path, std::string_view plainText);
    // Renames the file to "<name>.<why>-<local time>" (plus a number when
    // taken) and returns the new path; empty when that failed. Older copies
    // of the same kind beyond the newest KeptCopies are removed.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view why);
    // The same, as a copy: the file itself stays.
    static std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view why);
    // Stores bytes from elsewhere (the cloud copy) as a copy of this kind
    // next to the file, as CopyAside names and prunes them; empty on failure.
    static std::filesystem::path StoreAside(const std::filesystem::path& path, std::string_view why,
                                            const std::string& bytes);
    // Whether a copy of this kind holds exactly these bytes.
    static bool AsideHolds(const std::filesystem::path& path, std::string_view why, const std::string& bytes);
    // The copies of one kind next to a file, oldest first.
    static std::vector<std::filesystem::path> CopiesAside(const std::filesystem::path& path, std::string_view why);

    enum class Outcome { Missing, Loaded, Damaged, Unopenable };
    template <class R>
    struct Loaded {
        Outcome outcome = Outcome::Missing;
        std::optional<R> record;
        std::filesystem::path keptAs;  // where a damaged file went (empty if it could not be moved)
        std::string problem;           // why it could not be read or opened
    };

    // Reads and parses a record file. A file that does not decipher or parse
    // is kept aside and logged; one that cannot be opened is logged and left
    // alone; a missing one gives Missing without log. parse throws on a text
    // it cannot read.
    template <class R>
    static Loaded<R> LoadRecord(const std::filesystem::path& path, std::string_view label,
                                const std::function<R(std::string_view)>& parse) {
        Loaded<R> result;
        Contents contents = Read(path);
        if (contents.status == Status::Missing) return result;
        if (contents.status == Status::Unopenable) {
            result.outcome = Outcome::Unopenable;
            result.problem = contents.Problem;
            Engine::Log::Error(Engine::Str(label, " file ", path.filename().string(), " cannot be opened (",
                                           contents.Problem, "); it is left as it is and not written over."));
            return result;
        }
        if (contents.status != Status::Unreadable) {
            try {
                result.record = parse(contents.Text);
                if (contents.status == Status::PlainText)
                    Engine::Log::Warning(
                        Engine::Str(label, " file is not enciphered (older format); read as plain text."));
                result.outcome = Outcome::Loaded;
                return result;
            } catch (const std::exception& e) {
                contents.Problem = contents.status == Status::PlainText
                                       ? std::string("neither enciphered nor readable as plain text: ") + e.what()
                                       : e.what();
            }
        }
        result.outcome = Outcome::Damaged;
        result.problem = contents.Problem;
        result.keptAs = KeepAside(path, "damaged");
        Engine::Log::Error(Engine::Str(label, " file could not be read (", contents.Bytes, " bytes: ", contents.Problem,
                                       "); kept aside as ",
                                       result.keptAs.empty() ? std::string("(could not move it)")
                                                             : result.keptAs.filename().string(),
                                       "."));
        return result;
    }

    // LoadRecord's record, when there is one.
    template <class R>
    static std::optional<R> Load(const std::filesystem::path& path, std::string_view label,
                                 const std::function<R(std::string_view)>& parse) {
        return LoadRecord<R>(path, label, parse).record;
    }

private:
    static std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view why);
    static void Prune(const std::filesystem::path& path, std::string_view why);
};

} // namespace Tarvex
