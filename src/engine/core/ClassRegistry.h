#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace Engine {

class Component;
class GameObject;
class Transform;

// Who may run a method that arrives by name from another device. The network
// layer checks the sender it was stamped with before it calls the method.
enum class CallPolicy {
    LocalOnly,  // delayed calls on this device only; never from the network
    Open,       // anyone in the room
    HostOnly,   // only from the host
    OwnerOnly,  // only from the owner of the object's network view
};

struct MethodInfo {
    std::string name;
    CallPolicy policy = CallPolicy::LocalOnly;
    std::size_t arity = 0;
    // Checks and converts the arguments; false when they do not fit (nothing is called).
    std::function<bool(Component&, const ValueList&)> call;
};

// Resolves object references of fields once a scene or template is built.
struct FieldContext {
    // Finds an object by a path relative to the root being built.
    std::function<GameObject*(const std::string& path)> find;
    std::vector<std::function<void()>> deferred;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, FieldContext&)> read;
};

// Run-time description of a component class: its short name, its base, how to
// create it, the fields scene data may set and the methods callable by name.
struct ClassInfo {
    // The per-frame callbacks a class may have (see Callbacks below).
    enum : std::uint8_t { CallsUpdate = 1, CallsLateUpdate = 2, CallsFixedUpdate = 4, CallsAll = 7 };

    std::string name;
    const ClassInfo* base = nullptr;
    // The C++ class described, and which per-frame callbacks it overrides
    // (an override the registry cannot see counts as present).
    const std::type_info* type = nullptr;
    std::uint8_t callbacks = CallsAll;
    std::function<Component*()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;

    const MethodInfo* FindMethod(const std::string& method) const;
    const FieldInfo* FindField(const std::string& field) const;
    bool IsA(const ClassInfo& other) const;
};

class ClassRegistry {
public:
    static void Add(const ClassInfo& info);
    static const ClassInfo* Find(const std::string& name);
    // Creates a component by class name; null for an unknown or abstract class.
    static std::unique_ptr<Component> Create(const std::string& name);
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class P>
std::optional<P> FromValue(const Value& v) {
    if constexpr (std::is_enum_v<P>) {
        if (auto b = v.As<std::uint8_t>()) return static_cast<P>(*b);
        if (auto i = v.As<std::int32_t>()) return static_cast<P>(*i);
        if (auto s = v.As<std::int16_t>()) return static_cast<P>(*s);
        return std::nullopt;
    } else if constexpr (std::is_same_v<P, Value>) {
        return v;
    } else if constexpr (std::is_same_v<P, int> || std::is_same_v<P, std::int32_t>) {
        if (auto i = v.As<std::int32_t>()) return *i;
        if (auto s = v.As<std::int16_t>()) return *s;
        if (auto b = v.As<std::uint8_t>()) return *b;
        return std::nullopt;
    } else {
        if (auto p = v.As<P>()) return *p;
        return std::nullopt;
    }
}

template <class T, class R, class... A, std::size_t... I>
bool CallWith(T& self, R (T::*fn)(A...), const ValueList& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) return false;
    std::tuple<std::optional<std::decay_t<A>>...> converted{FromValue<std::decay_t<A>>(args[I])...};
    if (!(std::get<I>(converted).has_value() && ...)) return false;
    (self.*fn)(std::move(*std::get<I>(converted))...);
    return true;
}

// Field readers: plain values through JSON, object references by path.
template <class M>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<U*> : std::bool_constant<std::is_base_of_v<Object, U> || std::is_same_v<U, Transform>> {};
template <class U>
struct IsRef<Handle<U>> : std::true_type {};

template <class M>
struct IsRefVector : std::false_type {};
template <class U, class A>
struct IsRefVector<std::vector<U, A>> : IsRef<U> {};

template <class U>
struct RefTarget;
template <class U>
struct RefTarget<U*> { using type = U; };
template <class U>
struct RefTarget<Handle<U>> { using type = U; };

template <class U>
U* ResolveRef(GameObject* object);

