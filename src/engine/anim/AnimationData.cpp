/*
 * Turns controller JSON into checked data, caches it by name and samples keyframes into bone
 * poses. Parse works in order of dependency: plain clips, clips derived from them, layers whose
 * states must name a known clip, and last the list of bones gathered from the finished clips.
 * Malformed data leaves Parse as an exception, which Load turns into a cached null and Register
 * passes on to its caller. Finished controllers are shared as const, so their users cannot alter
 * one another's data.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Engine::Anim {

// Angles are blended as plain numbers, without taking the shorter way round: from 170 to -170 the
// bone turns 340 degrees back through 0. `t` is not clamped here.
BonePose Lerp(const BonePose& a, const BonePose& b, float t) {
    return {a.angle + (b.angle - a.angle) * t,
            {a.offset.x + (b.offset.x - a.offset.x) * t, a.offset.y + (b.offset.y - a.offset.y) * t}};
}

BonePose Track::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().pose;
    if (time >= keys.back().time) return keys.back().pose;
    // Finds the first key later than `time`; the two returns above ensure it exists and has a key
    // before it. With 25 degrees at 0 and -25 at 0.25, time 0.1 gives a fraction of 0.4 and an
    // angle of 5. Where two inner keys share a time, the later one is used from that moment on,
    // which makes a sudden jump.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    const float span = b.time - a.time;
    return Lerp(a.pose, b.pose, span > 0 ? (time - a.time) / span : 1.0f);
}

const Track* Clip::Find(const std::string& bone) const {
    for (const Track& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

int LayerDef::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const Clip* ControllerDef::FindClip(const std::string& clipName) const {
    auto it = clips.find(clipName);
    return it == clips.end() ? nullptr : &it->second;
}

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

float Number(const Json& j, const std::string& where) {
    if (!j.is_number()) Fail(where + ": a number is expected");
    const float v = j.get<float>();
    if (!std::isfinite(v)) Fail(where + ": the number is not finite");
    return v;
}

// `first` is the index of the angle: 1 for a key, whose time comes first, and 0 for an addition.
// The key [0.25, -25, 0, 0.02] gives angle -25 and offset (0, 0.02).
BonePose PoseOf(const Json& values, std::size_t first, const std::string& where) {
    BonePose p;
    if (values.size() > first) p.angle = Number(values[first], where);
    if (values.size() > first + 1) p.offset.x = Number(values[first + 1], where);
    if (values.size() > first + 2) p.offset.y = Number(values[first + 2], where);
    return p;
}

Clip ParseClip(const std::string& name, const Json& j) {
    Clip clip;
    clip.name = name;
    const std::string where = "clip " + name;
    if (j.contains("length")) clip.length = Number(j["length"], where + " length");
    if (!(clip.length > 0)) Fail(where + ": the length must be above 0");
    if (j.contains("loop")) clip.loop = j["loop"].get<bool>();
    if (j.contains("tracks")) {
        if (!j["tracks"].is_object()) Fail(where + ": tracks must be an object");
        for (auto& [bone, keys] : j["tracks"].items()) {
            if (!keys.is_array() || keys.empty()) Fail(where + " bone " + bone + ": keys must be a non-empty array");
            Track track;
            track.bone = bone;
            float last = -1;
            for (const Json& key : keys) {
                if (!key.is_array() || key.empty() || key.size() > 4)
                    Fail(where + " bone " + bone + ": a key is [time, angle, dx, dy]");
                Track::Key k;
                k.time = Number(key[0], where + " key time");
                // Sample searches the keys by halving, so they must be in time order. Equal times
                // are allowed and make a jump.
                if (k.time < last) Fail(where + " bone " + bone + ": key times must not go back");
                last = k.time;
                k.pose = PoseOf(key, 1, where);
                track.keys.push_back(k);
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    return clip;
}

// Shifting each key by the same amount shifts the whole interpolated curve: angles 10 and 20 with
// 5 added become 15 and 25, and the midpoint goes from 15 to 20. A bone without a track gets a
// single key, which Sample holds at all times.
void AddConstant(Clip& clip, const std::string& bone, const BonePose& add) {
    for (Track& t : clip.tracks) {
        if (t.bone != bone) continue;
        for (Track::Key& k : t.keys) {
            k.pose.angle += add.angle;
            k.pose.offset = k.pose.offset + add.offset;
        }
        return;
    }
    Track t;
    t.bone = bone;
    t.keys.push_back({0, add});
    clip.tracks.push_back(std::move(t));
}

}  // namespace

ControllerDef ControllerDef::Parse(const Json& json) {
    if (!json.is_object()) Fail("the controller must be an object");
    ControllerDef def;
    if (json.contains("bools"))
        for (auto& [k, v] : json["bools"].items()) def.bools[k] = v.get<bool>();
    if (json.contains("floats"))
        for (auto& [k, v] : json["floats"].items()) def.floats[k] = Number(v, "float " + k);
    if (!json.contains("clips") || !json["clips"].is_object()) Fail("clips are missing");
    // Plain clips first, then the derived ones (a base must be plain).
    for (auto& [name, j] : json["clips"].items())
        if (!j.contains("base")) def.clips[name] = ParseClip(name, j);
    for (auto& [name, j] : json["clips"].items()) {
        if (!j.contains("base")) continue;
        const std::string base = j["base"].get<std::string>();
        const Clip* b = def.FindClip(base);
        // A derived base handled earlier in this loop would already be found in def.clips, so the
        // second test is needed to refuse it whatever the order. Testing `b` first also ensures
        // the base name exists in the JSON before it is indexed.
        if (!b || json["clips"][base].contains("base")) Fail("clip " + name + ": unknown or derived base " + base);
        Clip clip = *b;
        clip.name = name;
        // A new length does not stretch the copied keys: if the last one is at 1 and the length
        // becomes 2, Sample returns that last pose from 1 onwards.
        if (j.contains("length")) clip.length = Number(j["length"], "clip " + name + " length");
        if (j.contains("loop")) clip.loop = j["loop"].get<bool>();
        if (j.contains("add"))
            for (auto& [bone, values] : j["add"].items()) {
                if (!values.is_array() || values.size() > 3) Fail("clip " + name + ": an addition is [angle, dx, dy]");
                AddConstant(clip, bone, PoseOf(values, 0, "clip " + name));
            }
        def.clips[name] = std::move(clip);
    }
    if (!json.contains("layers") || !json["layers"].is_array() || json["layers"].empty()) Fail("layers are missing");
    for (const Json& lj : json["layers"]) {
        LayerDef layer;
        layer.name = lj.value("name", std::string());
        if (lj.contains("weight")) layer.weight = Number(lj["weight"], "layer weight");
        if (lj.contains("ruleFade")) layer.ruleFade = Number(lj["ruleFade"], "layer ruleFade");
        if (!lj.contains("states") || !lj["states"].is_object()) Fail("layer " + layer.name + ": states are missing");
        for (auto& [name, sj] : lj["states"].items()) {
            StateDef s;
            s.name = name;
            s.clip = sj.value("clip", name);
            if (!def.FindClip(s.clip)) Fail("state " + name + ": unknown clip " + s.clip);
            if (sj.contains("speed")) s.speed = Number(sj["speed"], "state speed");
            s.speedParam = sj.value("speedParam", std::string());
            s.exit = sj.value("exit", std::string());
            if (sj.contains("exitFade")) s.exitFade = Number(sj["exitFade"], "state exitFade");
            layer.states.push_back(std::move(s));
        }
        // Checked only after the layer's states are all read, so a state may exit to one that
        // comes later.
        for (const StateDef& s : layer.states)
            if (!s.exit.empty() && layer.FindState(s.exit) < 0) Fail("state " + s.name + ": unknown exit " + s.exit);
        // Without a "default" the first state in the JSON object's iteration order is taken. A
        // layer with no states fails the next check, since no name can be found in it.
        layer.defaultState = lj.value("default", layer.states.empty() ? std::string() : layer.states.front().name);
        if (layer.FindState(layer.defaultState) < 0) Fail("layer " + layer.name + ": unknown default state");
        if (lj.contains("rules"))
            for (const Json& rj : lj["rules"]) {
                Rule r;
                r.state = rj.at("state").get<std::string>();
                if (layer.FindState(r.state) < 0) Fail("rule: unknown state " + r.state);
                // A rule without "if" keeps an empty condition list and so holds at all times; as
                // the first match wins, rules after it are not reached.
                if (rj.contains("if"))
                    for (auto& [p, v] : rj["if"].items()) r.conditions.emplace_back(p, v.get<bool>());
                layer.rules.push_back(std::move(r));
            }
        def.layers.push_back(std::move(layer));
    }
    // The set drops bones that several clips share and leaves the list sorted by name.
    std::set<std::string> bones;
    for (auto& [name, clip] : def.clips)
        for (const Track& t : clip.tracks) bones.insert(t.bone);
    def.bones.assign(bones.begin(), bones.end());
    return def;
}

namespace {
std::map<std::string, std::shared_ptr<const ControllerDef>>& Cache() {
    static std::map<std::string, std::shared_ptr<const ControllerDef>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const ControllerDef> ControllerDef::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const ControllerDef> def;
    try {
        const std::optional<Json> json = Resources::LoadJson("Animations/" + name);
        if (!json) throw std::runtime_error("no such resource");
        def = std::make_shared<const ControllerDef>(Parse(*json));
    } catch (const std::exception& e) {
        Log::Error(Str("Animation controller ", name, " could not be loaded: ", e.what()));
    }
    // A failed load is stored too, as null, so later calls return it without reading the resource
    // or logging again. Register can still replace that entry.
    cache[name] = def;
    return def;
}

void ControllerDef::Register(const std::string& name, const Json& json) {
    // Parse runs before the entry is touched, so bad data leaves the cache unchanged. Replacing an
    // entry does not disturb holders of the earlier controller, whose shared pointers keep it
    // alive.
    Cache()[name] = std::make_shared<const ControllerDef>(Parse(json));
}

}  // namespace Engine::Anim
