#pragma once

#include <iterator>
#include <ranges>
#include <vector>

namespace game {

class fightUnit;

/// One side's units in order of arrival, which any hit, death or summon may change while it is walked. A walk sees the
/// units that stood in the list when the first of the walks under way began, less those that have left since; a unit
/// that joins meanwhile is added when the last of them ends, and seen by the walks after it.
class UnitList {
public:
    /// Skips the places of those that have left.
    class iterator {
    public:
        using value_type = fightUnit;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;

        iterator() = default;
        iterator(fightUnit* const* at, fightUnit* const* end) : at_(at), end_(end) { skipGaps(); }

        fightUnit& operator*() const { return **at_; }
        iterator& operator++() {
            ++at_;
            skipGaps();
            return *this;
        }
        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }
        bool operator==(std::default_sentinel_t) const { return at_ == end_; }

    private:
        void skipGaps() {
            while (at_ != end_ && !*at_) ++at_;
        }

        fightUnit* const* at_ = nullptr;
        fightUnit* const* end_ = nullptr;
    };

    /// A walk under way, for as long as it lives.
    class Walk : public std::ranges::view_base {
    public:
        explicit Walk(const UnitList& list) : list_(&list) { ++list_->walks_; }
        Walk(const Walk& other) : Walk(*other.list_) {}
        Walk& operator=(const Walk& other);
        ~Walk();

        iterator begin() const;
        std::default_sentinel_t end() const { return {}; }

    private:
        const UnitList* list_;
    };

    UnitList() = default;
    UnitList(const UnitList&) = delete;
    UnitList& operator=(const UnitList&) = delete;

    Walk walk() const { return Walk(*this); }
    /// Joins at the end, at once or when the walks under way have ended.
    void add(fightUnit& unit);
    /// Leaves at once. Nothing happens if it is not in the list.
    void remove(const fightUnit& unit);
    /// The latest to arrive, or null.
    fightUnit* back() const;

private:
    /// Closes the gaps and lets in those who joined during walks. Only when no walk is under way.
    void settle() const;

    mutable std::vector<fightUnit*> units_;
    mutable std::vector<fightUnit*> joining_;
    mutable int walks_ = 0;
    mutable bool hasGaps_ = false;
};

}  // namespace game
