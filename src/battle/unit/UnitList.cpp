#include "battle/unit/UnitList.h"

#include <algorithm>
#include <utility>

namespace game {

UnitList::Walk& UnitList::Walk::operator=(const Walk& other) {
    if (this != &other) {
        Walk copy(other);
        std::swap(list_, copy.list_);
    }
    return *this;
}

UnitList::Walk::~Walk() {
    if (--list_->walks_ == 0) list_->settle();
}

UnitList::iterator UnitList::Walk::begin() const {
    const std::vector<fightUnit*>& units = list_->units_;
    return {units.data(), units.data() + units.size()};
}

void UnitList::add(fightUnit& unit) {
    (walks_ > 0 ? joining_ : units_).push_back(&unit);
}

void UnitList::remove(const fightUnit& unit) {
    std::erase(joining_, &unit);
    const auto found = std::ranges::find(units_, &unit);
    if (found == units_.end()) return;
    if (walks_ > 0) {
        *found = nullptr;
        hasGaps_ = true;
    } else {
        units_.erase(found);
    }
}

fightUnit* UnitList::back() const {
    if (!joining_.empty()) return joining_.back();
    const auto last = std::ranges::find_if(units_.rbegin(), units_.rend(), [](const fightUnit* unit) { return unit; });
    return last == units_.rend() ? nullptr : *last;
}

void UnitList::settle() const {
    if (std::exchange(hasGaps_, false)) std::erase(units_, nullptr);
    units_.insert(units_.end(), joining_.begin(), joining_.end());
    joining_.clear();
}

}  // namespace game
