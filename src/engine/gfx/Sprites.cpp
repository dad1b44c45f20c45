#include "engine/gfx/Sprites.h"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteCache.h"

namespace Engine::Gfx {

namespace {
constexpr int kPadding = 2;

// Pixels live in `pixels` until a renderer makes the page's texture; from
// then on in the texture alone (a streaming one, read and written through
// locks), until the textures are released.
struct Page {
    int width = Sprites::PageSize, height = Sprites::PageSize;
    std::vector<std::uint8_t> pixels;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;
};

// A defined job, its sprites and, once drawn, their pictures until the
// atlas or the cache file has taken them. While the cache file is being
// written, a picture goes straight there; one is kept in memory only when
// the main thread draws the job to place it at once (`keep`), or when the
// file could not take it.
struct Job {
    Sprites::ArtJob draw;
    std::vector<std::string> names;
    enum class Stage { Waiting, Running, Done } stage = Stage::Waiting;
    bool keep = false;
    std::map<std::string, SpriteImage, std::less<>> drawn;
};

struct Entry {
    std::unique_ptr<Sprite> sprite;
    int job = -1;        // the defining job; -1 for an added sprite
    bool tiling = false;
    bool placed = false; // its picture is in the atlas
};

struct State {
    std::map<std::string, Entry, std::less<>> sprites;
    std::vector<Page> pages;
    bool linear = true;
    std::uint64_t generation = 1;

    // Defined art. Jobs, their stages and pictures are shared with the
    // workers under `lock`; the rest belongs to the main thread.
    std::vector<std::unique_ptr<Job>> jobs;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::thread> workers;
    std::size_t nextJob = 0;   // the workers' next pick
    bool stopWorkers = false;
    std::size_t jobsDone = 0;

    SpriteCache cache;
    // The file being written while the art is drawn. Made and dropped on the
    // main thread while no worker runs; workers only Put into it.
    std::unique_ptr<SpriteCache::Writer> writer;
    bool writerClaimed = false;  // a thread is finishing the file (under `lock`)
    bool writerDone = false;     // and has finished it (under `lock`)
    bool cacheOpen = false;    // the file holds exactly the defined sprites
    bool cacheUsed = false;
    bool cacheWanted = false;  // a file to write once everything is drawn
    std::filesystem::path cacheFile;
    std::uint64_t cacheKey = 0;

