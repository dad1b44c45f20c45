#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine::Gfx {

// A sprite's picture: width x height RGBA pixels, rows top to bottom.
struct SpriteImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// One file of finished sprite pictures under a key (the art code's version
// and its list of sprites). The index is checked when the file is opened,
// each picture when it is read: a file that is damaged, cut short or made
// under another key is refused, never trusted.
class SpriteCache {
public:
    // A picture to write; it stays where it is (nothing is copied).
    struct Item {
        std::string name;
        int width = 0, height = 0;
        const std::vector<std::uint8_t>* rgba = nullptr;
    };

    SpriteCache() = default;
    ~SpriteCache() { Close(); }
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // False (with the reason; empty when there is no file) unless the file
    // is whole and was made under `key`.
    bool Open(const std::filesystem::path& file, std::uint64_t key, std::string& failure);
    void Close();
    bool IsOpen() const { return m_Fd >= 0; }
    bool Holds(const std::string& name) const { return m_Index.count(name) != 0; }
    // Reads a picture of the given size; false (with the reason) when it is
    // missing, of another size or damaged.
    bool Read(const std::string& name, int width, int height, std::vector<std::uint8_t>& rgba,
              std::string& failure) const;

    // Writes the file atomically (a temporary file renamed over it).
    static bool Write(const std::filesystem::path& file, std::uint64_t key, const std::vector<Item>& items,
                      std::string& failure);
    static std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed);

private:
    struct Place {
        int width = 0, height = 0;
        std::uint64_t offset = 0, size = 0, hash = 0;
    };
    int m_Fd = -1;
    std::map<std::string, Place> m_Index;
};

} // namespace Engine::Gfx
