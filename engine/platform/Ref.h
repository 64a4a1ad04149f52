#pragma once

namespace engine {

// Intrusive reference count. Objects start with one reference; `autorelease`
// hands that reference to the frame's AutoreleasePool, which releases it at the
// end of the frame unless something retained the object meanwhile. The
// `T::create(...)` factories return autoreleased objects (or nullptr when their
// `init` fails).
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Hands one reference to the current AutoreleasePool; returns this.
    Ref* autorelease();
    [[nodiscard]] unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned int referenceCount_ = 1;
};

// Builds a T, runs `initialise(object)` and returns the object autoreleased,
// or nullptr (the object deleted) when it returns false. For classes whose
// initialiser is not plain init(...).
template <typename T, typename Initialise>
[[nodiscard]] T* createAutoreleasedBy(Initialise&& initialise) {
    T* object = new T();
    if (initialise(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Builds a T, runs its init(args...) and returns it autoreleased, or nullptr
// when init fails. The factories of every engine class go through it.
template <typename T, typename... Args>
[[nodiscard]] T* createAutoreleased(Args&&... args) {
    return createAutoreleasedBy<T>([&](T& object) { return object.init(static_cast<Args&&>(args)...); });
}

}  // namespace engine
