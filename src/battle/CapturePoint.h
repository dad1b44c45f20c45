#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkStream.h"

namespace Engine {
class Transform;
namespace UI {
class WorldText;
}
namespace Gfx {
class SpriteRenderer;
}
}  // namespace Engine

namespace Tarvex {

#define TARVEX_CAPTURE_STATE_VALUES(X) X(Ally, 0) X(Neutral, 1) X(Enemy, 2)
ENGINE_ENUM(CaptureState, std::uint8_t, TARVEX_CAPTURE_STATE_VALUES)
#define TARVEX_CAPTURE_POINT_TYPE_VALUES(X) X(HeadQuarters, 0) X(CapturePoint, 1) X(ResupplyPoint, 2)
ENGINE_ENUM(CapturePointType, std::uint8_t, TARVEX_CAPTURE_POINT_TYPE_VALUES)
#define TARVEX_CAPTURE_POINT_TEXT_TYPE_VALUES(X) X(None, 0) X(CapturePrevious, 1) X(Capturing, 2)
ENGINE_ENUM(CapturePointTextType, std::uint8_t, TARVEX_CAPTURE_POINT_TEXT_TYPE_VALUES)

class CapturePoint;
class CapturePointCreator;
class DestroyableObstacle;
class ResupplyCabinet;
class SpawnPoint;
using CaptureEvent = Engine::Event<CapturePoint&>;

// What a capture mode offers its points: one slot per marker, markers in x order.
class ICaptureGameMode {
public:
    virtual ~ICaptureGameMode() = default;
    virtual std::vector<CapturePoint*>& CapturePoints() = 0;
    // Empty until the mode has collected its markers.
    virtual const std::vector<CapturePointCreator*>& CapturePointCreators() = 0;
};

// A networked flag the players take by standing next to it; the host
// decides, the others follow its stream and remote calls.
class CapturePoint : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(CapturePoint)
public:
    void Update() override;

    // Starts the point here; on the host also on every other device.
    void Initialize(int cpIndex);
    // Host: the new owner for everyone, then OnCaptured on the host.
    void SetCaptureState(Tarvex::CaptureState state);
    // Remote call "SyncCaptureState" (from the host).
    void SyncCaptureState(std::uint8_t state);

    static std::string GetCapturePointText(Tarvex::CaptureState state, Tarvex::CapturePointType type);
    static Engine::Color GetFlagColor(Tarvex::CaptureState state);
    static int GetTeamLayer(Tarvex::CaptureState state);

    bool CanCapture() const { return m_CanCapture; }
    CapturePoint* PreviousCapturePoint() const { return m_PreviousCapturePoint; }
    void SetPreviousCapturePoint(CapturePoint* p) { m_PreviousCapturePoint = p; }
    Tarvex::CaptureState CaptureState() const { return m_CaptureState; }
    Tarvex::CapturePointType CapturePointType() const { return m_CapturePointType; }
    Tarvex::CapturePointTextType TextType() const { return m_CapturePointTextType; }
    float CaptureProgress() const { return m_CaptureProgress; }
    bool Initialized() const { return m_Initialized; }
    CaptureEvent& OnCaptured() { return m_OnCaptured; }
    const std::string& Label() const { return m_Label; }
    const std::vector<DestroyableObstacle*>& Sandbags() const { return m_Sandbags; }
    std::vector<SpawnPoint*> SpawnPoints() const;

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Copied from the marker.
    bool m_CanCapture = true;
    Tarvex::CaptureState m_CaptureState = Tarvex::CaptureState::Neutral;
    Tarvex::CapturePointType m_CapturePointType = Tarvex::CapturePointType::CapturePoint;
    std::vector<Engine::Transform*> m_SandbagSpawnPoints;
    float m_CaptureDistance = 1;

private:
    Engine::Routine CoInitialize(int cpIndex);
    void CaptureStep(float dt);
    void RefreshLabel();

    CapturePoint* m_PreviousCapturePoint = nullptr;
    Engine::Gfx::SpriteRenderer* m_FlagSpriteRenderer = nullptr;
    Tarvex::CapturePointTextType m_CapturePointTextType = Tarvex::CapturePointTextType::None;
    CaptureEvent m_OnCaptured;
    Engine::UI::WorldText* m_CapturePointText = nullptr;
    ResupplyCabinet* m_ResupplyCabinet = nullptr;
    std::vector<DestroyableObstacle*> m_Sandbags;
    Engine::Transform* m_Marker = nullptr;
    bool m_Initialized = false;
    bool m_Starting = false;
    float m_CaptureProgress = 0;
    std::string m_Label;
    // What the stream sent last.
    bool m_Streamed = false;
    float m_StreamedProgress = 0;
    Tarvex::CapturePointTextType m_StreamedText = Tarvex::CapturePointTextType::None;
    Tarvex::CaptureState m_StreamedState = Tarvex::CaptureState::Neutral;
};

// Scene marker of a capture point: its settings and child objects.
class CapturePointCreator : public Engine::Component {
    ENGINE_COMPONENT(CapturePointCreator)
public:
    void Start() override;
    // Host: spawns and starts the point once; none on a second call.
    CapturePoint* Initialize(int cpIndex);

    bool CanCapture = true;
    Tarvex::CaptureState CaptureState = Tarvex::CaptureState::Neutral;
    Tarvex::CapturePointType CapturePointType = Tarvex::CapturePointType::CapturePoint;
    std::vector<Engine::Transform*> SandbagSpawnPoints;

private:
    bool m_Initialized = false;
};

// A cabinet that refills the local soldier, usable once its point is allied
// and then again after the mode's reuse time.
class ResupplyCabinet : public Engine::Component {
    ENGINE_COMPONENT(ResupplyCabinet)
public:
    void Update() override;
    void Resupply();

    CapturePoint* ConnectedCapturePoint() const { return m_ConnectedCapturePoint; }
    void SetConnectedCapturePoint(CapturePoint* p) { m_ConnectedCapturePoint = p; }
    Engine::UI::WorldText* ResupplyCabinetText();
    bool CanUse() const { return m_CanUse; }
    float CurrentRechargeTime() const { return m_CurrentRechargeTime; }
    const std::string& Label() const { return m_Label; }

    float m_UseDistance = 1;

private:
    void SetLabel(std::string text);
    CapturePoint* m_ConnectedCapturePoint = nullptr;
    Engine::UI::WorldText* m_ResupplyCabinetText = nullptr;
    bool m_TextLooked = false;
    bool m_CanUse = false;
    float m_CurrentRechargeTime = 0;
    std::string m_Label;
};

}  // namespace Tarvex
