#pragma once

#include <algorithm>

#include "runtime/UsingEngine.h"

namespace game {

template <class List, class Value>
bool valueInTabel(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Whether the member `field` of some element equals the value.
template <class List, class Value, class Field>
bool valueInTableByKey(const List& list, const Value& value, Field field) {
    return std::ranges::find(list, value, field) != std::end(list);
}

/// Removes the first element equal to the value, keeping the others in order. False when there is none.
template <class List, class Value>
bool removeDataInTableSort(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace game