    // A program that ends with the build under way: the workers finish the
    // job in hand and stop.
    ~State() {
        {
            std::lock_guard<std::mutex> guard(lock);
            stopWorkers = true;
        }
        for (auto& t : workers)
            if (t.joinable()) t.join();
    }
};

State& S() {
    static State state;
    return state;
}

// What Add does on this thread: place in the atlas (the default), note the
// sprites a job makes (while it is defined), or keep the pictures of a job
// being drawn.
thread_local int t_Defining = -1;
thread_local Job* t_Drawing = nullptr;

// Finds room for w x h pixels (padding included) on a shelf of some page.
void Place(int w, int h, int& page, int& x, int& y) {
    auto& s = S();
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    for (std::size_t i = 0; i < s.pages.size(); ++i) {
        Page& p = s.pages[i];
        if (p.shelfX + pw <= p.width && p.shelfY + std::max(ph, p.shelfHeight) <= p.height) {
            x = p.shelfX + kPadding;
            y = p.shelfY + kPadding;
            p.shelfX += pw;
            p.shelfHeight = std::max(p.shelfHeight, ph);
            page = static_cast<int>(i);
            return;
        }
        if (p.shelfY + p.shelfHeight + ph <= p.height && pw <= p.width) {
            p.shelfY += p.shelfHeight;
            p.shelfX = pw;
            p.shelfHeight = ph;
            x = kPadding;
            y = p.shelfY + kPadding;
            page = static_cast<int>(i);
            return;
        }
    }
    Page fresh;
    fresh.width = std::max(Sprites::PageSize, pw);
    fresh.height = std::max(Sprites::PageSize, ph);
    fresh.pixels.assign(static_cast<std::size_t>(fresh.width) * fresh.height * 4, 0);
    fresh.shelfX = pw;
    fresh.shelfHeight = ph;
    s.pages.push_back(std::move(fresh));
    page = static_cast<int>(s.pages.size() - 1);
    x = kPadding;
    y = kPadding;
}

bool Live(const Page& p) { return p.texture && p.owner == Graphics::Renderer(); }

// Copies rows in or out of a page: into/out of its pixels, or through a lock
// of its texture.
template <class F>
bool WithRect(Page& p, const SDL_Rect& r, F&& rows) {
    if (Live(p)) {
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(p.texture, &r, &data, &pitch) != 0) return false;
        rows(static_cast<std::uint8_t*>(data), pitch);
        SDL_UnlockTexture(p.texture);
        return true;
    }
    if (p.pixels.empty()) return false;
    rows(&p.pixels[(static_cast<std::size_t>(r.y) * p.width + r.x) * 4], p.width * 4);
    return true;
}

void Blit(Page& p, const std::uint8_t* src, int w, int h, int x, int y, bool tiling) {
    auto rowAt = [&](int sy) { return src + static_cast<std::size_t>(sy) * w * 4; };
    const SDL_Rect rect{x - kPadding, y - kPadding, w + 2 * kPadding, h + 2 * kPadding};
    WithRect(p, rect, [&](std::uint8_t* to, int pitch) {
        // The padding repeats the edge colour with no alpha, so filtering
        // blends towards the sprite's own colour.
        for (int py = -kPadding; py < h + kPadding; ++py) {
            const int sy = std::clamp(py, 0, h - 1);
            std::uint8_t* row = to + static_cast<std::size_t>(py + kPadding) * pitch;
            for (int px = -kPadding; px < w + kPadding; ++px) {
                const int sx = std::clamp(px, 0, w - 1);
                std::uint8_t* out = row + (px + kPadding) * 4;
                std::memcpy(out, rowAt(sy) + sx * 4, 4);
                if (!tiling && (px != sx || py != sy)) out[3] = 0;
            }
        }
    });
}

void PlaceImage(Entry& e, const std::uint8_t* rgba) {
    auto& s = S();
    Sprite& sp = *e.sprite;
    Place(sp.width, sp.height, sp.page, sp.x, sp.y);
    Blit(s.pages[sp.page], rgba, sp.width, sp.height, sp.x, sp.y, e.tiling);
    e.placed = true;
}

SDL_ScaleMode Mode() { return S().linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest; }

void RunJob(Job& job) {
    Job* was = t_Drawing;
    t_Drawing = &job;
    try {
        job.draw();
    } catch (...) {
        // A job that throws leaves its sprites without pictures; they are
        // drawn empty below rather than stopping the game.
    }
    t_Drawing = was;
}

// Runs a waiting job with the lock let go while it draws, and tells the
// waiters it is done; `lock` holds the sprites' lock on entry and on return.
void RunHeld(Job& job, std::unique_lock<std::mutex>& lock) {
    job.stage = Job::Stage::Running;
    lock.unlock();
    RunJob(job);
    lock.lock();
    job.stage = Job::Stage::Done;
    ++S().jobsDone;
    S().changed.notify_all();
}

// With every job drawn, the thread that gets here first puts the index into
// the cache file and renames it into place; `lock` is held on entry and on
// return. False when another thread has it in hand or it is not time yet.
bool FinishFile(std::unique_lock<std::mutex>& lock) {
    auto& s = S();
    if (!s.writer || s.writerClaimed || s.jobsDone < s.jobs.size()) return false;
    s.writerClaimed = true;
    lock.unlock();
    std::string failure;
    if (!s.writer->Finish(failure))
        Log::Warning(Str("Cannot keep the drawn art in ", s.cacheFile.string(), ": ", failure));
    lock.lock();
    s.writerDone = true;
    s.changed.notify_all();
    return true;
}

void WorkerLoop() {
    // Background work: on a busy machine the frames come first (Linux gives
    // each thread its own nice value).
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    auto& s = S();
    std::unique_lock<std::mutex> lock(s.lock);
    while (!s.stopWorkers) {
        while (s.nextJob < s.jobs.size() && s.jobs[s.nextJob]->stage != Job::Stage::Waiting) ++s.nextJob;
        if (s.nextJob >= s.jobs.size()) break;
        RunHeld(*s.jobs[s.nextJob++], lock);
    }
    // The last worker out writes the index (the sync is no work for a frame).
    if (!s.stopWorkers) FinishFile(lock);
}

void StopWorkers() {
    auto& s = S();
    {
        std::lock_guard<std::mutex> lock(s.lock);
        s.stopWorkers = true;
    }
    for (auto& t : s.workers) t.join();
    s.workers.clear();
    s.stopWorkers = false;
}

// Draws the job here, or waits for the worker that has it.
Job& DrawnJob(int index) {
    auto& s = S();
    Job& job = *s.jobs[static_cast<std::size_t>(index)];
    std::unique_lock<std::mutex> lock(s.lock);
    if (job.stage == Job::Stage::Waiting) {
        job.keep = true;  // placed at once: no need to read it back from the file
        RunHeld(job, lock);
    }
    s.changed.wait(lock, [&] { return job.stage == Job::Stage::Done; });
    return job;
}

// Every job drawn and a cache file wanted: write it, with each picture from
// the jobs or (for those already placed and let go) from the atlas.
void WriteCacheIfComplete() {
    auto& s = S();
    if (!s.cacheWanted) return;
    if (s.writer) {
        // Written picture by picture; only the index is left.
        std::unique_lock<std::mutex> lock(s.lock);
        if (s.jobsDone < s.jobs.size()) return;
        if (!s.writerDone && !FinishFile(lock)) return;  // a worker is at it
        lock.unlock();
        s.cacheWanted = false;
        std::string failure;
        s.cacheOpen = s.cache.Open(s.cacheFile, s.cacheKey, failure);
        if (s.cacheOpen) {
            for (auto& job : s.jobs) job->drawn.clear();
            s.writer.reset();
        }
        // Else the pictures stay readable from the writer's file and memory.
        return;
    }
    {
        std::lock_guard<std::mutex> lock(s.lock);
        if (s.jobsDone < s.jobs.size()) return;
    }
    s.cacheWanted = false;
    std::vector<SpriteCache::Item> items;
    std::vector<std::vector<std::uint8_t>> readBack;  // the few that only the atlas holds
    readBack.reserve(s.sprites.size());
    for (auto& [name, e] : s.sprites) {
        if (e.job < 0) continue;
        Job& job = *s.jobs[static_cast<std::size_t>(e.job)];
        auto it = job.drawn.find(name);
        SpriteCache::Item item{name, e.sprite->width, e.sprite->height, nullptr};
        if (it != job.drawn.end() && it->second.width == item.width && it->second.height == item.height) {
            item.rgba = &it->second.rgba;
        } else {
            readBack.emplace_back();
            if (!e.placed || !Sprites::ReadPixels(*e.sprite, readBack.back())) return;  // no file rather than a wrong one
            item.rgba = &readBack.back();
        }
        items.push_back(std::move(item));
    }
    std::string failure;
    if (!SpriteCache::Write(s.cacheFile, s.cacheKey, items, failure))
        Log::Warning(Str("Cannot keep the drawn art in ", s.cacheFile.string(), ": ", failure));
    // The file has them now: pictures not in the atlas are read from it.
    for (auto& job : s.jobs) job->drawn.clear();
    s.cacheOpen = s.cache.Open(s.cacheFile, s.cacheKey, failure);
}

// Opens the cache file to be written while the art is drawn (main thread, no
// worker running). Without it the pictures wait in memory for the end.
void StartWriter() {
    auto& s = S();
    std::vector<SpriteCache::Writer::Slot> slots;
    for (auto& [name, e] : s.sprites)
        if (e.job >= 0) slots.push_back({name, e.sprite->width, e.sprite->height});
    s.writer = std::make_unique<SpriteCache::Writer>();
    s.writerClaimed = s.writerDone = false;
    std::string failure;
    if (!s.writer->Begin(s.cacheFile, s.cacheKey, std::move(slots), failure)) {
        Log::Warning(Str("Cannot write the art cache ", s.cacheFile.string(), ": ", failure));
        s.writer.reset();
    }
}

// Brings a defined sprite's picture into the atlas.
void Realise(const std::string& name, Entry& e) {
    auto& s = S();
    std::vector<std::uint8_t> rgba;
    if (s.cacheOpen) {
        std::string failure;
        if (s.cache.Read(name, e.sprite->width, e.sprite->height, rgba, failure)) {
            PlaceImage(e, rgba.data());
            return;
        }
        Log::Warning(Str("The art cache ", s.cacheFile.string(), " is damaged (", failure, "); the art is drawn again"));
        s.cache.Close();
        s.cacheOpen = false;
        s.cacheUsed = false;
        s.cacheWanted = true;
        StartWriter();
        Sprites::BuildInBackground(static_cast<int>(std::min(4u, std::max(1u, std::thread::hardware_concurrency() / 2))));
    }
    Job& job = DrawnJob(e.job);
    std::unique_lock<std::mutex> lock(s.lock);
    auto it = job.drawn.find(name);
    const std::size_t size = static_cast<std::size_t>(e.sprite->width) * e.sprite->height * 4;
    if (it != job.drawn.end() && it->second.width == e.sprite->width && it->second.height == e.sprite->height) {
        // The job is done: nothing else touches its pictures now.
        lock.unlock();
        PlaceImage(e, it->second.rgba.data());
        if (!s.cacheWanted || (s.writer && s.writer->Holds(name))) job.drawn.erase(it);  // the atlas has it
        // The others of the job wait in the file, not in memory.
        if (s.writer)
            for (auto other = job.drawn.begin(); other != job.drawn.end();)
                other = s.writer->Holds(other->first) ? job.drawn.erase(other) : std::next(other);
    } else {
        lock.unlock();
        if (s.writer && s.writer->Read(name, rgba) && rgba.size() == size) {
            PlaceImage(e, rgba.data());  // drawn by a worker, put into the file
        } else {
            Log::Error(Str("The art for ", name, " did not draw the sprite it promised"));
            rgba.assign(size, 0);
            PlaceImage(e, rgba.data());
        }
    }
    WriteCacheIfComplete();
}
} // namespace

