#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// The persistent key-value store of the device: int, float and string values
// by key, kept as one file (prefs.json) in the data folder. Setters change the
// values in memory; Save writes the file atomically. A value read with
// another type than it was stored with reads as the default.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

    // The file behind the store; reading starts afresh from it.
    static std::filesystem::path FilePath();
    static void Reload();
};

} // namespace Engine
