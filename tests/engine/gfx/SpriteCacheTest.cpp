#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <tuple>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/SpriteCache.h"
#include "engine/gfx/Sprites.h"
#include "GfxTestSupport.h"
#include "support/RuntimeTest.h"

using namespace Engine;
using namespace Engine::Gfx;
namespace fs = std::filesystem;

namespace {

std::atomic<int> g_Drawn{0};

// Two jobs of art: one makes two sprites, the other a tile (and, with
// `extra`, one more sprite: another list).
void DefineArt(bool extra = false) {
    Sprites::Define([extra] {
        Canvas a(30, 20);
        if (a.HasPixels()) ++g_Drawn;
        a.Fill(Shape::Circle({15, 10}, 8), Color{1, 0.5f, 0, 1});
        if (extra) Sprites::Add("Art/Extra", a, {0, 0}, 50);
        Sprites::Add("Art/Ball", a, {15, 20}, 50);
        Canvas b(12, 40);
        b.Fill(Shape::Rect(2, 2, 8, 36, 3), Color{0.2f, 0.3f, 0.9f, 1});
        Sprites::Add("Art/Post", b, {6, 40}, 50);
    });
    Sprites::Define([] {
        Canvas t(16, 16);
        if (t.HasPixels()) ++g_Drawn;
        t.Clear(Color{0.3f, 0.6f, 0.2f, 1});
        Sprites::Add("Art/Tile", t, {0, 0}, 16, true);
    });
}

std::vector<std::uint8_t> PixelsOf(const std::string& name) {
    std::vector<std::uint8_t> rgba;
    const Sprite* s = Sprites::Get(name);
    if (s) Sprites::ReadPixels(*s, rgba);
    return rgba;
}

class SpriteCacheTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Sprites::Clear();
        g_Drawn = 0;
        char pattern[] = "/tmp/tarvex-artcache-XXXXXX";
        m_Dir = mkdtemp(pattern);
        m_File = m_Dir / "art.cache";
    }
    void TearDown() override {
        Sprites::Clear();
        fs::remove_all(m_Dir);
        RuntimeTest::TearDown();
    }
    // A start of the program: define, open the cache, draw the rest behind.
    void Start(std::uint64_t version = 7, bool extra = false) {
        Sprites::Clear();
        DefineArt(extra);
        Sprites::UseCache(m_File, version);
        if (!Sprites::CacheWasUsed()) Sprites::BuildInBackground(2);
    }
    fs::path m_Dir, m_File;
};

