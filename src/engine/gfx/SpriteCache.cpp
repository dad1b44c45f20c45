/*
 * Stores finished sprite pictures in one file and reads them back. The file is a header, an index
 * of names, sizes, offsets and hashes, then the raw pixels. Open checks the header and index and
 * keeps the descriptor; Read then fetches and checks one picture at a time. Write makes the whole
 * file from pictures in memory, while Writer fixes each picture's place in Begin, takes them in
 * any order through Put and adds header and index in Finish. Both must lay out the bytes exactly
 * as Open parses them.
 */
#include "engine/gfx/SpriteCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "engine/storage/FileSystem.h"

namespace Engine::Gfx {

namespace {
constexpr char kMagic[8] = {'T', 'V', 'X', 'A', 'R', 'T', '1', '\n'};
// 36 bytes. The fields are appended one after another without padding, so this is also the offset
// where the index starts.
constexpr std::size_t kHeader = 8 + 8 + 4 + 8 + 8;  // magic, key, count, index size, index hash
constexpr std::uint32_t kMostSprites = 1u << 20;
constexpr int kLargestSide = 1 << 14;

void Append(std::string& out, const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
template <class T>
void PutValue(std::string& out, T v) {
    // Bytes go out in the machine's own order, and Reader::Take copies them back the same way.
    Append(out, &v, sizeof v);
}

// Reads fields from a byte range, refusing to run past its end.
struct Reader {
    const std::uint8_t* at;
    const std::uint8_t* end;
    bool ok = true;
    template <class T>
    T Take() {
        T v{};
        // Comparing with what is left avoids forming a pointer past the end. A failure leaves `ok`
        // false for good, so a caller can take several fields and test once.
        if (static_cast<std::size_t>(end - at) < sizeof v) {
            ok = false;
            return v;
        }
        std::memcpy(&v, at, sizeof v);
        at += sizeof v;
        return v;
    }
    std::string Text(std::size_t n) {
        // Tested before the string is made, so a damaged length of four billion allocates nothing.
        if (static_cast<std::size_t>(end - at) < n) {
            ok = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(at), n);
        at += n;
        return s;
    }
};

// pread may return less than asked, so this loops until all n bytes are in; reaching the end of
// the file first counts as failure. pread takes its own offset and leaves the file position alone,
// which lets threads share one descriptor.
bool ReadAt(int fd, void* to, std::size_t n, std::uint64_t offset) {
    auto* p = static_cast<std::uint8_t*>(to);
    while (n > 0) {
        const ssize_t got = ::pread(fd, p, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool WriteAt(int fd, const void* from, std::size_t n, std::uint64_t offset) {
    const auto* p = static_cast<const std::uint8_t*>(from);
    while (n > 0) {
        const ssize_t put = ::pwrite(fd, p, n, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put;
        n -= static_cast<std::size_t>(put);
        offset += static_cast<std::uint64_t>(put);
    }
    return true;
}

int SyncRetrying(int fd) {
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r;
}

// r must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
} // namespace

// Mixes the data in 8-byte words, then the 0 to 7 bytes left over; 12 bytes make one word and a
// 4-byte tail. The size goes into the start value because the tail is padded with zeros, so {1}
// and {1, 0} would otherwise hash alike. Results are stored in files, so a change to the mixing
// makes existing files fail their checks.
std::uint64_t SpriteCache::Hash(const void* data, std::size_t size, std::uint64_t seed) {
    constexpr std::uint64_t k1 = 0x9E3779B185EBCA87ULL, k2 = 0xC2B2AE3D27D4EB4FULL;
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint64_t h = seed ^ (size * k1);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = Rotl(h ^ (w * k2), 31) * k1;
    }
    std::uint64_t tail = 0;
    for (std::size_t j = 0; i + j < size; ++j) tail |= static_cast<std::uint64_t>(p[i + j]) << (8 * j);
    h = Rotl(h ^ (tail * k2), 31) * k1;
    h ^= h >> 33;
    h *= k2;
    h ^= h >> 29;
    return h;
}

bool SpriteCache::Open(const std::filesystem::path& file, std::uint64_t key, std::string& failure) {
    Close();
    failure.clear();
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno != ENOENT) failure = std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    std::uint8_t head[kHeader];
    if (::fstat(fd, &st) != 0 || !ReadAt(fd, head, kHeader, 0) || std::memcmp(head, kMagic, 8) != 0) {
        failure = "it is not an art cache or is cut short";
        ::close(fd);
        return false;
    }
    Reader h{head + 8, head + kHeader};
    const auto fileKey = h.Take<std::uint64_t>();
    const auto count = h.Take<std::uint32_t>();
    const auto indexSize = h.Take<std::uint64_t>();
    const auto indexHash = h.Take<std::uint64_t>();
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);
    if (fileKey != key) {
        failure = "it holds art of another version";
        ::close(fd);
        return false;
    }
    // The subtraction cannot wrap, since reading the full header showed that the file has at least
    // 36 bytes. Bounding indexSize by the file keeps a damaged value from asking for a huge buffer
    // below.
    if (count > kMostSprites || indexSize > fileSize - kHeader) {
        failure = "its index is damaged";
        ::close(fd);
        return false;
    }
    std::vector<std::uint8_t> index(indexSize);
    if (!ReadAt(fd, index.data(), index.size(), kHeader) || Hash(index.data(), index.size(), key) != indexHash) {
        failure = "its index is damaged";
        ::close(fd);
        return false;
    }
    Reader r{index.data(), index.data() + index.size()};
    std::map<std::string, Place> places;
    for (std::uint32_t i = 0; i < count && r.ok; ++i) {
        const auto nameSize = r.Take<std::uint32_t>();
        std::string name = r.Text(nameSize);
        Place p;
        p.width = r.Take<std::int32_t>();
        p.height = r.Take<std::int32_t>();
        p.offset = r.Take<std::uint64_t>();
        p.size = r.Take<std::uint64_t>();
        p.hash = r.Take<std::uint64_t>();
        // Testing the offset first and then the size against what remains avoids offset + size
        // overflowing. A 64 x 32 picture must have size 8192.
        const bool fits = p.width > 0 && p.height > 0 && p.width <= kLargestSide && p.height <= kLargestSide &&
                          p.size == static_cast<std::uint64_t>(p.width) * p.height * 4 && p.offset <= fileSize &&
                          p.size <= fileSize - p.offset;
        if (!fits) r.ok = false;
        places[std::move(name)] = p;
    }
    // Bytes left over mean that the count and the index disagree, so that is refused as well.
    if (!r.ok || r.at != r.end) {
        failure = "its index is damaged";
        ::close(fd);
        return false;
    }
    m_Fd = fd;
    m_Index = std::move(places);
    return true;
}

void SpriteCache::Close() {
    if (m_Fd >= 0) ::close(m_Fd);
    m_Fd = -1;
    m_Index.clear();
}

bool SpriteCache::Read(const std::string& name, int width, int height, std::vector<std::uint8_t>& rgba,
                       std::string& failure) const {
    const auto it = m_Index.find(name);
    if (m_Fd < 0 || it == m_Index.end()) {
        failure = "it lacks " + name;
        return false;
    }
    const Place& p = it->second;
    if (p.width != width || p.height != height) {
        failure = "its picture of " + name + " has another size";
        return false;
    }
    rgba.resize(p.size);
    // The offset is the seed, so the right pixels found at the wrong place fail too. On failure
    // rgba has been resized and may hold partial data.
    if (!ReadAt(m_Fd, rgba.data(), rgba.size(), p.offset) || Hash(rgba.data(), rgba.size(), p.offset) != p.hash) {
        failure = "its picture of " + name + " is damaged";
        return false;
    }
    return true;
}

bool SpriteCache::Write(const std::filesystem::path& file, std::uint64_t key, const std::vector<Item>& items,
                        std::string& failure) {
    std::string index;
    std::uint64_t indexSize = 0;
    // Must match the fields appended below byte for byte, since the pictures start right after the
    // index. Two 2 x 2 pictures named a and b take 37 bytes of index each, so their pixels start
    // at 36 + 74 = 110 and at 126.
    for (const Item& item : items) indexSize += 4 + item.name.size() + 4 + 4 + 8 + 8 + 8;
    std::uint64_t offset = kHeader + indexSize;
    for (const Item& item : items) {
        if (!item.rgba || item.rgba->size() != static_cast<std::size_t>(item.width) * item.height * 4) {
            failure = "a picture of " + item.name + " has the wrong size";
            return false;
        }
        PutValue(index, static_cast<std::uint32_t>(item.name.size()));
        Append(index, item.name.data(), item.name.size());
        PutValue(index, static_cast<std::int32_t>(item.width));
        PutValue(index, static_cast<std::int32_t>(item.height));
        PutValue(index, offset);
        PutValue(index, static_cast<std::uint64_t>(item.rgba->size()));
        PutValue(index, Hash(item.rgba->data(), item.rgba->size(), offset));
        offset += item.rgba->size();
    }
    std::string head;
    Append(head, kMagic, 8);
    PutValue(head, key);
    PutValue(head, static_cast<std::uint32_t>(items.size()));
    PutValue(head, static_cast<std::uint64_t>(index.size()));
    PutValue(head, Hash(index.data(), index.size(), key));
    // Views only: head, index and the items' pixels must stay alive until WriteAtomic returns.
    std::vector<std::string_view> parts = {head, index};
    for (const Item& item : items)
        parts.emplace_back(reinterpret_cast<const char*>(item.rgba->data()), item.rgba->size());
    if (!FileSystem::WriteAtomic(file, parts)) {
        failure = "the file could not be written";
        return false;
    }
    return true;
}

bool SpriteCache::Writer::Begin(const std::filesystem::path& file, std::uint64_t key, std::vector<Slot> slots,
                                std::string& failure) {
    Abandon();
    failure.clear();
    // Find searches by halves, so the names must be sorted; sorting also brings duplicates
    // together for unique to drop.
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.name < b.name; });
    slots.erase(std::unique(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.name == b.name; }),
                slots.end());
    if (slots.size() > kMostSprites) {
        failure = "it would list too many pictures";
        return false;
    }
    std::uint64_t offset = kHeader;
    for (const Slot& slot : slots) offset += 4 + slot.name.size() + 4 + 4 + 8 + 8 + 8;
    // Place holds atomics and cannot be moved, so the array is made at its final size and stays
    // put while threads use it.
    m_Places = std::make_unique<Place[]>(slots.size());
    m_Names.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.width <= 0 || slot.height <= 0 || slot.width > kLargestSide || slot.height > kLargestSide) {
            failure = "a picture of " + slot.name + " has a size the file cannot hold";
            m_Places.reset();
            return false;
        }
        Place& p = m_Places[i];
        p.width = slot.width;
        p.height = slot.height;
        p.offset = offset;
        p.size = static_cast<std::uint64_t>(slot.width) * slot.height * 4;
        offset += p.size;
        m_Names.push_back(slot.name);
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::random_device rd;
    // Beside the target, so the rename in Finish stays within one folder; the random number makes
    // it unlikely that two writers share a name.
    m_Temp = file.string() + ".tmp" + std::to_string(rd() % 1000000);
    int fd;
    do {
        fd = ::open(m_Temp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failure = std::string("its temporary file cannot be made: ") + std::strerror(errno);
        m_Places.reset();
        m_Names.clear();
        return false;
    }
    m_Fd = fd;
    m_File = file;
    m_Key = key;
    m_Finished = false;
    m_Failed = false;
    return true;
}

