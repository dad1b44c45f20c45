#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine::Anim {

// Skeletal animation of a side-view body: bones are the transforms under
// the animator's object named as the controller's tracks; each frame (in
// the runtime's animation phase, after LateUpdate) the layers are sampled,
// cross-faded and blended by weight onto the bones' rest poses, then the
// two-bone IK chains bend their bones so the end bone reaches its target.
class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    struct IKChain {
        Transform* upper = nullptr;  // e.g. the upper arm
        Transform* lower = nullptr;  // its child, e.g. the lower arm
        Transform* end = nullptr;    // the lower bone's child that reaches, e.g. the hand
        Transform* target = nullptr; // world point to reach; none: the chain rests
        float weight = 1;
        bool bendDown = true;        // the middle joint bends towards local -y
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Binds bones and restores every layer and parameter to its default
    // (the rest pose is read again from the bones only on the first bind).
    void Rebind();
    bool Bound() const { return m_Def != nullptr; }
    const ControllerDef* Controller() const { return m_Def.get(); }
    void SetController(const std::string& name);

    // Cross-fade to a state over fixed seconds. layer -1: the first layer
    // that has a state of that name. False (nothing changes) when no such
    // state exists there.
    bool CrossFade(const std::string& state, float seconds, int layer = -1);
    std::string CurrentState(int layer) const;
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    void SetLayerWeight(int layer, float weight);

    void SetBool(const std::string& name, bool value) { m_Bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    float GetFloat(const std::string& name) const;
    // Parameter writes counted, to test callers that write only on change.
    int ParameterWrites() const { return m_Writes; }
    void CountWrite() { ++m_Writes; }

    // IK chains, solved after the pose in order.
    int AddIKChain(const IKChain& chain);
    IKChain* GetIKChain(int index);

    // One step: advance by dt and pose the bones. The animation phase calls
    // it for every enabled animator with the frame time.
    void Evaluate(float dt);
    Transform* Bone(const std::string& name) const;

    // Scene data: the controller's name and the root the bones are found under
    // (the animator's own object when none).
    std::string m_Controller;
    Transform* m_Root = nullptr;
    float m_Speed = 1;

private:
    struct Layer {
        int state = -1, previous = -1;
        float time = 0, previousTime = 0;
        float fade = 0, fadeElapsed = 0;
        float weight = 1;
    };
    struct BoneSlot {
        Transform* transform = nullptr;
        Vector3 restPosition{};
        float restAngle = 0;
        float angle = 0;  // the angle applied this frame
        // The turn worked out for the last angle, as given to the bone and
        // as the bone keeps it (normalised): a bone held at one angle is
        // not turned again.
        bool turnKnown = false;
        float turnAngle = 0;
        Quaternion turn{}, turnKept{};
    };

    void Bind();
    void Advance(const LayerDef& def, Layer& layer, float dt);
    void Enter(Layer& layer, int state, float fade);
    void SolveIK(IKChain& chain);
    static void EnsurePhase();

    std::shared_ptr<const ControllerDef> m_Def;
    std::vector<Layer> m_Layers;
    std::vector<BoneSlot> m_Bones;
    // Per clip, per track: the bone slot it drives (-1: no such bone).
    std::map<const Clip*, std::vector<int>> m_TrackSlots;
    // Per layer, per state, found once at binding: its clip, that clip's
    // slots and whether a rule of the layer names the state.
    struct StateLinks {
        const Clip* clip = nullptr;
        const std::vector<int>* slots = nullptr;
        bool resting = false;
    };
    std::vector<std::vector<StateLinks>> m_StateLinks;
    // Per layer, per rule: the parameters its conditions read (the map's own
    // entries, made at binding for names it lacked, which read as false or
    // 0 either way) and the values they ask for; per layer, per state: its
    // speed parameter, if any.
    struct Condition {
        const bool* value;
        bool wanted;
    };
    std::vector<std::vector<std::vector<Condition>>> m_RuleConditions;
    std::vector<std::vector<const float*>> m_SpeedParams;
    void LinkParameters();
    float StateSpeed(int layer, int state) const;
    std::map<std::string, bool> m_Bools;
    std::map<std::string, float> m_Floats;
    std::vector<IKChain> m_IK;
    std::vector<BonePose> m_Pose, m_Scratch;
    std::vector<char> m_Touched;
    bool m_RestRead = false;
    int m_Writes = 0;
};

}  // namespace Engine::Anim
