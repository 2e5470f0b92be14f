#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>

namespace pf {

namespace {

// Writes everything or reports failure; a short write (a full disk, a size limit) is a failure.
bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names once its links are followed; the last link may name a file that does
// not exist yet. Empty for a loop of links.
std::string followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n < 0) return {};
        const std::string link(buf, static_cast<size_t>(n));
        path = link.starts_with('/') ? link : folderOf(path) + "/" + link;
    }
    return {};
}

bool writeInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

enum class Replaced { Done, Failed, NotHere };

// The bytes into a temporary file beside the target, which then takes its place. NotHere when
// that cannot be done without changing more than the content (no new file in the folder, an
// owner that cannot be kept).
Replaced replaceThroughTemporary(const std::string& target, std::string_view bytes,
                                 const struct stat* old) {
    std::string temp = folderOf(target) + "/.mdXXXXXX";  // short: any name that fits can be saved
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return (errno == EACCES || errno == EPERM || errno == EROFS) ? Replaced::NotHere
                                                                     : Replaced::Failed;
    mode_t mode = 0666;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    auto drop = [&](Replaced r) {
        ::close(fd);
        ::unlink(temp.c_str());
        return r;
    };
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        return drop(Replaced::NotHere);
    }
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return drop(Replaced::Failed);
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return Replaced::Failed;
    }
    return Replaced::Done;
}

}  // namespace

bool writeFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::string target = followLinks(path);
    if (target.empty()) return false;

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return false;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
        // Other names of the file see what a plain write writes; a new file would leave them.
        if (st.st_nlink > 1) return writeInPlace(target, bytes);
    }
    switch (replaceThroughTemporary(target, bytes, exists ? &st : nullptr)) {
        case Replaced::Done:
            return true;
        case Replaced::Failed:
            return false;
        case Replaced::NotHere:
            return exists && writeInPlace(target, bytes);
    }
    return false;
}

// QSaveFile is not used here: it reports success after a write that stopped short (seen with
// a file size limit), leaving a cut-off file in place of the old one.
bool writeFileReplacing(const QString& path, std::string_view bytes) {
    return writeFileReplacing(QFile::encodeName(path).toStdString(), bytes);
}

}  // namespace pf
