#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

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
    bool Save() const { return EncipheredFile::Write(Path(), m_Record.ToJsonText()); }

    // False when the file is missing or unreadable (an unreadable one is
    // kept aside); the record in memory is then unchanged.
    bool Load() {
        auto record = EncipheredFile::Load<R>(Path(), m_Label, R::FromJsonText);
        if (!record) return false;
        m_Record = std::move(*record);
        return true;
    }

    // Starts a fresh record and saves it.
    bool CreateNew() {
        m_Record = R{};
        return Save();
    }

    void Remove() const {
        std::error_code ec;
        std::filesystem::remove(Path(), ec);
    }

private:
    std::string m_FileName;
    std::string m_Label;
    R m_Record{};
};

} // namespace Tarvex
