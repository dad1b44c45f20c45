#pragma once
#include <memory>

namespace Engine {

// Base of every engine object (game objects and components). Its lifetime
// token lets a Handle notice when the object is gone.
class Object {
public:
    Object() : m_Life(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return m_Life; }

private:
    std::shared_ptr<char> m_Life;
};

// A non-owning reference that reads as null once its object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Ptr(object) {
        if (object) m_Life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return (m_Ptr && !m_Life.expired()) ? m_Ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { m_Ptr = nullptr; m_Life.reset(); }

private:
    T* m_Ptr = nullptr;
    std::weak_ptr<void> m_Life;
};

} // namespace Engine