const Sprite* Sprites::Add(const std::string& name, const Canvas& canvas, Vector2 pivotPixels, float pixelsPerUnit,
                            bool tiling) {
    auto& s = S();
    if (Job* job = t_Drawing) {
        // A job being drawn (maybe on a worker): the picture goes into the
        // cache file being written, or is kept.
        const bool filed = s.writer && s.writer->Put(name, canvas.Width(), canvas.Height(), canvas.Pixels());
        if (filed && !job->keep) return nullptr;
        SpriteImage image{canvas.Width(), canvas.Height(), canvas.Pixels()};
        std::lock_guard<std::mutex> lock(s.lock);
        job->drawn[name] = std::move(image);
        return nullptr;
    }
    auto& e = s.sprites[name];
    if (!e.sprite) e.sprite = std::make_unique<Sprite>();
    Sprite& sp = *e.sprite;
    sp.name = name;
    sp.width = canvas.Width();
    sp.height = canvas.Height();
    sp.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sp.pivot = {pivotPixels.x / sp.width, 1.0f - pivotPixels.y / sp.height};
    sp.page = -1;
    e.tiling = tiling;
    e.placed = false;
    if (t_Defining >= 0) {
        e.job = t_Defining;
        s.jobs[static_cast<std::size_t>(t_Defining)]->names.push_back(name);
        return &sp;
    }
    e.job = -1;
    if (!canvas.HasPixels()) {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(sp.width) * sp.height * 4, 0);
        PlaceImage(e, clear.data());
    } else {
        PlaceImage(e, canvas.Pixels().data());
    }
    return &sp;
}

