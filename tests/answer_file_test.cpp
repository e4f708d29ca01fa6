#include "answer_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "run_program.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;

enum class Opened { answer, another_file, refused, machine_fault };

std::string_view name_of(Opened opened) {
    switch (opened) {
        case Opened::answer:
            return "answer";
        case Opened::another_file:
            return "another file";
        case Opened::refused:
            return "refused";
        case Opened::machine_fault:
            break;
    }
    return "machine fault";
}

// What was opened: the answer only if the bytes read are the answer's own.
Opened outcome(std::variant<FileSource, ReadFailure> opened) {
    if (auto* file = std::get_if<FileSource>(&opened)) {
        char text[16] = {};
        return std::string_view(text, file->read(text, sizeof text)) == "answer\n"
                   ? Opened::answer
                   : Opened::another_file;
    }
    return std::get<ReadFailure>(opened).cause == ReadFailure::Cause::unreadable_file
               ? Opened::refused
               : Opened::machine_fault;
}

// The contestant's directory `box`, beside the judge's files in `judge`. A link where the
// answer belongs may lead within `box`, however it winds there, and no further: never to
// the judge's files, by any kind of path. Both ways of keeping that rule give the same.
TEST(OpenAnswer, FollowsLinksOnlyWithinTheAnswersDirectory) {
    const test_support::TempDir dir;
    const fs::path box = dir.path() / "box";
    const fs::path judge = dir.path() / "judge";
    fs::create_directories(box / "sub");
    fs::create_directory(judge);
    std::ofstream(box / "real") << "answer\n";
    std::ofstream(box / "sub" / "real") << "answer\n";
    std::ofstream(judge / "jury.ans") << "answer\n";
    ::mkfifo((box / "fifo").c_str(), 0600);
    fs::create_directory_symlink("sub", box / "sublink");
    const int held = ::open((judge / "jury.ans").c_str(), O_RDONLY | O_CLOEXEC);
    const int held_directory = ::open(judge.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_GE(held_directory, 0);
    const std::string fd = "/proc/self/fd/";

    const struct {
        const char* name;
        std::string link;  // where box/name leads; none: box/name is the path itself
        Opened opened;
    } cases[] = {
        {"real", "", Opened::answer},
        {"link", "real", Opened::answer},
        {"link", "./sub/../real", Opened::answer},
        {"link", "sub/real", Opened::answer},
        {"link", "sublink/real", Opened::answer},
        {"link", "chain", Opened::answer},  // chain → real, made below
        {"sublink/real", "", Opened::answer},
        {"link", "../judge/jury.ans", Opened::refused},
        {"link", "sub/../../judge/jury.ans", Opened::refused},
        {"link", "../box/real", Opened::refused},
        {"link", (box / "real").string(), Opened::refused},
        {"link", (judge / "jury.ans").string(), Opened::refused},
        {"link", fd + std::to_string(held), Opened::refused},
        {"link", fd + std::to_string(held_directory) + "/jury.ans", Opened::refused},
        {"link", "/proc/self/cwd/real", Opened::refused},
        {"link", "/proc/self/root" + (judge / "jury.ans").string(), Opened::refused},
        {"link", "/dev/stdin", Opened::refused},
        {"link", "/dev/fd/" + std::to_string(held), Opened::refused},
        {"link", "/dev/null", Opened::refused},
        {"link", "missing", Opened::refused},
        {"link", "link", Opened::refused},
        {"link", std::string(300, 'x'), Opened::refused},
        {"link", "fifo", Opened::refused},
        {"link", "sub", Opened::refused},
        {"link", "real/", Opened::refused},
        {"fifo", "", Opened::refused},
        {"sub", "", Opened::refused},
        {"missing", "", Opened::refused},
    };
    fs::create_symlink("real", box / "chain");
    for (const auto& c : cases) {
        fs::remove(box / "link");
        if (!c.link.empty()) {
            fs::create_symlink(c.link, box / c.name);
        }
        const std::string path = (box / c.name).string();
        EXPECT_EQ(name_of(outcome(open_answer(path.c_str()))), name_of(c.opened))
            << c.name << " -> " << c.link;
        EXPECT_EQ(name_of(outcome(open_answer_name_by_name(path.c_str()))), name_of(c.opened))
            << c.name << " -> " << c.link << ", name by name";
    }
    ::close(held);
    ::close(held_directory);
}

// The directory the answer is named in is the judge's choice and may be reached by any
// ordinary link, but not through /proc's links to open files and working directories.
TEST(OpenAnswer, ReachesTheAnswersDirectoryByOrdinaryLinksOnly) {
    const test_support::TempDir dir;
    fs::create_directory(dir.path() / "box");
    std::ofstream(dir.path() / "box" / "dovu.out") << "answer\n";
    fs::create_directory_symlink(dir.path() / "box", dir.path() / "absolute");
    fs::create_directory_symlink("box/../box", dir.path() / "relative");
    const int box = ::open((dir.path() / "box").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(box, 0);
    const struct {
        std::string path;
        Opened opened;
    } cases[] = {
        {(dir.path() / "box" / "dovu.out").string(), Opened::answer},
        {(dir.path() / "absolute" / "dovu.out").string(), Opened::answer},
        {(dir.path() / "relative" / "dovu.out").string(), Opened::answer},
        {(dir.path() / "box" / ".." / "box" / "dovu.out").string(), Opened::answer},
        {"/proc/self/fd/" + std::to_string(box) + "/dovu.out", Opened::refused},
        {"/dev/fd/" + std::to_string(box) + "/dovu.out", Opened::refused},
        {"/proc/self/root" + (dir.path() / "box" / "dovu.out").string(), Opened::refused},
        {(dir.path() / "missing" / "dovu.out").string(), Opened::refused},
        {(dir.path() / "box" / "dovu.out" / "dovu.out").string(), Opened::refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name_of(outcome(open_answer(c.path.c_str()))), name_of(c.opened)) << c.path;
        EXPECT_EQ(name_of(outcome(open_answer_name_by_name(c.path.c_str()))), name_of(c.opened))
            << c.path << ", name by name";
    }
    ::close(box);
}

// Renames `from` to `to` and back until it goes.
class KeepRenaming {
public:
    KeepRenaming(fs::path from, fs::path to)
        : renaming_([this, from = std::move(from), to = std::move(to)] {
              while (!done_) {
                  ::rename(from.c_str(), to.c_str());
                  ::rename(to.c_str(), from.c_str());
              }
          }) {}
    ~KeepRenaming() {
        done_ = true;
        renaming_.join();
    }

private:
    std::atomic<bool> done_ = false;
    std::thread renaming_;
};

// While something renames directories, the kernel cannot always vouch for a `..` beneath
// the answer's directory and says so; that is no fault of the answer's, and no way out of
// its directory either. `box/out` leads down `sub/a/b` and back up to `box/real`; one
// renaming moves `b` out of the box into `judge`, where `../..` would reach the judge's
// file, and back; another renames files elsewhere.
TEST(OpenAnswer, KeepsItsWayWhileDirectoriesAreRenamed) {
    const test_support::TempDir dir;
    const fs::path box = dir.path() / "box";
    const fs::path judge = dir.path() / "judge";
    fs::create_directories(box / "sub" / "a" / "b");
    fs::create_directories(judge / "x" / "y");
    fs::create_directory(dir.path() / "elsewhere");
    std::ofstream(box / "real") << "answer\n";
    std::ofstream(judge / "real") << "judge's\n";
    fs::create_symlink("sub/a/b/../../../real", box / "out");
    const KeepRenaming moving_out(box / "sub" / "a" / "b", judge / "x" / "y" / "b");
    const KeepRenaming elsewhere(dir.path() / "elsewhere", dir.path() / "moved");
    const std::string path = (box / "out").string();
    int answers = 0;
    for (int k = 0; k < 20000; ++k) {
        const Opened kernel = outcome(open_answer(path.c_str()));
        const Opened by_name = outcome(open_answer_name_by_name(path.c_str()));
        // Refused while `b` is out of the box, but never the judge's file instead.
        ASSERT_TRUE(kernel == Opened::answer || kernel == Opened::refused) << name_of(kernel);
        ASSERT_TRUE(by_name == Opened::answer || by_name == Opened::refused) << name_of(by_name);
        answers += (kernel == Opened::answer) + (by_name == Opened::answer);
    }
    EXPECT_GT(answers, 0);
}

}  // namespace
}  // namespace dovu
