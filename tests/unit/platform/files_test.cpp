// Saving a file behaves as a plain write would allow it, and a failed write keeps the old
// content. As root (how CI runs) each case runs in a child process that has become the
// unprivileged user "nobody", so the permission cases are real; the owner case needs root.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
const std::string kNew = "new content\r\n";

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::string& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// The names in a folder and its sub-folders.
std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            out.push_back(n);
            if (e->d_type == DT_DIR) {
                for (const std::string& inner : names(folder + "/" + n))
                    out.push_back(n + "/" + inner);
            }
        }
        ::closedir(d);
    }
    return out;
}

bool asRoot() { return ::geteuid() == 0; }

// Runs the save as the user a case is about: as root, in a child that became nobody (or stayed
// root when the case needs root); otherwise in this process.
bool saveAs(bool asUser, const std::string& path, const std::string& bytes) {
    if (!asRoot() || !asUser) return pf::writeFileReplacing(path, bytes);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        ::_exit(pf::writeFileReplacing(path, bytes) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Saving : public ::testing::Test {
public:
    void SetUp() override {
        char templ[] = "/tmp/mathdrill-files-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir = templ;
        ::chmod(dir.c_str(), 0777);
    }
    void TearDown() override {
        std::system(("chmod -R u+w '" + dir + "' && rm -rf '" + dir + "'").c_str());
    }

    // Makes the path belong to the user the cases run as.
    void own(const std::string& path) {
        if (asRoot()) {
            ASSERT_EQ(::lchown(path.c_str(), kNobody, kNogroup), 0);
        }
    }

    std::string dir;
};

// `link` is still a link, and the file it names holds the new content.
void expectLinkTo(const std::string& link, const std::string& target) {
    struct stat st {};
    ::lstat(link.c_str(), &st);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read(target), kNew);
}

TEST_F(Saving, AsAPlainWriteWould) {
    const struct Case {
        const char* name;
        bool needsRoot;                               // the user is root
        std::function<std::string(Saving&)> prepare;  // returns the path to save to
        bool saved;
        std::function<void(Saving&, const std::string&)> check;
    } cases[] = {
        {"a new file takes the user's default mode", false,
         [](Saving& t) { return t.dir + "/new.txt"; }, true,
         [](Saving&, const std::string& p) {
             const mode_t mask = ::umask(0);
             ::umask(mask);
             EXPECT_EQ(statOf(p).st_mode & 0777, 0666 & ~mask);
         }},
        {"an existing file keeps its mode", false,
         [](Saving& t) {
             const std::string p = t.dir + "/kept.txt";
             write(p, "old and longer than the new content", 0640);
             t.own(p);
             return p;
         },
         true, [](Saving&, const std::string& p) { EXPECT_EQ(statOf(p).st_mode & 0777, 0640u); }},
        {"a read-only file is refused", false,
         [](Saving& t) {
             const std::string p = t.dir + "/ro.txt";
             write(p, "old", 0444);
             t.own(p);
             return p;
         },
         false, [](Saving&, const std::string& p) { EXPECT_EQ(read(p), "old"); }},
        {"a writable file in a folder that takes no new file is written in place", false,
         [](Saving& t) {
             const std::string sub = t.dir + "/closed";
             ::mkdir(sub.c_str(), 0755);
             const std::string p = sub + "/a.txt";
             write(p, "old", 0644);
             t.own(p);
             ::chmod(sub.c_str(), 0555);
             return p;
         },
         true, nullptr},
        {"no new file in a folder that takes none", false,
         [](Saving& t) {
             const std::string sub = t.dir + "/closed";
             ::mkdir(sub.c_str(), 0555);
             return sub + "/b.txt";
         },
         false, [](Saving&, const std::string& p) { EXPECT_NE(::access(p.c_str(), F_OK), 0); }},
        {"a name as long as the file system takes", false,
         [](Saving& t) { return t.dir + "/" + std::string(251, 'n') + ".txt"; }, true, nullptr},
        {"a link to a missing file creates that file", false,
         [](Saving& t) {
             const std::string p = t.dir + "/link.txt";
             ::symlink("target.txt", p.c_str());
             t.own(p);
             return p;
         },
         true, [](Saving& t, const std::string& p) { expectLinkTo(p, t.dir + "/target.txt"); }},
        {"a link to a file writes the file and keeps the link", false,
         [](Saving& t) {
             const std::string target = t.dir + "/real.txt";
             write(target, "old", 0644);
             t.own(target);
             const std::string p = t.dir + "/via.txt";
             ::symlink(target.c_str(), p.c_str());
             return p;
         },
         true, [](Saving& t, const std::string& p) { expectLinkTo(p, t.dir + "/real.txt"); }},
        {"a file with a second name: both names see the new content", false,
         [](Saving& t) {
             const std::string p = t.dir + "/one.txt";
             write(p, "old", 0644);
             t.own(p);
             ::link(p.c_str(), (t.dir + "/two.txt").c_str());
             return p;
         },
         true, [](Saving& t, const std::string&) { EXPECT_EQ(read(t.dir + "/two.txt"), kNew); }},
        {"root saving another user's file keeps its owner", true,
         [](Saving& t) {
             const std::string p = t.dir + "/theirs.txt";
             write(p, "old", 0644);
             ::chown(p.c_str(), kNobody, kNogroup);
             return p;
         },
         true,
         [](Saving&, const std::string& p) {
             EXPECT_EQ(statOf(p).st_uid, kNobody);
             EXPECT_EQ(statOf(p).st_gid, kNogroup);
         }},
        {"a folder is no file", false,
         [](Saving& t) {
             const std::string p = t.dir + "/folder.txt";
             ::mkdir(p.c_str(), 0777);
             return p;
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !asRoot()) continue;  // only root can save a file it does not own
        TearDown();
        SetUp();
        const std::string path = c.prepare(*this);
        EXPECT_EQ(saveAs(!c.needsRoot, path, kNew), c.saved);
        if (c.saved) {
            EXPECT_EQ(read(path), kNew);
        }
        if (c.check) c.check(*this, path);
        for (const std::string& n : names(dir)) {
            EXPECT_EQ(n.find(".md"), std::string::npos) << n;
        }
    }
}

// A write that fails part way (a full disk; here a file size limit, which holds for root too)
// leaves the old content whole, and no temporary file behind.
TEST_F(Saving, AFailedWriteKeepsTheOldFile) {
    const std::string path = dir + "/kept.txt";
    const std::string old(5000, 'k');
    write(path, old, 0644);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit low = saved;
    low.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &low);
    const bool ok = pf::writeFileReplacing(path, std::string(1000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_EQ(read(path), old);
    EXPECT_EQ(names(dir), std::vector<std::string>{"kept.txt"});
}

TEST(SavingNames, AnEmptyNameFails) { EXPECT_FALSE(pf::writeFileReplacing(std::string(), "x")); }

// A path that names no regular file, once links are followed, is refused before any content is
// made, never opened (a FIFO would block the writer until a reader came), and stays as it was.
TEST_F(Saving, ANonRegularFileIsRefusedUntouched) {
    const struct Case {
        const char* name;
        mode_t type;
        bool throughLink;
    } cases[] = {
        {"a FIFO", S_IFIFO, false},        {"a link to a FIFO", S_IFIFO, true},
        {"a device node", S_IFCHR, false}, {"a link to a device node", S_IFCHR, true},
        {"a folder", S_IFDIR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string node = dir + "/node";
        if (c.type == S_IFDIR) {
            ASSERT_EQ(::mkdir(node.c_str(), 0755), 0);
        } else if (c.type == S_IFCHR) {
            if (!asRoot()) continue;  // only root makes device nodes
            ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // as /dev/null
        } else {
            ASSERT_EQ(::mkfifo(node.c_str(), 0644), 0);
        }
        std::string path = node;
        if (c.throughLink) {
            path = dir + "/link";
            ASSERT_EQ(::symlink("node", path.c_str()), 0);
        }
        EXPECT_TRUE(pf::namesNonRegularFile(path));
        bool filled = false;
        EXPECT_EQ(pf::replaceFile(path,
                                  [&filled](int, const std::string&) {
                                      filled = true;
                                      return true;
                                  }),
                  pf::ReplaceOutcome::NotAFile);
        EXPECT_FALSE(filled);
        EXPECT_FALSE(pf::writeFileReplacing(path, kNew));
        struct stat st {};
        ASSERT_EQ(::lstat(node.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
        EXPECT_EQ(names(dir).size(), c.throughLink ? 2u : 1u);
    }
    EXPECT_FALSE(pf::namesNonRegularFile(dir + "/missing"));
}

// Content that does not come out whole leaves an existing file as it was, and no temporary
// file behind; whole content takes its place, the file keeping its mode.
TEST_F(Saving, ContentThatIsNotWholeKeepsTheOldFile) {
    const std::string path = dir + "/old.pdf";
    write(path, "old whole content", 0640);
    const auto fill = [](bool whole) {
        return [whole](int fd, const std::string&) { return ::write(fd, "cut", 3) == 3 && whole; };
    };
    EXPECT_EQ(pf::replaceFile(path, fill(false)), pf::ReplaceOutcome::Failed);
    EXPECT_EQ(read(path), "old whole content");
    EXPECT_EQ(names(dir), std::vector<std::string>{"old.pdf"});
    EXPECT_EQ(pf::replaceFile(dir + "/no such folder/new.pdf", fill(true)),
              pf::ReplaceOutcome::CannotCreate);
    EXPECT_EQ(pf::replaceFile(path, fill(true)), pf::ReplaceOutcome::Replaced);
    EXPECT_EQ(read(path), "cut");
    EXPECT_EQ(statOf(path).st_mode & 0777, 0640u);

    // A file with a second name is written in place, and only with whole content.
    const std::string second = dir + "/second.pdf";
    ASSERT_EQ(::link(path.c_str(), second.c_str()), 0);
    EXPECT_EQ(pf::replaceFile(second, fill(false)), pf::ReplaceOutcome::Failed);
    EXPECT_EQ(read(path), "cut");
    write(second, "", 0640);  // emptied in place: both names
    EXPECT_EQ(pf::replaceFile(second, fill(true)), pf::ReplaceOutcome::Replaced);
    EXPECT_EQ(read(path), "cut");
    EXPECT_EQ(statOf(path).st_ino, statOf(second).st_ino);
}

}  // namespace