void Sprites::Define(ArtJob job) {
    auto& s = S();
    auto owned = std::make_unique<Job>();
    owned->draw = std::move(job);
    s.jobs.push_back(std::move(owned));
    const int was = t_Defining;
    t_Defining = static_cast<int>(s.jobs.size() - 1);
    try {
        Canvas::SizesOnly sizes;
        s.jobs.back()->draw();
    } catch (const std::exception& e) {
        Log::Error(Str("Defining art failed: ", e.what()));
    }
    t_Defining = was;
}

std::uint64_t Sprites::DefinedListKey() {
    std::string text;
    for (auto& [name, e] : S().sprites) {
        if (e.job < 0) continue;
        const Sprite& sp = *e.sprite;
        text += Str(name, '|', sp.width, 'x', sp.height, '|', sp.pivot.x, ',', sp.pivot.y, '|', sp.pixelsPerUnit, '|',
                    e.tiling ? 1 : 0, '\n');
    }
    return SpriteCache::Hash(text.data(), text.size(), 0);
}

void Sprites::UseCache(const std::filesystem::path& file, std::uint64_t artVersion) {
    auto& s = S();
    s.cacheFile = file;
    s.cacheKey = SpriteCache::Hash(&artVersion, sizeof artVersion, DefinedListKey());
    std::string failure;
    s.cacheOpen = s.cache.Open(file, s.cacheKey, failure);
    s.cacheUsed = s.cacheOpen;
    s.cacheWanted = !s.cacheOpen;
    if (!s.cacheOpen && !failure.empty()) Log::Info(Str("The art is drawn again: ", failure));
    if (s.cacheWanted) StartWriter();
}

