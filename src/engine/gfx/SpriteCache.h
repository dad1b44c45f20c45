#pragma once
#include <cstddef>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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

    // The same file written picture by picture while the art is drawn, so
    // no picture waits in memory for the rest: the list of names and sizes
    // is known up front, each picture goes to its place in a temporary file
    // as soon as it is drawn (from any thread), and Finish adds the index and
    // renames the file into place. Pictures put are read back from it.
    class Writer {
    public:
        struct Slot {
            std::string name;
            int width = 0, height = 0;
        };
        Writer() = default;
        ~Writer() { Abandon(); }
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        bool Begin(const std::filesystem::path& file, std::uint64_t key, std::vector<Slot> slots, std::string& failure);
        // False when the name is not listed, the size differs or the write
        // failed (the picture must then be kept elsewhere). Safe from several
        // threads at once for different names.
        bool Put(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba);
        bool Holds(const std::string& name) const;
        // Every listed picture put, nothing failed.
        bool Complete() const;
        bool Read(const std::string& name, std::vector<std::uint8_t>& rgba) const;
        // Writes the index and renames the file into place; the pictures stay
        // readable here. Call once every picture is put.
        bool Finish(std::string& failure);
        // Removes the temporary file (unless finished).
        void Abandon();

    private:
        struct Place {
            int width = 0, height = 0;
            std::uint64_t offset = 0, size = 0;
            std::atomic<std::uint64_t> hash{0};
            std::atomic<bool> put{false};
        };
        const Place* Find(const std::string& name) const;
        std::filesystem::path m_File, m_Temp;
        std::uint64_t m_Key = 0;
        int m_Fd = -1;
        bool m_Finished = false;
        std::atomic<bool> m_Failed{false};
        std::vector<std::string> m_Names;  // sorted, parallel to m_Places
        std::unique_ptr<Place[]> m_Places;
    };

private:
    struct Place {
        int width = 0, height = 0;
        std::uint64_t offset = 0, size = 0, hash = 0;
    };
    int m_Fd = -1;
    std::map<std::string, Place> m_Index;
};

} // namespace Engine::Gfx
