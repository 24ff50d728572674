#pragma once

#include <iterator>
#include <ranges>
#include <vector>

#include "engine/scene/Node.h"

namespace game {

class fightUnit;

/// What a scan of a side reads to turn a unit away without reaching for the unit: where its body stands, read from the
/// body as it is now, and what never changes once the unit has taken the field (the shape of its hit box, its lane).
/// The records stand side by side in the list's order, so that a scan of hundreds touches one small record and one
/// body a unit, and every test on them sees the field as the unit's own numbers would show it at that moment.
struct Footprint {
    const engine::Node* body = nullptr;
    double halfWidth = 0;
    /// From the body's y to the bottom and to the top of the hit box.
    double boxBottom = 0, boxTop = 0;
    int lane = 0;
    bool isCastle = false;

    double x() const { return body->x(); }
};

/// Whether a hit box may meet the area: never false when it does, and false for nearly all that are far.
class MayMeet {
public:
    explicit MayMeet(const engine::Rect& area)
        : left_(area.x - kSlack), right_(area.right() + kSlack), bottom_(area.y - kSlack), top_(area.top() + kSlack) {}

    bool operator()(const Footprint& footprint) const {
        const engine::Vec2 feet = footprint.body->position();
        return feet.x - footprint.halfWidth <= right_ && left_ <= feet.x + footprint.halfWidth &&
               feet.y + footprint.boxBottom <= top_ && bottom_ <= feet.y + footprint.boxTop;
    }

private:
    /// Covers the rounding by which these sums may differ from the hit box's own.
    static constexpr double kSlack = 1;

    double left_, right_, bottom_, top_;
};

/// One side's units in order of arrival, which any hit, death or summon may change while it is walked. A walk sees the
/// units that stood in the list when the first of the walks under way began, less those that have left since; a unit
/// that joins meanwhile is added when the last of them ends, and seen by the walks after it.
///
/// A unit stays in the list from the moment it takes the field with its body until it leaves, before its body goes.
class UnitList {
    struct Entry {
        fightUnit* unit = nullptr;  ///< Null where a unit has left during a walk.
        Footprint footprint;
    };

public:
    /// Skips the places of those that have left, and those that `Test` turns away by their footprint. The test runs as
    /// the walk reaches each place, so it sees every move made before then.
    template <class Test>
    class Iterator {
    public:
        using value_type = fightUnit;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const Entry* at, const Entry* end, const Test* test) : at_(at), end_(end), test_(test) { skip(); }

        fightUnit& operator*() const { return *at_->unit; }
        const Footprint& footprint() const { return at_->footprint; }
        Iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator==(std::default_sentinel_t) const { return at_ == end_; }

    private:
        void skip() {
            while (at_ != end_ && (!at_->unit || !(*test_)(at_->footprint))) ++at_;
        }

        const Entry* at_ = nullptr;
        const Entry* end_ = nullptr;
        const Test* test_ = nullptr;
    };

    struct Everyone {
        bool operator()(const Footprint& /*footprint*/) const { return true; }
    };
    using iterator = Iterator<Everyone>;

    /// A walk under way, for as long as it lives, over the units whose footprint passes `Test`.
    template <class Test = Everyone>
    class Walk : public std::ranges::view_base {
    public:
        explicit Walk(const UnitList& list, Test test = {}) : list_(&list), test_(std::move(test)) { ++list_->walks_; }
        Walk(const Walk& other) : list_(other.list_), test_(other.test_) { ++list_->walks_; }
        Walk& operator=(const Walk& other) {
            if (this != &other) {
                Walk copy(other);
                std::swap(list_, copy.list_);
                test_ = other.test_;
            }
            return *this;
        }
        ~Walk() { list_->endWalk(); }

        Iterator<Test> begin() const {
            const std::vector<Entry>& entries = list_->units_;
            return {entries.data(), entries.data() + entries.size(), &test_};
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        const UnitList* list_;
        Test test_;
    };

    UnitList() = default;
    UnitList(const UnitList&) = delete;
    UnitList& operator=(const UnitList&) = delete;

    Walk<> walk() const { return Walk<>(*this); }
    /// A walk that passes over, unread, each unit whose footprint fails the test (a copyable object, so that the walk
    /// is a view). Whatever the test lets through is still to be tested on the unit itself: the test may let through
    /// more, never fewer.
    template <class Test>
    Walk<Test> walkWhere(Test test) const {
        return Walk<Test>(*this, std::move(test));
    }
    /// Only the units whose hit box may meet the area.
    Walk<MayMeet> walkNear(const engine::Rect& area) const { return walkWhere(MayMeet(area)); }

    /// Joins at the end, at once or when the walks under way have ended. The unit has its body and its hit box.
    void add(fightUnit& unit);
    /// Leaves at once. Nothing happens if it is not in the list.
    void remove(const fightUnit& unit);
    /// The latest to arrive, or null.
    fightUnit* back() const;

private:
    void endWalk() const {
        if (--walks_ == 0) settle();
    }
    /// Closes the gaps and lets in those who joined during walks. Only when no walk is under way.
    void settle() const;

    mutable std::vector<Entry> units_;
    mutable std::vector<Entry> joining_;
    mutable int walks_ = 0;
    mutable bool hasGaps_ = false;
};

}  // namespace game
