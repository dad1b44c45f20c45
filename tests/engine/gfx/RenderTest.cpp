/*
 * Renders whole frames off screen and compares pixels with positions worked out by hand. The
 * helpers build a camera with a known scale and background, unit squares and a two-coloured
 * sprite; a test arranges them, runs Step and reads the frame back. A pixel in kSky means that
 * nothing was drawn there. Later tests cover draw passes, screenshots, remaking the renderer and
 * drawing only on demand, where a counted draw pass tells whether a frame was really drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/storage/FileSystem.h"
#include "engine/gfx/GfxTestSupport.h"

// Declared by hand instead of through a header. C linkage carries no parameter types, so a
// signature that differs from the definition would still link and then misbehave.
extern "C" unsigned char* stbi_load_from_memory(const unsigned char* buffer, int len, int* x, int* y, int* comp,
                                                int req_comp);
extern "C" void stbi_image_free(void* retval_from_stbi_load);

using namespace Engine;
using namespace Engine::Gfx;

namespace {
// kSky must match the background set in MakeCamera, or the checks for empty spots fail.
const Px kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kSky{40, 60, 80};

// Orthographic size 5 at the origin: 72 pixels per unit, (0, 0) at (640, 360).
Camera* MakeCamera(Vector3 at = {}) {
    auto* o = CreateObject("Main Camera");
    o->GetTransform().SetPosition(at);
    auto* c = o->AddComponent<Camera>();
    c->m_OrthographicSize = 5;
    c->m_BackgroundColor = {40 / 255.0f, 60 / 255.0f, 80 / 255.0f, 1};
    return c;
}

// The square is one unit wide, 72 pixels under the standard camera, and centred on the given
// point.
ShapeRenderer* MakeRect(Vector3 at, Color color, int order = 0, int layer = 0) {
    auto* o = CreateObject("Rect");
    o->GetTransform().SetPosition(at);
    auto* r = o->AddComponent<ShapeRenderer>();
    r->m_Shape = ShapeType::Rect;
    r->m_Size = {1, 1};
    r->m_Color = color;
    r->m_SortingOrder = order;
    r->m_SortingLayer = layer;
    return r;
}

// One world unit square: left half red, right half blue, pivot in the middle.
void RegisterHalves() {
    Canvas c(100, 100);
    c.Fill(Shape::Rect(0, 0, 50, 100), Color{1, 0, 0, 1});
    c.Fill(Shape::Rect(50, 0, 50, 100), Color{0, 0, 1, 1});
    // 100 pixels at 100 per unit make one unit. The renderer finds the sprite by this name, so
    // MakeHalves must use the same one.
    Sprites::Add("Test/Halves", c, {50, 50}, 100);
}

SpriteRenderer* MakeHalves(Vector3 at) {
    auto* o = CreateObject("Halves");
    o->GetTransform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->m_Sprite = "Test/Halves";
    return r;
}
} // namespace

TEST_F(GfxTest, WorldPositionsMapThroughTheCameraWithYUp) {
    MakeCamera();
    MakeRect({2, 1, 0}, {1, 0, 0, 1});
    Step();
    // Centre of the square: x 640 + 2 * 72, y 360 - 1 * 72; it is 72 pixels wide.
    EXPECT_TRUE(Near(Pixel(784, 288), kRed)) << Pixel(784, 288);
    // The square reaches 36 pixels from its centre: offsets of 30 are inside, 40 outside.
    EXPECT_TRUE(Near(Pixel(784 - 30, 288 + 30), kRed));
    EXPECT_TRUE(Near(Pixel(784 + 40, 288), kSky)) << Pixel(784 + 40, 288);
    EXPECT_TRUE(Near(Pixel(784, 288 + 40), kSky));
    EXPECT_TRUE(Near(Pixel(640, 360), kSky));
}

TEST_F(GfxTest, CameraPositionAndSizeMoveTheView) {
    Camera* cam = MakeCamera({2, 1, 0});
    // Half the height in units is 2.5, so 720 / 5 = 144 pixels per unit and the square reaches 72
    // from its centre.
    cam->m_OrthographicSize = 2.5f;  // 144 pixels per unit
    MakeRect({2, 1, 0}, {1, 0, 0, 1});
    Step();
    EXPECT_TRUE(Near(Pixel(640, 360), kRed));
    EXPECT_TRUE(Near(Pixel(640 + 65, 360 - 65), kRed));
    EXPECT_TRUE(Near(Pixel(640 + 80, 360), kSky));
    // World (3, 2) is one unit right of and above the camera: 144 pixels right and 144 up, where
    // screen y gets smaller. ScreenToWorld must undo exactly that.
    EXPECT_EQ(cam->WorldToScreen({3, 2, 0}).x, 640 + 144);
    const Vector3 back = cam->ScreenToWorld({640 + 144, 360 - 144});
    EXPECT_FLOAT_EQ(back.x, 3);
    EXPECT_FLOAT_EQ(back.y, 2);
}

TEST_F(GfxTest, FacingLeftAndFlipMirrorTheSprite) {
    RegisterHalves();
    MakeCamera();
    SpriteRenderer* s = MakeHalves({});
    struct Case {
        bool facesLeft, flipX;
        Px left, right;
    } cases[] = {{false, false, kRed, kBlue}, {true, false, kBlue, kRed}, {false, true, kBlue, kRed}, {true, true, kRed, kBlue}};
    // Turning the object and flipping the sprite each mirror once, so both together show the
    // original picture. Both are set in every round, so nothing carries over from the case before.
    for (const Case& c : cases) {
        s->GetTransform().SetRotation(c.facesLeft ? Quaternion::Euler(0, 180, 0) : Quaternion::Identity());
        s->m_FlipX = c.flipX;
        Step();
        EXPECT_TRUE(Near(Pixel(640 - 20, 360), c.left)) << c.facesLeft << c.flipX << " left " << Pixel(620, 360);
        EXPECT_TRUE(Near(Pixel(640 + 20, 360), c.right)) << c.facesLeft << c.flipX << " right " << Pixel(660, 360);
    }
}

TEST_F(GfxTest, SpriteFollowsHierarchyScaleRotationAndTint) {
    RegisterHalves();
    MakeCamera();
    auto* parent = CreateObject("Parent");
    parent->GetTransform().SetPosition({-3, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    SpriteRenderer* s = MakeHalves({});
    // The sprite keeps its local position (0, 0) and so moves onto the parent at x = -3.
    s->GetTransform().SetParent(&parent->GetTransform(), false);
    Step();
    // Twice the size: 144 pixels wide around x = 640 - 216.
    EXPECT_TRUE(Near(Pixel(424 - 60, 360), kRed));
    EXPECT_TRUE(Near(Pixel(424 + 60, 360), kBlue));
    // A quarter turn counter-clockwise puts the red half at the bottom.
    s->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    s->m_Color = {1, 1, 1, 1};
    Step();
    EXPECT_TRUE(Near(Pixel(424, 360 + 60), kRed)) << Pixel(424, 420);
    EXPECT_TRUE(Near(Pixel(424, 360 - 60), kBlue));
    // Tint multiplies.
    s->m_Color = {0, 0, 0, 1};
    Step();
    // Black, not kSky, shows that the sprite is still drawn and only its colour was multiplied
    // away.
    EXPECT_TRUE(Near(Pixel(424, 360 + 60), {0, 0, 0}));
}

TEST_F(GfxTest, SortingLayerThenOrderThenCreationDecideOverlap) {
    MakeCamera();
    struct Case {
        int redLayer, redOrder, greenLayer, greenOrder;
        Px seen;
    } cases[] = {
        {0, 1, 0, 0, kRed},    // higher order on top
        {0, 0, 0, 1, kGreen},
        {0, 0, 0, 0, kGreen},  // equal: the later one (green) on top
        {1, -5, 0, 9, kRed},   // layer outranks order
    };
    for (const Case& c : cases) {
        // The reset keeps the previous pair out of the overlap. The render phase is ensured again
        // before the new objects are made and drawn.
        Runtime::Get().Reset();
        Graphics::EnsureRenderPhase();
        MakeCamera();
        // Red is always made first, which is what makes green win the tie.
        MakeRect({}, {1, 0, 0, 1}, c.redOrder, c.redLayer);
        MakeRect({}, {0, 1, 0, 1}, c.greenOrder, c.greenLayer);
        Step();
        EXPECT_TRUE(Near(Pixel(640, 360), c.seen)) << c.redLayer << "/" << c.redOrder << " vs " << c.greenLayer << "/"
                                                   << c.greenOrder << " saw " << Pixel(640, 360);
    }
}

TEST_F(GfxTest, DisabledAndInactiveRenderersDrawNothing) {
    MakeCamera();
    ShapeRenderer* r = MakeRect({}, {1, 0, 0, 1});
    r->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(Pixel(640, 360), kSky));
    // The component is enabled again first, so the next check depends on the object's state alone.
    r->SetEnabled(true);
    r->GetGameObject().SetActive(false);
    Step();
    EXPECT_TRUE(Near(Pixel(640, 360), kSky));
    r->GetGameObject().SetActive(true);
    Step();
    EXPECT_TRUE(Near(Pixel(640, 360), kRed));
}

TEST_F(GfxTest, CircleAndPolygonShapesFillTheirArea) {
    MakeCamera();
    auto* o = CreateObject("Circle");
    auto* circle = o->AddComponent<ShapeRenderer>();
    circle->m_Shape = ShapeType::Circle;
    circle->m_Radius = 1;  // 72 pixels
    circle->m_Color = {0, 1, 0, 1};
    auto* p = CreateObject("Triangle");
    p->GetTransform().SetPosition({-4, 0, 0});
    auto* tri = p->AddComponent<ShapeRenderer>();
    tri->m_Shape = ShapeType::Polygon;
    tri->m_Points = {{0, 0}, {2, 0}, {0, 2}};
    tri->m_Color = {1, 0, 0, 1};
    Step();
    EXPECT_TRUE(Near(Pixel(640 + 60, 360), kGreen));
    // 55 pixels on both axes is about 78 from the centre, beyond the radius of 72.
    EXPECT_TRUE(Near(Pixel(640 + 55, 360 - 55), kSky));  // outside the disc, inside its box
    const int x0 = 640 - 4 * 72, y0 = 360;
    // The legs are 144 pixels long, so a point is inside while its two offsets add up to less than
    // 144: 20 + 20 is, 120 + 120 is not.
    EXPECT_TRUE(Near(Pixel(x0 + 20, y0 - 20), kRed));
    EXPECT_TRUE(Near(Pixel(x0 + 120, y0 - 120), kSky));  // beyond the hypotenuse
}

TEST_F(GfxTest, ActiveCameraIsTheDeepestAndNoCameraClearsToBlack) {
    Step();
    // With no camera there is no background colour to use either.
    EXPECT_TRUE(Near(Pixel(640, 360), {0, 0, 0}));
    Camera* a = MakeCamera();
    Camera* b = MakeCamera();
    b->m_BackgroundColor = {1, 1, 1, 1};
    Step();
    EXPECT_EQ(Camera::Current(), a);  // a tie goes to the first
    // Nothing stands in the scene, so the background colour alone tells which camera was used.
    EXPECT_TRUE(Near(Pixel(10, 10), kSky));
    b->m_Depth = 1;
    Step();
    EXPECT_EQ(Camera::Current(), b);
    EXPECT_TRUE(Near(Pixel(10, 10), {255, 255, 255}));
}

TEST_F(GfxTest, DrawPassesRunInOrderAfterTheWorld) {
    MakeCamera();
    MakeRect({}, {1, 0, 0, 1}, 1000);
    std::vector<int> ran;
    // The filled square contains the centre pixel, so whichever pass ran last decides its colour.
    auto fill = [](Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(Graphics::Renderer(), r, g, b, 255);
        SDL_Rect rect{600, 320, 80, 80};
        SDL_RenderFillRect(Graphics::Renderer(), &rect);
    };
    // Added before the lower-numbered pass, so the result shows that the number decides, not the
    // order of adding.
    const int late = Graphics::AddDrawPass(100, [&] { ran.push_back(100); fill(0, 0, 255); });
    const int early = Graphics::AddDrawPass(50, [&] { ran.push_back(50); fill(0, 255, 0); });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{50, 100}));
    EXPECT_TRUE(Near(Pixel(640, 360), kBlue));
    // Taking the passes away one by one uncovers what lay below: green, then the world's red,
    // which stayed under both despite its sorting order of 1000.
    Graphics::RemoveDrawPass(late);
    Step();
    EXPECT_TRUE(Near(Pixel(640, 360), kGreen));
    Graphics::RemoveDrawPass(early);
    Step();
    EXPECT_TRUE(Near(Pixel(640, 360), kRed));
    EXPECT_EQ(Graphics::DrawPassCount(), 0);
}

TEST_F(GfxTest, AFailingDrawPassIsLoggedAndTheFrameStillPresents) {
    MakeCamera();
    MakeRect({}, {1, 0, 0, 1});
    const int id = Graphics::AddDrawPass(10, [] { throw std::runtime_error("boom"); });
    Step();
    // The exception must not leave Step; it ends up in the log, and the world drawn before the
    // pass is still shown.
    EXPECT_TRUE(Logged("boom"));
    EXPECT_TRUE(Near(Pixel(640, 360), kRed));
    Graphics::RemoveDrawPass(id);
}

TEST_F(GfxTest, ScreenshotIsAValidPngOfTheLastFrame) {
    MakeCamera();
    MakeRect({}, {1, 0, 0, 1});
    const auto path = FileSystem::DataDir() / "shot.png";
    // Without a rendered frame there is nothing to save, so the call returns false.
    EXPECT_FALSE(Graphics::SaveScreenshot(path.string())) << "nothing rendered yet";
    Step();
    ASSERT_TRUE(Graphics::SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    // The fixed eight bytes that open any PNG file.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the layout at four bytes a pixel whatever the file holds, which
    // the index of the centre relies on.
    unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, Graphics::LogicalWidth);
    EXPECT_EQ(h, Graphics::LogicalHeight);
    const unsigned char* centre = px + (360 * w + 640) * 4;
    EXPECT_TRUE(Near({centre[0], centre[1], centre[2]}, kRed));
    EXPECT_EQ(centre[3], 255);
    const unsigned char* corner = px;
    EXPECT_TRUE(Near({corner[0], corner[1], corner[2]}, kSky));
    stbi_image_free(px);
}

TEST_F(GfxTest, ScreenshotToAnUnwritablePathFailsAndLogs) {
    MakeCamera();
    // A frame is rendered first, so that the failure comes from the path and not from a missing
    // picture.
    Step();
    // A folder where a file stands cannot be made.
    const auto blocker = FileSystem::DataDir() / "blocker";
    ASSERT_TRUE(FileSystem::WriteAtomic(blocker, "x"));
    EXPECT_FALSE(Graphics::SaveScreenshot((blocker / "shot.png").string()));
    EXPECT_TRUE(Logged("Cannot write the screenshot"));
}

TEST_F(GfxTest, HeadlessHasARendererButNoWindowAndOptionsAreKept) {
    EXPECT_TRUE(Graphics::IsHeadless());
    EXPECT_NE(Graphics::Renderer(), nullptr);
    EXPECT_EQ(Graphics::Window(), nullptr);
    // With no window there is no scaling, so the point comes back unchanged.
    EXPECT_EQ(Graphics::WindowToLogical({12, 34}), (Vector2{12, 34}));
    // Levels above the top one are held at 5.
    Graphics::SetQualityLevel(9);
    EXPECT_EQ(Graphics::QualityLevel(), 5);
    Graphics::SetQualityLevel(3);
    EXPECT_EQ(Graphics::QualityLevel(), 3);
    Graphics::SetVSync(false);
    EXPECT_FALSE(Graphics::VSync());
    Graphics::SetVSync(true);
    Graphics::SetAntiAliasing(false);
    EXPECT_FALSE(Graphics::AntiAliasing());
    Graphics::SetAntiAliasing(true);
    EXPECT_TRUE(Graphics::AntiAliasing());
}

TEST_F(GfxTest, SpritesDrawAgainAfterTheRendererIsRemade) {
    RegisterHalves();
    MakeCamera();
    MakeHalves({});
    Step();
    EXPECT_TRUE(Near(Pixel(620, 360), kRed));
    // SDL textures die with their renderer, while the registry still holds the sprite. Drawing it
    // again therefore takes a new texture, without registering the sprite a second time.
    Graphics::Shutdown();
    ASSERT_TRUE(Graphics::Init(true));
    Step();
    EXPECT_TRUE(Near(Pixel(620, 360), kRed));
}

TEST_F(GfxTest, AnUnknownSpriteWarnsOnceAndDrawsNothing) {
    MakeCamera();
    auto* o = CreateObject("Ghost");
    o->AddComponent<SpriteRenderer>()->m_Sprite = "No/Such";
    // Three frames, because a warning given on every frame would look right after just one.
    Step(3);
    EXPECT_TRUE(Near(Pixel(640, 360), kSky));
    int warnings = 0;
    for (auto& l : m_Logged) warnings += l.find("No/Such") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

namespace {
// Counts its updates; asks the runtime to stop after a number of them.
class FrameCounter : public Engine::Component {
public:
    void Update() override {
        // The count goes up before the comparison, so quitAfter 4 asks during the fourth update.
        // The default of -1 is never met, as the count starts at 0 and rises.
        if (++updates == quitAfter) Runtime::Get().RequestQuit();
    }
    int updates = 0;
    int quitAfter = -1;
};
} // namespace

TEST_F(GfxTest, OnDemandOnlyAskedFramesDrawWhileTheFramesRunOn) {
    MakeCamera();
    ShapeRenderer* rect = MakeRect({}, {1, 0, 0, 1});
    auto* counter = CreateObject("Counter")->AddComponent<FrameCounter>();
    int passes = 0;
    const int pass = Graphics::AddDrawPass(10, [&] { ++passes; });
    // One ordinary frame: one update, one pass and a red picture to compare with later.
    Step();
    ASSERT_TRUE(Near(Pixel(640, 360), kRed));

    Runtime::Get().SetDrawOnDemand(true);
    // The colour changes while no frame is drawn, so a square that is still red proves that the
    // picture is the old one.
    rect->m_Color = {0, 0, 1, 1};
    Step(3);
    // Updates go on at one per frame, 1 + 3, while the pass count stays at 1.
    EXPECT_EQ(counter->updates, 4);
    EXPECT_EQ(passes, 1) << "frames nobody asked for draw nothing";
    EXPECT_TRUE(Near(Pixel(640, 360), kRed)) << "the last picture stays";
    Runtime::Get().RequestDrawnFrame();
    Step();
    EXPECT_EQ(passes, 2);
    // The drawn frame is the current one, so the request was served at once and not a frame later.
    EXPECT_EQ(Runtime::Get().LastDrawnFrame(), Time::FrameCount());
    EXPECT_TRUE(Near(Pixel(640, 360), kBlue));
    Step();
    EXPECT_EQ(passes, 2) << "a request is for one frame";

    Runtime::Get().SetDrawOnDemand(false);
    Step();
    EXPECT_EQ(passes, 3);
    // The pass refers to a local counter and must be removed before that goes away.
    Graphics::RemoveDrawPass(pass);
}

TEST_F(GfxTest, ARunKeepingItsLastFrameDrawsOnlyThatOne) {
    MakeCamera();
    auto* counter = CreateObject("Counter")->AddComponent<FrameCounter>();
    int passes = 0;
    const int pass = Graphics::AddDrawPass(10, [&] { ++passes; });
    struct Case {
        const char* what;
        // A count of 0 sets no limit here: the second case ends only through the quit request made
        // in the counter's fourth update.
        std::int64_t frames;
        int quitAfter;
        int updates;
    };
    const Case cases[] = {
        {"counted run", 6, -1, 6},
        {"run stopped by a quit request", 0, 4, 4},
    };
    for (const Case& c : cases) {
        // The counter object and the pass serve both cases, so their counts start again from zero.
        passes = 0;
        counter->updates = 0;
        counter->quitAfter = c.quitAfter;
        // The second argument makes the run draw its final frame without a request for it.
        Runtime::Get().SetDrawOnDemand(true, true);
        LoopSettings loop;
        loop.frames = c.frames;
        loop.frameDt = 1.0f / 60.0f;
        EXPECT_EQ(RunMainLoop(loop), 0) << c.what;
        EXPECT_EQ(counter->updates, c.updates) << c.what;
        // One pass alone could have come from any frame; the check below pins it to the last. In
        // the quit case the request comes from Update, and that same frame must still be drawn.
        EXPECT_EQ(passes, 1) << c.what;
        EXPECT_EQ(Runtime::Get().LastDrawnFrame(), Time::FrameCount()) << c.what;
    }
    Runtime::Get().SetDrawOnDemand(false);
    Graphics::RemoveDrawPass(pass);
}
