#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Texts, whole numbers and flags by key, kept in one file of a folder. Changes stay in memory until `flush`.
///
/// A save has to survive anything. The file is replaced whole and the copy before it is kept, so a crash at any moment
/// leaves one of the two. A file that turns out damaged is set aside for the player, never overwritten, and the
/// previous copy takes its place. A file larger than any real store, or of another shape than one flat object of
/// texts, counts as damaged and is never read whole.
class KeyValueStore {
public:
    /// Far above what a real store holds, and small enough to read at once.
    static constexpr std::size_t kLargestFile = 4 << 20;
    static constexpr std::size_t kMostKeys = 1000;

    /// What became of the last damaged file found: the values came from the copy before it, or there was none.
    enum class Recovery { none, previousCopy, freshStart };

    /// Reads what the folder holds. The folder need not exist yet.
    explicit KeyValueStore(std::filesystem::path folder);

    bool has(std::string_view key) const { return values_.contains(key); }

    /// An absent key gives the empty text or 0.
    std::string getString(std::string_view key) const;
    std::int64_t getInteger(std::string_view key) const;

    void setString(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    void setInteger(std::string key, std::int64_t value) { setString(std::move(key), std::to_string(value)); }
    void setBool(std::string key, bool value) { setString(std::move(key), value ? "true" : "false"); }
    void erase(const std::string& key) { values_.erase(key); }

    /// A failure is printed, leaves the stored values whole and gives false.
    bool flush();

    /// For a reader that finds the values unusable: treats their file as damaged and reads the next older one, or
    /// starts empty when there is none.
    void fallBack();

    std::filesystem::path file() const { return folder_ / "store"; }
    Recovery recovery() const { return recovery_; }

    /// The values of a store file's content, or nothing when it is damaged. Reads no further than it has to.
    static std::optional<std::map<std::string, std::string, std::less<>>> parse(std::string_view content);

private:
    /// The files that may hold the values, newest first.
    enum class Copy { current, previous, none };

    std::filesystem::path pathOf(Copy copy) const;
    void readFrom(Copy first);
    bool read(const std::filesystem::path& file);
    void abandon(Copy copy);
    void replaceFile(const std::string& content);

    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> values_;
    Copy source_ = Copy::none;
    bool isBlocked_ = false;  ///< A damaged file could not be moved, so a write would destroy it.
    Recovery recovery_ = Recovery::none;
};

}  // namespace engine
