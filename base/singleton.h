#pragma once

#include <memory>
#include <mutex>
#include <utility>

// The slot of a program-wide single object of type T: built on first use, destroyed on request
// (at exit), replaceable (tests). One lock guards the slot, so any thread may ask for the object;
// the object guards its own state.
template <typename T> class Singleton {
public:
    // The object; when the slot is empty, make() builds it (a std::unique_ptr<T>).
    template <typename Make> static T& Instance(Make make) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto& slot = Slot();
        if (!slot)
            slot = make();
        return *slot;
    }

    // Empties the slot; last(object) runs first, under the slot's lock. The next Instance builds
    // a new object.
    template <typename Last> static void Destroy(Last last) {
        std::lock_guard<std::mutex> lock(Mutex());
        if (auto& slot = Slot())
            last(*slot);
        Slot().reset();
    }
    static void Destroy() {
        Destroy([](T&) {});
    }

    // Makes the given object the single one (the previous one, if any, is destroyed).
    static void Install(std::unique_ptr<T> object) {
        std::lock_guard<std::mutex> lock(Mutex());
        Slot() = std::move(object);
    }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
};
