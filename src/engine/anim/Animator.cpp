/*
 * Turns a controller's clips into bone transforms once per frame. Enabled animators sit in one
 * shared list, and a single phase handler calls Evaluate on each. Rebind loads the definition and
 * caches bone slots, clip links and pointers to parameters, so that a frame needs few name
 * lookups. Evaluate then advances each layer, blends the layers from first to last into offsets
 * from the rest pose, writes the bones and finally bends the IK chains. The cached pointers aim
 * into m_Def, m_TrackSlots and the parameter maps, so those must not be replaced without binding
 * again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Anim {

ENGINE_REGISTER(Animator, Component) {
    c.Field("m_Controller", &Animator::m_Controller);
    c.Field("m_Root", &Animator::m_Root);
    c.Field("m_Speed", &Animator::m_Speed);
}

namespace {

std::vector<Animator*>& Running() {
    static std::vector<Animator*> list;
    return list;
}

int& PhaseId() {
    static int id = 0;
    return id;
}

constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }

Vector2 Dir(float degrees) { return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)}; }

float LocalAngle(const Transform& t) {
    // Bones turn about the depth axis only.
    const Quaternion q = t.LocalRotation();
    return 2.0f * std::atan2(q.z, q.w) * kRad2Deg;
}

// Parent before children, and emplace keeps the first entry, so when two objects share a name the
// one met first is the bone. The root itself can be a bone too.
void Collect(Transform& t, std::map<std::string, Transform*>& out) {
    out.emplace(t.GetGameObject().Name(), &t);
    for (Transform* c : t.Children()) Collect(*c, out);
}

}  // namespace

void Animator::EnsurePhase() {
    Runtime& rt = Runtime::Get();
    // The handler id is shared by all animators, so one handler serves the whole list. It is added
    // again when the runtime no longer knows the id.
    if (rt.HasPhaseHandler(PhaseId())) return;
    PhaseId() = rt.AddPhaseHandler(FramePhase::Animation, [] {
        const float dt = Time::DeltaTime();
        // A copy (an animator may stop another), kept between frames.
        static std::vector<Animator*> batch;
        batch.assign(Running().begin(), Running().end());
        for (Animator* a : batch) a->Evaluate(dt);
    });
}

void Animator::Awake() {
    // A controller set before Awake is already bound, and binding again would reset its states and
    // parameters.
    if (!m_Def && !m_Controller.empty()) Rebind();
}

void Animator::OnEnable() {
    auto& list = Running();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    EnsurePhase();
}

void Animator::OnDisable() { std::erase(Running(), this); }
void Animator::OnDestroy() { std::erase(Running(), this); }

void Animator::SetController(const std::string& name) {
    m_Controller = name;
    m_Def.reset();
    // The slots and the track table belong to the old definition, so they must be rebuilt. The new
    // rest pose is taken from where the bones stand at this moment.
    m_RestRead = false;
    Rebind();
}

void Animator::Bind() {
    if (!m_Def) m_Def = ControllerDef::Load(m_Controller);
    if (!m_Def) return;
    std::map<std::string, Transform*> byName;
    Collect(m_Root ? *m_Root : GetTransform(), byName);
    // A later Rebind with the same controller skips this block. By then the bones hold an animated
    // pose, and reading them again would make that pose the new rest.
    if (!m_RestRead) {
        m_Bones.clear();
        // One slot per name in the definition, found or not, so that an index into m_Def->bones is
        // also an index into m_Bones.
        for (const std::string& bone : m_Def->bones) {
            BoneSlot slot;
            auto it = byName.find(bone);
            if (it != byName.end()) {
                slot.transform = it->second;
                slot.restPosition = it->second->LocalPosition();
                slot.restAngle = LocalAngle(*it->second);
            }
            slot.angle = slot.restAngle;
            m_Bones.push_back(slot);
        }
        m_TrackSlots.clear();
        for (const auto& [name, clip] : m_Def->clips) {
            std::vector<int>& slots = m_TrackSlots[&clip];
            for (const Track& t : clip.tracks) {
                // The binary search relies on m_Def->bones being sorted and holding the bone of
                // every track.
                auto it = std::lower_bound(m_Def->bones.begin(), m_Def->bones.end(), t.bone);
                const int i = static_cast<int>(it - m_Def->bones.begin());
                slots.push_back(m_Bones[i].transform ? i : -1);
            }
        }
        m_RestRead = true;
    }
    m_Pose.assign(m_Bones.size(), {});
    m_Scratch.assign(m_Bones.size(), {});
    m_Touched.assign(m_Bones.size(), 0);
    m_StateLinks.assign(m_Def->layers.size(), {});
    for (std::size_t li = 0; li < m_Def->layers.size(); ++li) {
        const LayerDef& def = m_Def->layers[li];
        for (const StateDef& state : def.states) {
            StateLinks links;
            links.clip = m_Def->FindClip(state.clip);
            if (links.clip) links.slots = &m_TrackSlots[links.clip];
            // A state is resting when some rule of its layer names it. Advance lets the rules act
            // only while such a state is current.
            links.resting = std::any_of(def.rules.begin(), def.rules.end(),
                                        [&](const Rule& r) { return r.state == state.name; });
            m_StateLinks[li].push_back(links);
        }
    }
}

void Animator::Rebind() {
    Bind();
    if (!m_Def) return;
    m_Bools = m_Def->bools;
    m_Floats = m_Def->floats;
    // Must follow the two map assignments above, which may replace the entries that the conditions
    // and speeds point at.
    LinkParameters();
    m_Layers.assign(m_Def->layers.size(), {});
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        m_Layers[i].weight = m_Def->layers[i].weight;
        m_Layers[i].state = m_Def->layers[i].FindState(m_Def->layers[i].defaultState);
    }
    // Back to the rest pose at once.
    for (BoneSlot& b : m_Bones) {
        if (!b.transform) continue;
        b.angle = b.restAngle;
        b.transform->SetLocalPosition(b.restPosition);
        b.transform->SetLocalRotation(Quaternion::Euler(0, 0, b.restAngle));
    }
}

// Stores addresses of map entries in place of names. Entries of a std::map stay put when others
// are added, so SetBool and SetFloat may add names freely, but erasing an entry or assigning a
// whole map calls for linking again.
void Animator::LinkParameters() {
    m_RuleConditions.assign(m_Def->layers.size(), {});
    m_SpeedParams.assign(m_Def->layers.size(), {});
    for (std::size_t li = 0; li < m_Def->layers.size(); ++li) {
        const LayerDef& def = m_Def->layers[li];
        for (const Rule& r : def.rules) {
            std::vector<Condition> conditions;
            for (const auto& [name, wanted] : r.conditions)
                conditions.push_back({&m_Bools.try_emplace(name, false).first->second, wanted});
            m_RuleConditions[li].push_back(std::move(conditions));
        }
        for (const StateDef& state : def.states)
            m_SpeedParams[li].push_back(state.speedParam.empty() ? nullptr
                                                                 : &m_Floats.try_emplace(state.speedParam, 0.0f).first->second);
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = m_Bools.find(name);
    return it != m_Bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

// Makes a state current from time 0. With a positive fade the old state keeps running as previous;
// otherwise the change is immediate. Only one previous state is kept, so entering a third state
// during a fade drops the oldest and fades from the one that was coming in.
void Animator::Enter(Layer& layer, int state, float fade) {
    if (fade > 0 && layer.state >= 0) {
        layer.previous = layer.state;
        layer.previousTime = layer.time;
        layer.fade = fade;
        layer.fadeElapsed = 0;
    } else {
        layer.previous = -1;
        layer.fade = 0;
    }
    layer.state = state;
    layer.time = 0;
}

// Entering the state that is already current restarts it. If a rule names the new state, the rules
// may leave it again at the next step.
bool Animator::CrossFade(const std::string& state, float seconds, int layer) {
    if (!m_Def) return false;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        if (layer >= 0 && static_cast<int>(i) != layer) continue;
        const int s = m_Def->layers[i].FindState(state);
        if (s < 0) continue;
        Enter(m_Layers[i], s, seconds);
        return true;
    }
    return false;
}

std::string Animator::CurrentState(int layer) const {
    if (!m_Def || layer < 0 || layer >= LayerCount() || m_Layers[layer].state < 0) return {};
    return m_Def->layers[layer].states[m_Layers[layer].state].name;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) m_Layers[layer].weight = Clamp01(weight);
}

// The returned index stays valid because chains are only appended. A pointer from GetIKChain does
// not: adding another chain may move the storage.
int Animator::AddIKChain(const IKChain& chain) {
    m_IK.push_back(chain);
    return static_cast<int>(m_IK.size()) - 1;
}

Animator::IKChain* Animator::GetIKChain(int index) {
    return index >= 0 && index < static_cast<int>(m_IK.size()) ? &m_IK[index] : nullptr;
}

Transform* Animator::Bone(const std::string& name) const {
    if (!m_Def) return nullptr;
    auto it = std::lower_bound(m_Def->bones.begin(), m_Def->bones.end(), name);
    if (it == m_Def->bones.end() || *it != name) return nullptr;
    return m_Bones[it - m_Def->bones.begin()].transform;
}

// The three factors multiply, and the parameter is read afresh at each call: state speed 1.5,
// animator speed 2 and parameter 0.5 give 1.5. A negative product plays the state backwards.
float Animator::StateSpeed(int layer, int state) const {
    float speed = m_Def->layers[layer].states[state].speed * m_Speed;
    if (const float* param = m_SpeedParams[layer][state]) speed *= *param;
    return speed;
}

// Moves one layer on by dt in a fixed order: rules first, then the clocks, then the exit of a
// finished clip. A state picked by a rule therefore already gets this frame's time, while one
// entered through an exit starts at 0.
void Animator::Advance(const LayerDef& def, Layer& layer, float dt) {
    if (layer.state < 0) return;
    // The index is recovered from the address, so def must be an element of m_Def->layers and not
    // a copy.
    const int li = static_cast<int>(&def - m_Def->layers.data());
    const std::vector<StateLinks>& links = m_StateLinks[static_cast<std::size_t>(li)];
    // Rules choose among the resting states.
    if (!def.rules.empty()) {
        const std::string& current = def.states[layer.state].name;
        if (links[layer.state].resting) {
            const auto& rules = m_RuleConditions[static_cast<std::size_t>(li)];
            for (std::size_t ri = 0; ri < def.rules.size(); ++ri) {
                // A rule without conditions holds at all times, so placed last it acts as the
                // fallback.
                const bool holds = std::all_of(rules[ri].begin(), rules[ri].end(),
                                               [](const Condition& c) { return *c.value == c.wanted; });
                if (!holds) continue;
                const Rule& r = def.rules[ri];
                if (r.state != current) Enter(layer, def.FindState(r.state), def.ruleFade);
                // The first rule that holds decides, even when its state is already current.
                // Without the break a later rule could override it.
                break;
            }
        }
    }
    const StateDef& s = def.states[layer.state];
    layer.time += dt * StateSpeed(li, layer.state);
    if (layer.previous >= 0) {
        layer.previousTime += dt * StateSpeed(li, layer.previous);
        layer.fadeElapsed += dt;
        if (layer.fadeElapsed >= layer.fade) layer.previous = -1;
    }
    const Clip* clip = links[layer.state].clip;
    // Only clips that don't loop can finish. The test below 0 catches one played backwards past
    // its start.
    if (clip && !clip->loop && !s.exit.empty() && (layer.time >= clip->length || layer.time < 0))
        Enter(layer, def.FindState(s.exit), s.exitFade);
}

namespace {
// Brings a state's running time into the clip. For a length of 2, a looping clip maps 5 to 1 and
// -0.5 to 1.5, since fmod keeps the sign; a clip that doesn't loop holds its first or last pose.
float ClipTime(const Clip& clip, float t) {
    if (clip.loop) {
        t = std::fmod(t, clip.length);
        if (t < 0) t += clip.length;
        return t;
    }
    return std::clamp(t, 0.0f, clip.length);
}
}  // namespace

void Animator::Evaluate(float dt) {
    if (!m_Def || !GetGameObject().ActiveInHierarchy()) return;
    const std::size_t n = m_Bones.size();
    std::fill(m_Pose.begin(), m_Pose.end(), BonePose{});
    for (std::size_t li = 0; li < m_Layers.size(); ++li) {
        const LayerDef& def = m_Def->layers[li];
        Layer& layer = m_Layers[li];
        Advance(def, layer, dt);
        // Skipped only after Advance, so a layer of weight 0 keeps its clocks and rules running
        // and is in step when its weight rises.
        if (layer.state < 0 || layer.weight <= 0) continue;
        // The layer's own pose starts as what is below it.
        m_Scratch = m_Pose;
        std::fill(m_Touched.begin(), m_Touched.end(), 0);
        const float fadeT = layer.previous >= 0 && layer.fade > 0 ? Clamp01(layer.fadeElapsed / layer.fade) : 1.0f;
        // Lays one state's tracks over m_Scratch with the given blend and marks the bones it
        // drives. Tracks without a bone have slot -1 and are passed over.
        auto apply = [&](int stateIndex, float time, float blend) {
            const StateLinks& links = m_StateLinks[li][static_cast<std::size_t>(stateIndex)];
            const Clip* clip = links.clip;
            if (!clip) return;
            const float t = ClipTime(*clip, time);
            const std::vector<int>& slots = *links.slots;
            for (std::size_t ti = 0; ti < clip->tracks.size(); ++ti) {
                const int slot = slots[ti];
                if (slot < 0) continue;
                const BonePose p = clip->tracks[ti].Sample(t);
                m_Scratch[slot] = Lerp(m_Scratch[slot], p, blend);
                m_Touched[slot] = 1;
            }
        };
        if (layer.previous >= 0) {
            // The outgoing state goes in at full strength and the incoming one is laid over it. At
            // 0.05 s into a 0.2 s fade, fadeT is 0.25, so a bone driven by both is a quarter of
            // the way to the new state.
            apply(layer.previous, layer.previousTime, 1.0f);
            apply(layer.state, layer.time, fadeT);
        } else {
            apply(layer.state, layer.time, 1.0f);
        }
        // Bones that no track of this layer drives keep what the lower layers gave them, which
        // lets a layer move only part of the body.
        for (std::size_t i = 0; i < n; ++i)
            if (m_Touched[i]) m_Pose[i] = Lerp(m_Pose[i], m_Scratch[i], layer.weight);
    }
    for (std::size_t i = 0; i < n; ++i) {
        BoneSlot& b = m_Bones[i];
        if (!b.transform) continue;
        b.angle = b.restAngle + m_Pose[i].angle;
        b.transform->SetLocalPosition(b.restPosition + Vector3{m_Pose[i].offset.x, m_Pose[i].offset.y, 0});
        // Bits are compared, not values, so the cached turn is used again only for exactly the
        // same angle, and the conversion to a quaternion is saved for bones that hold still.
        if (!b.turnKnown || std::memcmp(&b.turnAngle, &b.angle, sizeof b.angle) != 0) {
            b.turnKnown = true;
            b.turnAngle = b.angle;
            b.turn = Quaternion::Euler(0, 0, b.angle);
            b.turnKept = b.turn.Normalized();
        }
        // What SetLocalRotation would keep; the same bits leave the bone be.
        const Quaternion now = b.transform->LocalRotation();
        // The comparison is with what the bone holds now, not with what was last written. A bone
        // that IK or other code turned since then is put back to its pose here, before the chains
        // are solved again.
        if (std::memcmp(&now, &b.turnKept, sizeof now) != 0) b.transform->SetLocalRotation(b.turn);
    }
    // Solving comes after every bone is posed, since the chains start from the posed angles and
    // positions.
    for (IKChain& chain : m_IK) SolveIK(chain);
}

// Solves the two-bone triangle in the space of the upper bone's parent, where the upper bone's
// angle is a plain local angle. A chain with a missing bone, no target or no weight leaves the
// pose as it is.
void Animator::SolveIK(IKChain& chain) {
    if (!chain.upper || !chain.lower || !chain.end || !chain.target || chain.weight <= 0) return;
    Transform* parent = chain.upper->Parent();
    if (!parent) return;
    const Vector3 s3 = chain.upper->LocalPosition();
    const Vector3 t3 = parent->InverseTransformPoint(chain.target->Position());
    const Vector2 s{s3.x, s3.y}, t{t3.x, t3.y};
    const Vector3 l3 = chain.lower->LocalPosition(), e3 = chain.end->LocalPosition();
    const float l1 = std::hypot(l3.x, l3.y), l2 = std::hypot(e3.x, e3.y);
    if (l1 <= 0 || l2 <= 0) return;
    // The directions in which the two bones point at angle 0. They are subtracted below because a
    // bone need not lie along its own x axis.
    const float r1 = AngleOf({l3.x, l3.y}), r2 = AngleOf({e3.x, e3.y});
    const Vector2 toTarget = t - s;
    float d = std::hypot(toTarget.x, toTarget.y);
    // Keeps the triangle from collapsing. With both lengths 1, a target 5 away counts as 1.9999,
    // so the limb stretches towards it almost straight.
    d = std::clamp(d, std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
    const float a = AngleOf(toTarget);
    // Law of cosines for the angle at the upper joint. With both lengths 1 and d = 1 it gives 0.5,
    // so alpha is 60 degrees; for a target straight along x the bend down has u = -60, w = 60, and
    // a lower turn of 120 when r1 and r2 are 0.
    const float cosAlpha = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
    const float alpha = std::acos(cosAlpha) * kRad2Deg;
    // Of the two bends, the one whose middle joint is lower (or higher).
    float u = a - alpha;
    const Vector2 e1 = s + Dir(a - alpha) * l1, e2 = s + Dir(a + alpha) * l1;
    if ((e2.y < e1.y) == chain.bendDown) u = a + alpha;
    const Vector2 elbow = s + Dir(u) * l1;
    const float w = AngleOf(t - elbow);
    const float upper = u - r1;
    // The lower bone's turn inside the upper one.
    const float lower = w - u + r1 - r2;
    auto blend = [&](Transform* bone, float target) {
        const float from = LocalAngle(*bone);
        // Takes the short way round: from 170 to -170 the difference of -340 becomes 20, so half
        // weight gives 180 and not 0.
        float delta = std::remainder(target - from, 360.0f);
        bone->SetLocalRotation(Quaternion::Euler(0, 0, from + delta * Clamp01(chain.weight)));
    };
    blend(chain.upper, upper);
    blend(chain.lower, lower);
}

}  // namespace Engine::Anim