// Needs no lock: names and places do not move between Begin and Abandon.
const SpriteCache::Writer::Place* SpriteCache::Writer::Find(const std::string& name) const {
    const auto it = std::lower_bound(m_Names.begin(), m_Names.end(), name);
    if (it == m_Names.end() || *it != name) return nullptr;
    return &m_Places[static_cast<std::size_t>(it - m_Names.begin())];
}

bool SpriteCache::Writer::Put(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba) {
    Place* p = const_cast<Place*>(Find(name));
    if (m_Fd < 0 || m_Finished || m_Failed || !p || p->width != width || p->height != height || rgba.size() != p->size)
        return false;
    // Begin gave each picture its own range, so threads putting different names do not overwrite
    // each other.
    if (!WriteAt(m_Fd, rgba.data(), rgba.size(), p->offset)) {
        // Stays set until Begin or Abandon, so Finish refuses the file, though pictures already
        // put can still be read.
        m_Failed = true;
        return false;
    }
    p->hash.store(Hash(rgba.data(), rgba.size(), p->offset), std::memory_order_relaxed);
    // Release pairs with the acquire loads in Holds, Read and Complete: a thread that sees `put`
    // true also sees the hash, and the pixels were written before it.
    p->put.store(true, std::memory_order_release);
    return true;
}