bool Sprites::CacheWasUsed() { return S().cacheUsed; }

void Sprites::BuildInBackground(int threads) {
    auto& s = S();
    if (!s.workers.empty()) return;
    {
        std::lock_guard<std::mutex> lock(s.lock);
        if (s.jobsDone >= s.jobs.size()) return;
        s.nextJob = 0;
    }
    for (int i = 0; i < std::max(threads, 1); ++i) s.workers.emplace_back(WorkerLoop);
}

void Sprites::FinishBuilding() {
    auto& s = S();
    for (auto& t : s.workers) t.join();
    s.workers.clear();
    WriteCacheIfComplete();
}

void Sprites::Service() { WriteCacheIfComplete(); }

const Sprite* Sprites::Get(std::string_view name) {
    auto& s = S();
    auto it = s.sprites.find(name);
    if (it == s.sprites.end()) return nullptr;
    Entry& e = it->second;
    if (!e.placed && e.job >= 0) Realise(it->first, e);
    return e.sprite.get();
}

bool Sprites::Has(std::string_view name) { return S().sprites.find(name) != S().sprites.end(); }

bool Sprites::IsReady(std::string_view name) {
    auto it = S().sprites.find(name);
    return it != S().sprites.end() && it->second.placed;
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> out;
    for (auto& [name, e] : S().sprites) out.push_back(name);
    return out;
}

std::size_t Sprites::Count() { return S().sprites.size(); }

void Sprites::Clear() {
    auto& s = S();
    StopWorkers();
    ReleaseTextures();
    s.sprites.clear();
    s.pages.clear();
    s.jobs.clear();
    s.nextJob = 0;
    s.jobsDone = 0;
    s.cache.Close();
    s.writer.reset();
    s.writerClaimed = s.writerDone = false;
    s.cacheOpen = s.cacheUsed = s.cacheWanted = false;
    ++s.generation;
}

std::uint64_t Sprites::Generation() { return S().generation; }

