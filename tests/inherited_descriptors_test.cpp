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

// A descriptor open before the program looks is the judge's, and a link to it is refused;
// the file by its own name is not, for a judge may hold the contestant's output open, and
// neither is a descriptor opened later.
TEST(InheritedDescriptors, RefuseALinkToAFileHeldAtStart) {
    const test_support::TempDir dir;
    dir.write("held", "0 -1 0\n");
    dir.write("out", "0 -1 0\n");
    fs::create_symlink("held", dir.path() / "link");
    const int held = ::open((dir.path() / "held").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const InheritedDescriptors judges = InheritedDescriptors::of_this_process();
    const int later = ::open((dir.path() / "out").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(later, 0);
    const struct {
        std::string path;
        bool refused;
    } cases[] = {
        {"/proc/self/fd/" + std::to_string(held), true},   {(dir.path() / "link").string(), true},
        {(dir.path() / "held").string(), false},           {(dir.path() / "out").string(), false},
        {"/proc/self/fd/" + std::to_string(later), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refused(open_answer(c.path.c_str(), judges)), c.refused) << c.path;
    }
    ::close(held);
    ::close(later);
}

}  // namespace
}  // namespace dovu
