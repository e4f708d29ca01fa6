#include "inherited_descriptors.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_program.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;

bool refused(const std::variant<FileSource, ReadFailure>& opened) {
    const auto* failure = std::get_if<ReadFailure>(&opened);
    return failure != nullptr && failure->cause == ReadFailure::Cause::unreadable_file;
}

// A descriptor open before the program looks is the judge's, through whichever name or link
// the answer reaches it; one opened later, and other files, are not.
TEST(InheritedDescriptors, RefuseAnAnswerThatIsAFileHeldAtStart) {
    const test_support::TempDir dir;
    dir.write("jury.ans", "0 -1 0\n");
    dir.write("out", "0 -1 0\n");
    fs::create_hard_link(dir.path() / "jury.ans", dir.path() / "hard");
    const int held = ::open((dir.path() / "jury.ans").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const InheritedDescriptors judges = InheritedDescriptors::of_this_process();
    const std::string through_fd = "/proc/self/fd/" + std::to_string(held);
    EXPECT_TRUE(refused(open_answer(through_fd.c_str(), judges)));
    EXPECT_TRUE(refused(open_answer((dir.path() / "hard").c_str(), judges)));
    EXPECT_FALSE(refused(open_answer((dir.path() / "out").c_str(), judges)));
    ::close(held);

    const int later = ::open((dir.path() / "out").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(later, 0);
    const std::string later_fd = "/proc/self/fd/" + std::to_string(later);
    EXPECT_FALSE(refused(open_answer(later_fd.c_str(), judges)));
    ::close(later);
}

}  // namespace
}  // namespace dovu