SDL_Texture* Sprites::Texture(const Sprite& sprite) {
    auto& s = S();
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer || sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return nullptr;
    Page& p = s.pages[sprite.page];
    if (p.texture && p.owner != renderer) {
        // A renderer made since; the old texture went with its renderer.
        p.texture = nullptr;
    }
    if (!p.texture) {
        if (p.pixels.empty()) return nullptr;  // lost with a renderer that went unannounced
        p.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, p.width, p.height);
        if (!p.texture) {
            Log::Error(Str("Cannot make the sprite atlas texture: ", SDL_GetError()));
            return nullptr;
        }
        p.owner = renderer;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, Mode());
        const SDL_Rect all{0, 0, p.width, p.height};
        std::vector<std::uint8_t> pixels = std::move(p.pixels);
        p.pixels.clear();
        const bool copied = WithRect(p, all, [&](std::uint8_t* to, int pitch) {
            for (int y = 0; y < p.height; ++y)
                std::memcpy(to + static_cast<std::size_t>(y) * pitch, &pixels[static_cast<std::size_t>(y) * p.width * 4],
                            static_cast<std::size_t>(p.width) * 4);
        });
        if (!copied) {
            Log::Error(Str("Cannot fill the sprite atlas texture: ", SDL_GetError()));
            SDL_DestroyTexture(p.texture);
            p.texture = nullptr;
            p.owner = nullptr;
            p.pixels = std::move(pixels);
            return nullptr;
        }
    }
    return p.texture;
}

void Sprites::ReleaseTextures() {
    for (Page& p : S().pages) {
        if (Live(p)) {
            // The pixels go back into the page before the texture goes.
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(p.width) * p.height * 4);
            const SDL_Rect all{0, 0, p.width, p.height};
            WithRect(p, all, [&](std::uint8_t* from, int pitch) {
                for (int y = 0; y < p.height; ++y)
                    std::memcpy(&pixels[static_cast<std::size_t>(y) * p.width * 4], from + static_cast<std::size_t>(y) * pitch,
                                static_cast<std::size_t>(p.width) * 4);
            });
            SDL_DestroyTexture(p.texture);
            p.pixels = std::move(pixels);
        }
        p.texture = nullptr;
        p.owner = nullptr;
    }
}

void Sprites::SetLinearFiltering(bool linear) {
    S().linear = linear;
    for (Page& p : S().pages)
        if (p.texture) SDL_SetTextureScaleMode(p.texture, Mode());
}

void Sprites::UvRect(const Sprite& sprite, float& u0, float& v0, float& u1, float& v1) {
    auto& s = S();
    u0 = v0 = 0;
    u1 = v1 = 1;
    if (sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return;
    const Page& p = s.pages[sprite.page];
    u0 = static_cast<float>(sprite.x) / p.width;
    v0 = static_cast<float>(sprite.y) / p.height;
    u1 = static_cast<float>(sprite.x + sprite.width) / p.width;
    v1 = static_cast<float>(sprite.y + sprite.height) / p.height;
}

bool Sprites::ReadPixel(const Sprite& sprite, int x, int y, std::uint8_t rgba[4]) {
    auto& s = S();
    if (sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return false;
    if (x < 0 || y < 0 || x >= sprite.width || y >= sprite.height) return false;
    Page& p = s.pages[sprite.page];
    const SDL_Rect one{sprite.x + x, sprite.y + y, 1, 1};
    return WithRect(p, one, [&](std::uint8_t* from, int) { std::memcpy(rgba, from, 4); });
}

bool Sprites::ReadPixels(const Sprite& sprite, std::vector<std::uint8_t>& rgba) {
    auto& s = S();
    if (sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return false;
    Page& p = s.pages[sprite.page];
    rgba.resize(static_cast<std::size_t>(sprite.width) * sprite.height * 4);
    const SDL_Rect r{sprite.x, sprite.y, sprite.width, sprite.height};
    return WithRect(p, r, [&](std::uint8_t* from, int pitch) {
        for (int y = 0; y < sprite.height; ++y)
            std::memcpy(&rgba[static_cast<std::size_t>(y) * sprite.width * 4], from + static_cast<std::size_t>(y) * pitch,
                        static_cast<std::size_t>(sprite.width) * 4);
    });
}

} // namespace Engine::Gfx
