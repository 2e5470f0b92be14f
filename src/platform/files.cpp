#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>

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

// All of a file's bytes from its start.
bool readAll(int fd, std::string& bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buf, static_cast<size_t>(n));
    }
}

enum class Replaced { Done, Failed, NotHere, CannotCreate };

// The content into a temporary file beside the target, which then takes its place. NotHere
// when that cannot be done without changing more than the content (no new file in the folder,
// an owner that cannot be kept).
Replaced replaceThroughTemporary(const std::string& target, const FileFiller& fill,
                                 const struct stat* old) {
    std::string temp = folderOf(target) + "/.mdXXXXXX";  // short: any name that fits can be saved
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return (errno == EACCES || errno == EPERM || errno == EROFS) ? Replaced::NotHere
                                                                     : Replaced::CannotCreate;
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
    if (!fill(fd, temp) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return drop(Replaced::Failed);
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return Replaced::Failed;
    }
    return Replaced::Done;
}

// The content made whole in a private temporary file first, then written over the target.
bool fillInPlace(const std::string& target, const FileFiller& fill) {
    const char* folder = std::getenv("TMPDIR");
    std::string temp = std::string(folder && *folder ? folder : "/tmp") + "/.mdXXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    std::string bytes;
    const bool made = fill(fd, temp) && readAll(fd, bytes);
    ::close(fd);
    ::unlink(temp.c_str());
    return made && writeInPlace(target, bytes);
}

ReplaceOutcome replace(const std::string& path, const FileFiller& fill,
                       const std::function<bool(const std::string& target)>& inPlace) {
    if (path.empty()) return ReplaceOutcome::CannotCreate;
    const std::string target = followLinks(path);
    if (target.empty()) return ReplaceOutcome::CannotCreate;

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return ReplaceOutcome::NotAFile;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return ReplaceOutcome::CannotCreate;
        // Other names of the file see what a plain write writes; a new file would leave them.
        if (st.st_nlink > 1)
            return inPlace(target) ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
    }
    switch (replaceThroughTemporary(target, fill, exists ? &st : nullptr)) {
        case Replaced::Done:
            return ReplaceOutcome::Replaced;
        case Replaced::Failed:
            return ReplaceOutcome::Failed;
        case Replaced::CannotCreate:
            return ReplaceOutcome::CannotCreate;
        case Replaced::NotHere:
            if (!exists) return ReplaceOutcome::CannotCreate;
            return inPlace(target) ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
    }
    return ReplaceOutcome::Failed;
}

}  // namespace

bool writeFileReplacing(const std::string& path, std::string_view bytes) {
    const auto fill = [bytes](int fd, const std::string&) { return writeAll(fd, bytes); };
    const auto inPlace = [bytes](const std::string& target) { return writeInPlace(target, bytes); };
    return replace(path, fill, inPlace) == ReplaceOutcome::Replaced;
}

ReplaceOutcome replaceFile(const std::string& path, const FileFiller& fill) {
    return replace(path, fill,
                   [&fill](const std::string& target) { return fillInPlace(target, fill); });
}

bool namesNonRegularFile(const std::string& path) {
    const std::string target = followLinks(path);
    struct stat st {};
    return !target.empty() && ::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// QSaveFile is not used here: it reports success after a write that stopped short (seen with
// a file size limit), leaving a cut-off file in place of the old one.
bool writeFileReplacing(const QString& path, std::string_view bytes) {
    return writeFileReplacing(QFile::encodeName(path).toStdString(), bytes);
}

}  // namespace pf