TEST_F(SpriteCacheTest, DefinedArtIsKnownAtOnceAndDrawnOnlyWhenAskedFor) {
    DefineArt();
    EXPECT_EQ(g_Drawn, 0) << "defining draws nothing";
    EXPECT_TRUE(Sprites::Has("Art/Ball"));
    EXPECT_FALSE(Sprites::IsReady("Art/Ball"));
    EXPECT_EQ(Sprites::Count(), 3u);
    const Sprite* ball = Sprites::Get("Art/Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(g_Drawn, 1) << "only the job that makes it";
    EXPECT_TRUE(Sprites::IsReady("Art/Ball"));
    EXPECT_FALSE(Sprites::IsReady("Art/Tile"));
    ASSERT_NE(Sprites::Get("Art/Post"), nullptr);
    EXPECT_EQ(g_Drawn, 1) << "its job made both: the other was kept, not drawn again";
    EXPECT_EQ(ball->width, 30);
    EXPECT_FLOAT_EQ(ball->pivot.y, 0.0f);
    std::uint8_t centre[4];
    ASSERT_TRUE(Sprites::ReadPixel(*ball, 15, 10, centre));
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
}

TEST_F(SpriteCacheTest, ArtReadFromTheCacheEqualsArtDrawnAgain) {
    Start();
    EXPECT_FALSE(Sprites::CacheWasUsed());
    Sprites::FinishBuilding();
    ASSERT_TRUE(fs::exists(m_File)) << "the finished build is kept";
    std::map<std::string, std::vector<std::uint8_t>> drawn;
    for (const auto& name : Sprites::Names()) drawn[name] = PixelsOf(name);

    g_Drawn = 0;
    Start();
    EXPECT_TRUE(Sprites::CacheWasUsed());
    for (const auto& [name, pixels] : drawn) EXPECT_EQ(PixelsOf(name), pixels) << name;
    EXPECT_EQ(g_Drawn, 0) << "nothing drawn on a start with the cache";
    EXPECT_FALSE(Logged("art"));
}

TEST_F(SpriteCacheTest, AStaleOrDamagedCacheIsDrawnAgainNeverTrusted) {
    Start();
    Sprites::FinishBuilding();
    const std::vector<std::uint8_t> ball = PixelsOf("Art/Ball");
    const auto size = fs::file_size(m_File);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::uint64_t version;
        bool extra;
        bool opens;  // the index still reads: the damage shows on reading a picture
    };
    auto flipAt = [](std::uintmax_t at) {
        return [at](const fs::path& f) {
            std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
            io.seekg(static_cast<std::streamoff>(at));
            const char c = static_cast<char>(io.get() ^ 0x5A);
            io.seekp(static_cast<std::streamoff>(at));
            io.put(c);
        };
    };
    const std::vector<Case> cases = {
        {"another version of the art code", [](const fs::path&) {}, 8, false, false},
        {"another list of sprites", [](const fs::path&) {}, 7, true, false},
        {"cut short", [size](const fs::path& f) { fs::resize_file(f, size / 2); }, 7, false, false},
        {"damaged index", flipAt(40), 7, 0, false},
        {"damaged picture", flipAt(size - 10), 7, 0, true},
        {"not a cache", [](const fs::path& f) { std::ofstream(f) << "hello"; }, 7, false, false},
    };
    const std::string good = [&] {
        std::ifstream in(m_File, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(m_File, std::ios::binary) << good;
        c.spoil(m_File);
        m_Logged.clear();
        Start(c.version, c.extra);
        EXPECT_EQ(Sprites::CacheWasUsed(), c.opens);
        // Every picture is read (the damaged one is drawn again).
        for (const char* name : {"Art/Ball", "Art/Post", "Art/Tile"}) EXPECT_FALSE(PixelsOf(name).empty()) << name;
        EXPECT_EQ(PixelsOf("Art/Ball"), ball);
        if (c.opens) {
            EXPECT_TRUE(Logged("damaged"));
        }
        Sprites::FinishBuilding();
        // The file made again is whole and holds the art as drawn now.
        Start(c.version, c.extra);
        EXPECT_TRUE(Sprites::CacheWasUsed());
        EXPECT_EQ(PixelsOf("Art/Ball"), ball);
    }
}

bool TemporaryFilesIn(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
}

std::vector<std::uint8_t> Pattern(int w, int h, std::uint8_t seed) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(seed + i * 7);
    return rgba;
}

// The file written picture by picture (pictures from several threads, in
// any order) is the same file a whole write makes: it opens under its key
// and gives every picture back; until it is finished it is no cache at all.
TEST_F(SpriteCacheTest, AFileWrittenPictureByPictureReadsBackWhole) {
    const auto a = Pattern(2, 2, 1), b = Pattern(3, 2, 2), c = Pattern(1, 1, 3);
    {
        SpriteCache::Writer writer;
        std::string failure;
        ASSERT_TRUE(writer.Begin(m_File, 42, {{"B", 3, 2}, {"A", 2, 2}, {"C", 1, 1}}, failure)) << failure;
        EXPECT_FALSE(writer.Put("Z", 2, 2, a)) << "not listed";
        EXPECT_FALSE(writer.Put("A", 2, 1, Pattern(2, 1, 1))) << "another size";
        std::thread first([&] { EXPECT_TRUE(writer.Put("B", 3, 2, b)); });
        std::thread second([&] { EXPECT_TRUE(writer.Put("A", 2, 2, a)); });
        first.join();
        second.join();
        EXPECT_TRUE(writer.Holds("A"));
        EXPECT_FALSE(writer.Holds("C"));
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(writer.Read("B", back));
        EXPECT_EQ(back, b) << "read back before the file is finished";
        EXPECT_FALSE(writer.Read("C", back));
        EXPECT_FALSE(writer.Finish(failure)) << "a picture is missing";
        EXPECT_FALSE(fs::exists(m_File));
        ASSERT_TRUE(writer.Put("C", 1, 1, c));
        ASSERT_TRUE(writer.Finish(failure)) << failure;
        EXPECT_FALSE(TemporaryFilesIn(m_Dir));
        ASSERT_TRUE(writer.Read("A", back));
        EXPECT_EQ(back, a) << "still readable once finished";
    }
    SpriteCache cache;
    std::string failure;
    EXPECT_FALSE(cache.Open(m_File, 43, failure)) << "another key";
    ASSERT_TRUE(cache.Open(m_File, 42, failure)) << failure;
    std::vector<std::uint8_t> back;
    for (const auto& [name, w, h, pixels] : {std::tuple{"A", 2, 2, a}, std::tuple{"B", 3, 2, b}, std::tuple{"C", 1, 1, c}}) {
        ASSERT_TRUE(cache.Read(name, w, h, back, failure)) << name << ": " << failure;
        EXPECT_EQ(back, pixels) << name;
    }
    // A file given up half-way leaves nothing behind.
    {
        SpriteCache::Writer writer;
        ASSERT_TRUE(writer.Begin(m_Dir / "other.cache", 1, {{"A", 2, 2}}, failure));
        EXPECT_TRUE(writer.Put("A", 2, 2, a));
    }
    EXPECT_FALSE(fs::exists(m_Dir / "other.cache"));
    EXPECT_FALSE(TemporaryFilesIn(m_Dir));
}

