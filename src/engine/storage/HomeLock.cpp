/*
 * Takes an exclusive `flock` on a file in the folder without waiting, and holds it for as long as
 * the descriptor stays open.
 */
#include "engine/storage/HomeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Fault.h"

namespace engine {

HomeLock::HomeLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = fileIn(folder);
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A file that cannot be written may still be readable, and `flock` needs no write access.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        print("{} cannot be locked: {}", file.string(), std::strerror(errno));
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first, because `close` may change `errno`. The descriptor is closed here because a
        // throwing constructor runs no destructor.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) throw AlreadyRunning("Karnvolt is already running on the save in " + folder.string());
        print("{} cannot be locked: {}", file.string(), std::strerror(error));
        return;
    }
}

HomeLock::~HomeLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
