/*
 * Loads a map of texts from the newest usable copy on disk and writes it back as one checksummed
 * JSON object. Reading tries the current file and then the previous one, moving aside each that
 * fails; `source_` remembers which copy gave the values, so that `fallBack` can reject it later.
 * Writing goes to a draft that is synced and then renamed into place. If a damaged file could not
 * be moved, `isBlocked_` makes each later flush fail.
 */
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Fault.h"
#include "engine/storage/Checksum.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file or folder, because the standard streams cannot wait for the disk. Failures throw.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // Throwing here skips the destructor, so a descriptor of -1 is never closed.
        check(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    void write(std::string_view bytes) const {
        // `write` may take fewer bytes than it is given, so the rest is offered again; an
        // interruption by a signal is no failure.
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            check(written);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void sync() const { check(::fsync(fd_)); }

private:
    void check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path_.string());
    }

    fs::path path_;
    int fd_;
};

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// Up to `limit` bytes, and one more when the file is longer; nothing when it cannot be read.
std::optional<std::string> readAtMost(const fs::path& file, std::size_t limit) {
    std::ifstream input(file, std::ios::binary);
    if (!input) return std::nullopt;
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(file, unknown);
    // The extra byte exposes a file over the limit: with a limit of 100, a file of 150 bytes
    // yields 101, which a size check can refuse. A file of 10 bytes gets a buffer of 11, cut back
    // to the 10 read.
    std::string bytes(unknown ? limit + 1 : std::min<std::uintmax_t>(size, limit) + 1, '\0');
    input.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (input.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(input.gcount()));
    return bytes;
}

using Values = std::map<std::string, std::string, std::less<>>;

/// Takes one flat object of texts, and refuses anything else at its first token, so that no shape of file costs more
/// than its length.
class FlatObjectReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit FlatObjectReader(Values& values) : values_(values) {}

    // True for the first object only; a nested one finds `isOpen_` set and stops the parse.
    bool start_object(std::size_t /*elements*/) override { return !std::exchange(isOpen_, true); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        // Tested before the value is stored, so 1000 keys pass and the next is refused, even a
        // repeated one.
        return values_.size() < KeyValueStore::kMostKeys;
    }
    bool string(string_t& text) override {
        values_[std::move(key_)] = std::move(text);
        return true;
    }
    bool end_object() override { return true; }

    bool null() override { return false; }
    bool boolean(bool /*value*/) override { return false; }
    bool number_integer(number_integer_t /*value*/) override { return false; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return false; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return false; }
    bool binary(binary_t& /*bytes*/) override { return false; }
    bool start_array(std::size_t /*elements*/) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    Values& values_;
    string_t key_;
    bool isOpen_ = false;
};

}  // namespace

KeyValueStore::KeyValueStore(fs::path folder) : folder_(std::move(folder)) {
    readFrom(Copy::current);
}

std::string KeyValueStore::getString(std::string_view key) const {
    const auto value = values_.find(key);
    return value == values_.end() ? "" : value->second;
}

std::int64_t KeyValueStore::getInteger(std::string_view key) const {
    const std::string text = getString(key);
    std::int64_t value = 0;
    // Text that does not start with a number, or a number out of range, leaves `value` at 0;
    // "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool KeyValueStore::flush() {
    try {
        if (isBlocked_) fail("a damaged store is in the way");
        // The content is built in full before any file is touched, so a text that is not valid
        // UTF-8 makes `dump` throw with the disk unchanged.
        replaceFile(withChecksum(nlohmann::json(values_).dump()));
        return true;
    } catch (const std::exception& error) {
        print("could not save: {}", error.what());
        return false;
    }
}

void KeyValueStore::fallBack() {
    if (source_ != Copy::none) abandon(source_);
    // `abandon` leaves `source_` as it was. A rejected current copy leads on to the previous one;
    // otherwise both are skipped and the store is empty.
    readFrom(source_ == Copy::current ? Copy::previous : Copy::none);
}

fs::path KeyValueStore::pathOf(Copy copy) const {
    return copy == Copy::current ? file() : file().concat(".previous");
}

void KeyValueStore::readFrom(Copy first) {
    values_.clear();
    for (const Copy copy : {Copy::current, Copy::previous}) {
        // Relies on the order of the enumerators: starting from `none` skips both copies.
        if (copy < first || !isPresent(pathOf(copy))) continue;
        source_ = copy;
        if (read(pathOf(copy))) return;
        abandon(copy);
    }
    source_ = Copy::none;
}

std::optional<Values> KeyValueStore::parse(std::string_view content) {
    if (content.size() > kLargestFile) return std::nullopt;
    const auto text = verifyChecksum(content);
    if (!text) return std::nullopt;
    Values values;
    FlatObjectReader reader(values);
    if (!nlohmann::json::sax_parse(*text, &reader)) return std::nullopt;
    return values;
}

bool KeyValueStore::read(const fs::path& file) {
    const std::optional<std::string> content = readAtMost(file, kLargestFile);
    if (!content) return false;
    auto values = parse(*content);
    if (!values) return false;
    values_ = std::move(*values);
    return true;
}

void KeyValueStore::abandon(Copy copy) {
    fs::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number)
        aside = file().concat(fmt::format(".damaged-{}", number));
    std::error_code error;
    fs::rename(pathOf(copy), aside, error);
    if (error) isBlocked_ = true;

    // When both copies are damaged, the second call overwrites `previousCopy` with `freshStart`.
    const bool hasOlder = copy == Copy::current && isPresent(pathOf(Copy::previous));
    recovery_ = hasOlder ? Recovery::previousCopy : Recovery::freshStart;
    print("{} is damaged: {}; {}", pathOf(copy).string(),
          error ? "it cannot be set aside" : "set aside as " + aside.filename().string(),
          hasOlder ? "loading the previous copy" : "starting afresh");
}

// Between the two renames only the previous copy exists, and that is where a reader looks next.
void KeyValueStore::replaceFile(const std::string& content) {
    fs::create_directories(folder_);
    const fs::path draft = file().concat(".new");
    {
        const Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.write(content);
        // The bytes must be on disk before the rename, or a crash could leave the final name on an
        // incomplete file.
        output.sync();
    }
    // No current file exists on a first save or after it was set aside; a previous copy then stays
    // as it is.
    if (isPresent(file())) fs::rename(file(), pathOf(Copy::previous));
    fs::rename(draft, file());
    source_ = Copy::current;
    // Syncing the folder makes the renames themselves last through a power cut.
    Descriptor(folder_, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace engine
