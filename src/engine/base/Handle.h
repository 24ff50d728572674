#pragma once

#include <concepts>
#include <memory>

#include "engine/base/Fault.h"

namespace engine {

/// A weak reference to a node: it reads empty from the moment the node is removed. Whatever keeps a node beyond the
/// current call, other than its parent, keeps one of these.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(&node), alive_(node.lifeSign()) {}  // NOLINT(google-explicit-constructor)

    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) {  // NOLINT(google-explicit-constructor)
        if (other) *this = Handle(*other);
    }

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) fail("a handle was used after its node had gone");
        return *node_;
    }

    void reset() { *this = {}; }

    /// Removes the node from its parent, if it is still there.
    void remove() const {
        if (T* node = get()) node->removeFromParent();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
