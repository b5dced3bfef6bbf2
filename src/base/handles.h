#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "base/errors.h"
#include "base/tracked.h"

namespace Base {

template <class T>
class Ref;
template <class T>
class Shared;

namespace Detail {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
[[noreturn]] void ThrowBadCast(const std::type_info& from, const std::type_info& to);

/// An interface need not derive from `Tracked` as long as the object behind it does.
template <class T>
Watch WatchOf(const T* object) {
    if (!object) return {};
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return static_cast<const Tracked*>(object)->GetWatch();
    } else {
        static_assert(std::is_polymorphic_v<T>, "A handle made from a pointer needs a class that derives from Tracked");
        const auto* tracked = dynamic_cast<const Tracked*>(object);
        if (!tracked) ThrowBadCast(typeid(*object), typeid(Tracked));
        return tracked->GetWatch();
    }
}

/// The same object's life as `WatchOf` gives, without taking a watch on it.
template <class T>
const Life* LifeOf(const T* object) {
    if (!object) return nullptr;
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return static_cast<const Tracked*>(object)->GetWatch().Get();
    } else {
        return WatchOf(object).Get();
    }
}

/// What `Ref` and `Shared` have in common. Handles are equal when they stand for the same object.
template <class T>
class Handle {
public:
    /// False when empty, and when the object has been destroyed.
    explicit operator bool() const { return watch.IsAlive(); }
    /// Null unless the handle tests true. Never store the result.
    T* Get() const { return watch.IsAlive() ? pointer : nullptr; }
    /// True also for a destroyed object whose memory something still keeps: whether `->` would succeed.
    bool HasObject() const { return watch.HasMemory(); }

    T* operator->() const {
        if (!watch.HasMemory()) ThrowEmptyHandle(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    const Watch& GetWatch() const { return watch; }

protected:
    template <class>
    friend class Handle;

    Handle() = default;
    Handle(T* pointer, Watch watch) : pointer(pointer), watch(std::move(watch)) {}
    // Converting to a virtual base reads the object, so a freed one must not be converted.
    template <class U>
    Handle(const Handle<U>& other) : pointer(other.HasObject() ? other.pointer : nullptr), watch(other.watch) {}

    template <class U>
    U* Convert() const {
        return watch.HasMemory() ? dynamic_cast<U*>(pointer) : nullptr;
    }
    template <class U>
    U* ConvertOrThrow() const {
        U* converted = Convert<U>();
        if (!converted && watch.HasMemory()) ThrowBadCast(typeid(*pointer), typeid(U));
        return converted;
    }

    T* pointer = nullptr;
    Watch watch;
};

template <class T, class U>
bool operator==(const Handle<T>& a, const Handle<U>& b) {
    return a.GetWatch().Get() == b.GetWatch().Get();
}
template <class T, class U>
bool operator==(const Handle<T>& handle, const U* object) {
    // Compared often (a search through a list of handles, say), so without taking a watch.
    return object ? handle.GetWatch().Get() == LifeOf(object) : !handle;
}
template <class T>
bool operator==(const Handle<T>& handle, std::nullptr_t) {
    return !handle;
}

/// Tested only for differing types, so that handles of a forward-declared class can be copied.
template <class From, class To>
concept Upcastable = std::is_same_v<From, To> || std::is_convertible_v<From*, To*>;

}

/// A checked reference that does not own. Made from `this`, a `T&` or another handle.
template <class T>
class Ref : public Detail::Handle<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <Detail::Upcastable<T> U>
    Ref(U* object) : Detail::Handle<T>(object, Detail::WatchOf(object)) {}
    template <Detail::Upcastable<T> U>
    Ref(U& object) : Ref(&object) {}
    template <Detail::Upcastable<T> U>
    Ref(const Detail::Handle<U>& other) : Detail::Handle<T>(other) {}

    /// The object as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(this->template Convert<U>(), this->watch);
    }
    /// The object as a `U`; throws `InvalidCastError` when it is none. An empty handle gives an empty one.
    template <class U>
    Ref<U> Cast() const {
        return Ref<U>(this->template ConvertOrThrow<U>(), this->watch);
    }

private:
    template <class>
    friend class Ref;

    Ref(T* object, const Detail::Watch& watch) : Detail::Handle<T>(object, object ? watch : Detail::Watch()) {}
};

/// A checked reference that owns, made by `MakeShared`. A tracked object can be shared again from `this` or a `Ref`;
/// one that `MakeShared` did not make is then only watched.
template <class T>
class Shared : public Detail::Handle<T> {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <Detail::Upcastable<T> U>
    Shared(U* object) : Shared(object, Detail::WatchOf(object)) {}
    template <Detail::Upcastable<T> U>
    Shared(const Detail::Handle<U>& other) : Detail::Handle<T>(other) {
        AddOwner();
    }
    Shared(const Shared& other) : Detail::Handle<T>(other) { AddOwner(); }
    Shared(Shared&& other) noexcept = default;
    Shared& operator=(Shared other) noexcept {
        std::swap(this->pointer, other.pointer);
        std::swap(this->watch, other.watch);
        return *this;
    }
    ~Shared() {
        if (Detail::Life* life = this->watch.Get()) life->DropOwner();
    }

    /// As `Ref::As`.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(this->template Convert<U>(), this->watch);
    }
    /// As `Ref::Cast`.
    template <class U>
    Shared<U> Cast() const {
        return Shared<U>(this->template ConvertOrThrow<U>(), this->watch);
    }

    int OwnerCount() const { return this->watch.Get() ? this->watch.Get()->owners.load() : 0; }

    /// Takes over an object that was just made. `MakeShared` is the usual way in.
    static Shared Adopt(std::unique_ptr<T> made) {
        Detail::Watch watch;
        if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
            watch = Detail::WatchOf(made.get());
        } else {
            watch = Detail::Watch::Create();
        }
        watch.Get()->object = const_cast<std::remove_const_t<T>*>(made.get());
        watch.Get()->deleter = [](void* object) { std::default_delete<T>()(static_cast<T*>(object)); };
        return Shared(made.release(), watch);
    }

private:
    template <class>
    friend class Shared;

    Shared(T* object, const Detail::Watch& watch) : Detail::Handle<T>(object, object ? watch : Detail::Watch()) {
        AddOwner();
    }
    void AddOwner() {
        if (Detail::Life* life = this->watch.Get()) life->owners.fetch_add(1, std::memory_order_relaxed);
    }
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Shared(T*) -> Shared<T>;

/// Any class can be shared, tracked or not. Engine objects have their own makers.
template <class T, class... Arguments>
Shared<T> MakeShared(Arguments&&... arguments) {
    return Shared<T>::Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
}

}

template <class T>
struct std::hash<Base::Ref<T>> {
    size_t operator()(const Base::Ref<T>& handle) const { return std::hash<void*>()(handle.GetWatch().Get()); }
};
template <class T>
struct std::hash<Base::Shared<T>> {
    size_t operator()(const Base::Shared<T>& handle) const { return std::hash<void*>()(handle.GetWatch().Get()); }
};