// Whichever way a picture comes to the atlas on a first start (drawn here,
// waited for, or drawn by a worker and read back from the file being
// written), and even when the file cannot be kept, it is the art as drawn.
TEST_F(SpriteCacheTest, ArtAskedForDuringOrAfterTheBuildIsTheArtAsDrawn) {
    DefineArt();
    std::map<std::string, std::vector<std::uint8_t>> drawn;
    for (const auto& name : Sprites::Names()) drawn[name] = PixelsOf(name);
    ASSERT_EQ(drawn.size(), 3u);

    // Asked for at once, while the workers draw.
    Start();
    for (const auto& [name, pixels] : drawn) EXPECT_EQ(PixelsOf(name), pixels) << name;
    Sprites::FinishBuilding();
    EXPECT_TRUE(fs::exists(m_File));
    EXPECT_FALSE(TemporaryFilesIn(m_Dir));

    // Asked for after the workers drew everything, with the file's place
    // taken by a folder: the pictures come back from the unfinished file.
    fs::remove(m_File);
    fs::create_directories(m_File / "in-the-way");
    m_Logged.clear();
    Start();
    Sprites::FinishBuilding();
    EXPECT_TRUE(Logged("Cannot keep the drawn art"));
    g_Drawn = 0;
    for (const auto& [name, pixels] : drawn) EXPECT_EQ(PixelsOf(name), pixels) << name;
    EXPECT_EQ(g_Drawn, 0) << "nothing drawn twice";
    Sprites::Clear();
    EXPECT_FALSE(TemporaryFilesIn(m_Dir)) << "the unfinished file goes with the art";
}

class SpriteTextureTest : public GfxTest {};

TEST_F(SpriteTextureTest, PicturesLiveOnceInThePageOrItsTextureAndStayRight) {
    DefineArt();
    const Sprite* post = Sprites::Get("Art/Post");
    ASSERT_NE(post, nullptr);
    const std::vector<std::uint8_t> before = PixelsOf("Art/Post");
    ASSERT_NE(Sprites::Texture(*post), nullptr);
    EXPECT_EQ(PixelsOf("Art/Post"), before) << "read back through the texture";
    // Drawn after the texture was made: it goes straight into the texture.
    const Sprite* ball = Sprites::Get("Art/Ball");
    Canvas extra(8, 8);
    extra.Clear(Color{1, 1, 1, 1});
    const Sprite* white = Sprites::Add("Art/White", extra, {4, 4});
    std::uint8_t px[4];
    ASSERT_TRUE(Sprites::ReadPixel(*white, 3, 3, px));
    EXPECT_EQ(px[0], 255);
    ASSERT_TRUE(Sprites::ReadPixel(*ball, 15, 10, px));
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 255);
    // The renderer goes: the pixels go back into the page.
    Sprites::ReleaseTextures();
    EXPECT_EQ(PixelsOf("Art/Post"), before);
    ASSERT_TRUE(Sprites::ReadPixel(*white, 3, 3, px));
    EXPECT_EQ(px[0], 255);
}

} // namespace
