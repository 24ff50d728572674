#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Fault.h"
#include "engine/storage/Checksum.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file or folder, because the standard streams cannot wait for the disk. Failures throw.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        check(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    void write(std::string_view bytes) const {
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
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool KeyValueStore::flush() {
    try {
        if (isBlocked_) fail("a damaged store is in the way");
        replaceFile(withChecksum(nlohmann::json(values_).dump()));
        return true;
    } catch (const std::exception& error) {
        print("could not save: {}", error.what());
        return false;
    }
}

void KeyValueStore::fallBack() {
    if (source_ != Copy::none) abandon(source_);
    readFrom(source_ == Copy::current ? Copy::previous : Copy::none);
}

fs::path KeyValueStore::pathOf(Copy copy) const {
    return copy == Copy::current ? file() : file().concat(".previous");
}

void KeyValueStore::readFrom(Copy first) {
    values_.clear();
    for (const Copy copy : {Copy::current, Copy::previous}) {
        if (copy < first || !isPresent(pathOf(copy))) continue;
        source_ = copy;
        if (read(pathOf(copy))) return;
        abandon(copy);
    }
    source_ = Copy::none;
}

bool KeyValueStore::read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    const auto text = verifyChecksum(bytes.view());
    if (!text) return false;
    try {
        values_ = nlohmann::json::parse(*text).get<decltype(values_)>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void KeyValueStore::abandon(Copy copy) {
    fs::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number)
        aside = file().concat(fmt::format(".damaged-{}", number));
    std::error_code error;
    fs::rename(pathOf(copy), aside, error);
    if (error) isBlocked_ = true;

    const bool hasOlder = copy == Copy::current && isPresent(pathOf(Copy::previous));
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
        output.sync();
    }
    if (isPresent(file())) fs::rename(file(), pathOf(Copy::previous));
    fs::rename(draft, file());
    source_ = Copy::current;
    Descriptor(folder_, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace engine
