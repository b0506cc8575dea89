#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ombrila {

using Action = std::function<void()>;

/// Base of whatever a `Handle` can refer to.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    bool isAlive() const { return *alive_; }

protected:
    Mortal() = default;
    ~Mortal() { expire(); }

    /// Empties every handle, although the memory may stay until the frame ends.
    void expire() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Refers to a scene object without keeping it alive. Empty once the object is destroyed.
/// Any thread may copy a handle; only the main thread may look through it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class Callback>
struct WhileAlive {
    template <class... Arguments>
    auto operator()(Arguments&&... arguments) -> std::void_t<std::invoke_result_t<Callback&, Arguments...>> {
        if (owner) callback(std::forward<Arguments>(arguments)...);
    }

    Handle<const Mortal> owner;
    Callback callback;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class Callback>
WhileAlive<Callback> whileAlive(const Mortal& owner, Callback callback) {
    return {owner, std::move(callback)};
}

}  // namespace ombrila
