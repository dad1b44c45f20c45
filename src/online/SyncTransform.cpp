/*
 * Moves the copies of a networked object after the pose its owner streams. An incoming pose is
 * checked, on the host also held to a pace, and then kept as a target together with the gap to it;
 * Update closes that gap on devices that do not own the view. A teleport travels as a remote call
 * and resets target, position gap and pace clock together. Writer and reader must agree on
 * m_SyncRotation, because nothing in the stream says whether a rotation follows.
 */
#include "online/SyncTransform.h"

#include <algorithm>
#include <cmath>

#include "app/Battlefield.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"

namespace Tarvex {

using Engine::Quaternion;
using Engine::Vector3;

ENGINE_REGISTER(SyncTransform, Engine::Component) {
    c.Field("m_SyncRotation", SyncTransform::SyncRotationField());
    // Teleport calls this method by the same string, so both must change together.
    c.Remote("TeleportInternal", &SyncTransform::TeleportInternal, Engine::CallPolicy::OwnerOnly);
}

namespace {

// Never overshoots: from 0 toward 10 with a step of 4 the factor is 0.4 and the result 4. A zero
// distance returns early, before it could be a divisor.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxStep || distance <= 0) return target;
    return current + delta * (maxStep / distance);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping one makes the turn take the
    // shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations sin(theta) comes close to 0 and the division below would lose its
    // precision, so a normalised straight blend is used.
    if (dot > 0.9995f) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return {q.x / n, q.y / n, q.z / n, q.w / n};
    }
    const float theta = std::acos(dot);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Quaternion::Angle(current, target);
    if (angle <= maxDegrees || angle <= 0) return target;
    return Slerp(current, target, maxDegrees / angle);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

} // namespace

void SyncTransform::Awake() { m_View = GetGameObject().GetComponent<Engine::NetworkView>(); }

// Looks again while the handle is empty, so a call before Awake works too; the result can still be
// null.
Engine::NetworkView* SyncTransform::View() {
    if (!m_View) m_View = GetGameObject().GetComponent<Engine::NetworkView>();
    return m_View.Get();
}

void SyncTransform::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(GetTransform().Position());
    if (m_SyncRotation) stream.Write(GetTransform().Rotation());
}

void SyncTransform::OnStreamRead(Engine::NetworkStreamReader& stream) {
    Vector3 position;
    Quaternion rotation;
    if (!stream.Read(position)) return;
    // The rotation is read before the position is judged, so a refused pose has still taken its
    // own data from the stream.
    const bool rotated = m_SyncRotation && stream.Read(rotation);
    // A broken pose from the network never reaches the object, nor one off the battlefield.
    if (!Finite(position)) return;
    if (Engine::NetworkView* view = View();
        view && !Battlefield::Accept(position, "The pose of " + GetGameObject().Name(), view->OwnerActor()))
        return;
    // The host holds a partner's soldier to the pace a soldier can keep: a
    // pose farther than that from the last one is taken only as far as
    // that pace reaches (a forged jump across the field becomes a run).
    if (Engine::NetworkView* view = View(); view && Engine::Network::IsHost() && !view->IsMine())
        position = Paced(position);
    m_SynchronizedPosition = position;
    // Measured from where the copy is shown now, not from the previous target, since that is the
    // way Update has to cover.
    m_PositionLagCompensation = Vector3::Distance(GetTransform().Position(), position);
    if (rotated && Finite(rotation)) {
        m_SynchronizedRotation = rotation;
        m_RotationLagCompensation = Quaternion::Angle(GetTransform().Rotation(), rotation);
    }
}

// Must run before m_SynchronizedPosition is overwritten, as it measures from the last accepted
// pose. With poses 0.05 s apart the reach is 40 * 0.05 + 2 = 4 units, so a pose 10 units away is
// taken 4 units along the line.
Vector3 SyncTransform::Paced(Vector3 position) {
    const double now = Engine::Time::GameTime();
    if (m_PacedAt < 0) {
        m_PacedAt = now;
        return position;
    }
    const double rate = std::max(1, Engine::Network::SendRate());
    // At least one send interval is granted, so poses that arrive in a bunch are not held to
    // almost no movement.
    const double elapsed = std::max(now - m_PacedAt, 1.0 / rate);
    m_PacedAt = now;
    const float reach = static_cast<float>(MaxPace * elapsed) + PaceSlack;
    if (Vector3::Distance(m_SynchronizedPosition, position) <= reach) return position;
    if (!m_PaceWarned) {
        m_PaceWarned = true;
        Engine::Log::Warning("SyncTransform: " + GetGameObject().Name() + " moved faster than a soldier can; held to a run.");
    }
    return MoveTowards(m_SynchronizedPosition, position, reach);
}

void SyncTransform::Update() {
    Engine::NetworkView* view = View();
    if (!view || view->IsMine()) return;
    // A fixed step per frame: R frames after an update the gap measured when
    // it arrived is covered.
    const float rate = static_cast<float>(Engine::Network::SendRate());
    Engine::Transform& t = GetTransform();
    // A gap of 2 units at a send rate of 20 gives 0.1 units a frame, whatever the frame time.
    t.SetPosition(MoveTowards(t.Position(), m_SynchronizedPosition, m_PositionLagCompensation / rate));
    if (m_SyncRotation)
        t.SetRotation(RotateTowards(t.Rotation(), m_SynchronizedRotation, m_RotationLagCompensation / rate));
}

void SyncTransform::Teleport(Vector3 destination) {
    if (Engine::NetworkView* view = View()) view->RPC("TeleportInternal", Engine::CallTarget::Others, {destination});
}

void SyncTransform::TeleportInternal(Vector3 destination) {
    if (!Finite(destination)) return;
    if (Engine::Network::RemoteSender() != 0 && !Battlefield::Accept(destination, "TeleportInternal")) return;
    GetTransform().SetPosition(destination);
    // Target and gap change with the position; otherwise Update would pull the copy back toward
    // the old target.
    m_SynchronizedPosition = destination;
    m_PositionLagCompensation = 0;
    m_PacedAt = Engine::Time::GameTime();  // the next pose is measured from here
}

} // namespace Tarvex
