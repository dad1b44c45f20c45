#pragma once
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "profile/EncipheredFile.h"

namespace Tarvex {

// A record held in memory and kept in one enciphered file in the data folder.
// R has a default value, ToJsonText() and a static FromJsonText() that throws
// on a text it cannot read.
template <class R>
class EncipheredRecordFile {
public:
    // label names the record in the log ("<label> file could not be read").
    EncipheredRecordFile(std::string fileName, std::string label)
        : m_FileName(std::move(fileName)), m_Label(std::move(label)) {}

    R& Record() { return m_Record; }

    // Follows the data folder, which may change between calls.
    std::filesystem::path Path() const { return Engine::FileSystem::DataDir() / m_FileName; }
    bool Exists() const { return Engine::FileSystem::Exists(Path()); }
    // False when not written. A file that could not be opened at the last
    // load is never written over in this run.
    bool Save() const {
        if (LeftAlone()) return false;
        return EncipheredFile::Write(Path(), m_Record.ToJsonText());
    }

    // False when the file is missing, unreadable (kept aside) or cannot be
    // opened (left alone, and from then on not written); the record in
    // memory is then unchanged.
    bool Load() {
        auto loaded = EncipheredFile::LoadRecord<R>(Path(), m_Label, R::FromJsonText);
        m_LeftAlone = loaded.outcome == EncipheredFile::Outcome::Unopenable ? Path() : std::filesystem::path();
        if (!loaded.record) return false;
        m_Record = std::move(*loaded.record);
        return true;
    }
    bool LeftAlone() const { return !m_LeftAlone.empty() && m_LeftAlone == Path(); }

    // Starts a fresh record and saves it.
    bool CreateNew() {
        m_Record = R{};
        return Save();
    }

    // Loads the file at start-up: one that is missing is made first, and
    // one that cannot be read gives way to a fresh record. title names the
    // record in the log ("Account Book").
    void OpenOrCreate(const std::string& title) {
        if (!Exists()) {
            Engine::Log::Info("No " + title + " Found. Create New One.");
            CreateNew();
            Engine::Log::Info("New " + title + " Created.");
        }
        if (!Load()) {
            std::string lower = title;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            Engine::Log::Warning("Starting a new " + lower + ".");
            CreateNew();
        }
    }

    void Remove() const {
        std::error_code ec;
        std::filesystem::remove(Path(), ec);
    }

private:
    std::string m_FileName;
    std::string m_Label;
    R m_Record{};
    std::filesystem::path m_LeftAlone;  // the file that could not be opened
};

} // namespace Tarvex
