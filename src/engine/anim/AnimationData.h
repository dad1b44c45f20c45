#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Engine::Anim {

// A bone's pose relative to its rest pose: a turn about the depth axis
// (degrees, counter-clockwise) and an offset of its local position.
struct BonePose {
    float angle = 0;
    Vector2 offset{};
};

BonePose Lerp(const BonePose& a, const BonePose& b, float t);

// Keyframes of one bone, sampled with linear interpolation (angles and
// offsets separately), held before the first and after the last key.
struct Track {
    struct Key {
        float time = 0;
        BonePose pose;
    };
    std::string bone;
    std::vector<Key> keys;
    BonePose Sample(float time) const;
};

// A clip: keyframed bones over a length in seconds, looping or one-shot.
struct Clip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
    const Track* Find(const std::string& bone) const;
};

// A named state of a layer: a clip played at a speed, optionally scaled by
// a float parameter (negative plays it backwards). A one-shot state with an
// exit moves on to that state when its clip ends.
struct StateDef {
    std::string name;
    std::string clip;
    float speed = 1;
    std::string speedParam;
    std::string exit;
    float exitFade = 0.1f;
};

// Picks a layer's state from bool parameters while the layer rests in one
// of its rule states: the first rule whose conditions all hold wins.
struct Rule {
    std::string state;
    std::vector<std::pair<std::string, bool>> conditions;
};

struct LayerDef {
    std::string name;
    float weight = 1;
    std::string defaultState;
    std::vector<StateDef> states;
    std::vector<Rule> rules;
    float ruleFade = 0.15f;
    int FindState(const std::string& name) const;
};

// The whole controller of a kind of body: parameters with their defaults,
// layers (evaluated in order, each overriding what is below it on the bones
// its clips animate, by its weight) and the clips. Loaded from
// Animations/NAME in the assets:
//   { "bools": {"Walking": false}, "floats": {"MoveSpeed": 1},
//     "clips": { "Walk": {"length": 0.5, "loop": true,
//                         "tracks": {"UpperLegL": [[0, 25], [0.25, -25, 0, 0.02]]}},
//                "IdlePistol": {"base": "Idle", "add": {"WeaponHolder": [0, 0.1, 0.05]}} },
//     "layers": [ {"name": "Legs", "default": "Stand",
//                  "states": {"Walk": {"clip": "Walk", "speedParam": "MoveSpeed"}},
//                  "rules": [{"state": "Walk", "if": {"Walking": true}}, {"state": "Stand"}]} ] }
// A key is [time, angle, dx, dy] (missing values 0). A clip with "base"
// copies that clip and adds the constant poses of "add" to every key of
// the named bones (a bone the base lacks gets a track of its own).
struct ControllerDef {
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::map<std::string, Clip> clips;
    std::vector<LayerDef> layers;
    // Every bone some clip animates.
    std::vector<std::string> bones;

    const Clip* FindClip(const std::string& name) const;

    // Throws std::runtime_error with the reason on malformed data.
    static ControllerDef Parse(const Json& json);
    // Cached by name; null (and an error logged once) when missing or bad.
    static std::shared_ptr<const ControllerDef> Load(const std::string& name);
    // For tests and generated bodies: a controller under a name.
    static void Register(const std::string& name, const Json& json);
};

}  // namespace Engine::Anim