template <class M>
void ReadRef(M& slot, const Json& j, FieldContext& ctx) {
    using U = typename RefTarget<M>::type;
    if (j.is_null()) {
        slot = M{};
        return;
    }
    const std::string path = j.is_string() ? j.get<std::string>() : j.at("$ref").get<std::string>();
    ctx.deferred.push_back([&slot, path, &ctx] {
        GameObject* found = ctx.find ? ctx.find(path) : nullptr;
        slot = M(found ? ResolveRef<U>(found) : nullptr);
    });
}

} // namespace detail

// Fills a ClassInfo; used inside ENGINE_REGISTER.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : m_Info(info) {}

    template <class M>
    ClassBuilder& Field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component& c, const Json& j, FieldContext& ctx) {
            T& self = static_cast<T&>(c);
            if constexpr (detail::IsRef<M>::value) {
                detail::ReadRef(self.*member, j, ctx);
            } else if constexpr (detail::IsRefVector<M>::value) {
                auto& list = self.*member;
                list.assign(j.size(), typename M::value_type{});
                for (std::size_t i = 0; i < j.size(); ++i) detail::ReadRef(list[i], j[i], ctx);
            } else {
                j.get_to(self.*member);
            }
        };
        m_Info.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class... A>
    ClassBuilder& Method(const std::string& name, R (T::*fn)(A...), CallPolicy policy = CallPolicy::LocalOnly) {
        MethodInfo m;
        m.name = name;
        m.policy = policy;
        m.arity = sizeof...(A);
        m.call = [fn](Component& c, const ValueList& args) {
            return detail::CallWith(static_cast<T&>(c), fn, args, std::index_sequence_for<A...>{});
        };
        m_Info.methods[name] = std::move(m);
        return *this;
    }

    // A method other devices may call, with who may call it.
    template <class R, class... A>
    ClassBuilder& Remote(const std::string& name, R (T::*fn)(A...), CallPolicy policy) {
        return Method(name, fn, policy);
    }

private:
    ClassInfo& m_Info;
};

template <class T, class Base>
ClassInfo MakeClassInfo(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo info;
    info.name = name;
    info.type = &typeid(T);
    // A callback is skipped only when its name plainly leads to Component's
    // empty one (an override that is not accessible here counts as present).
    info.callbacks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        info.callbacks |= ClassInfo::CallsUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        info.callbacks |= ClassInfo::CallsLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        info.callbacks |= ClassInfo::CallsFixedUpdate;
    if constexpr (!std::is_same_v<Base, void>) info.base = &Base::StaticClass();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return static_cast<Component*>(new T()); };
    }
    ClassBuilder<T> builder(info);
    if (describe) describe(builder);
    return info;
}

} // namespace Engine

// In a component's class body: gives it its run-time class.
#define ENGINE_COMPONENT(T)                                   \
public:                                                       \
    static const ::Engine::ClassInfo& StaticClass();          \
    const ::Engine::ClassInfo& GetClass() const override;     \
                                                              \
private:

// In the component's .cpp file, followed by a body that describes fields and
// methods through `c`:
//   ENGINE_REGISTER(Health, Engine::Component) {
//       c.Field("m_MaxHealth", &Health::m_MaxHealth);
//       c.Method("RemoveInvulnerability", &Health::RemoveInvulnerability);
//   }
#define ENGINE_REGISTER(T, Base)                                                        \
    static void EngineDescribe_##T(::Engine::ClassBuilder<T>& c);                       \
    const ::Engine::ClassInfo& T::StaticClass() {                                       \
        static const ::Engine::ClassInfo info =                                         \
            ::Engine::MakeClassInfo<T, Base>(#T, &EngineDescribe_##T);                  \
        return info;                                                                    \
    }                                                                                   \
    const ::Engine::ClassInfo& T::GetClass() const { return StaticClass(); }            \
    [[maybe_unused]] static const bool engine_registered_##T =                          \
        (::Engine::ClassRegistry::Add(T::StaticClass()), true);                         \
    static void EngineDescribe_##T([[maybe_unused]] ::Engine::ClassBuilder<T>& c)