bool SpriteCache::Writer::Holds(const std::string& name) const {
    const Place* p = Find(name);
    return m_Fd >= 0 && p && p->put.load(std::memory_order_acquire);
}

bool SpriteCache::Writer::Complete() const {
    if (m_Fd < 0 || m_Failed) return false;
    for (std::size_t i = 0; i < m_Names.size(); ++i)
        if (!m_Places[i].put.load(std::memory_order_acquire)) return false;
    return true;
}

bool SpriteCache::Writer::Read(const std::string& name, std::vector<std::uint8_t>& rgba) const {
    const Place* p = Find(name);
    if (m_Fd < 0 || !p || !p->put.load(std::memory_order_acquire)) return false;
    rgba.resize(p->size);
    return ReadAt(m_Fd, rgba.data(), rgba.size(), p->offset) &&
           Hash(rgba.data(), rgba.size(), p->offset) == p->hash.load(std::memory_order_relaxed);
}

bool SpriteCache::Writer::Finish(std::string& failure) {
    if (m_Finished) return true;
    if (!Complete()) {
        failure = m_Failed ? "a picture could not be written" : "some pictures were never drawn";
        return false;
    }
    std::string index;
    // The fields must add up to the size Begin reserved, or the index would run into the first
    // picture.
    for (std::size_t i = 0; i < m_Names.size(); ++i) {
        const Place& p = m_Places[i];
        PutValue(index, static_cast<std::uint32_t>(m_Names[i].size()));
        Append(index, m_Names[i].data(), m_Names[i].size());
        PutValue(index, static_cast<std::int32_t>(p.width));
        PutValue(index, static_cast<std::int32_t>(p.height));
        PutValue(index, p.offset);
        PutValue(index, p.size);
        PutValue(index, p.hash.load(std::memory_order_relaxed));
    }
    std::string head;
    Append(head, kMagic, 8);
    PutValue(head, m_Key);
    PutValue(head, static_cast<std::uint32_t>(m_Names.size()));
    PutValue(head, static_cast<std::uint64_t>(index.size()));
    PutValue(head, Hash(index.data(), index.size(), m_Key));
    head += index;
    // Fills the gap Begin left before the first picture. Coming last, it leaves an unfinished file
    // without its magic, which Open refuses.
    if (!WriteAt(m_Fd, head.data(), head.size(), 0)) {
        failure = std::string("the file could not be written: ") + std::strerror(errno);
        return false;
    }
    // Synced before the rename, so the final name cannot come to stand for data that never reached
    // the disk.
    if (SyncRetrying(m_Fd) != 0) {
        failure = std::string("the file could not be synced: ") + std::strerror(errno);
        return false;
    }
    if (std::rename(m_Temp.c_str(), m_File.c_str()) != 0) {
        failure = std::string("the file could not be renamed into place: ") + std::strerror(errno);
        return false;
    }
    // The temporary name is gone now, so Abandon must not remove it. m_Fd still refers to the
    // renamed file, which keeps Read working.
    m_Finished = true;
    // The rename holds across a power cut once the folder is synced too.
    int dir;
    do {
        dir = ::open(m_File.has_parent_path() ? m_File.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (dir < 0 && errno == EINTR);
    if (dir >= 0) {
        SyncRetrying(dir);
        ::close(dir);
    }
    return true;
}

void SpriteCache::Writer::Abandon() {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        if (!m_Finished) {
            // The error_code form reports failure without throwing, which matters because the
            // destructor runs this too.
            std::error_code ec;
            std::filesystem::remove(m_Temp, ec);
        }
    }
    m_Fd = -1;
    m_Finished = false;
    m_Failed = false;
    m_Names.clear();
    m_Places.reset();
}

} // namespace Engine::Gfx
