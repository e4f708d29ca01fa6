#pragma once

#include <variant>
#include <vector>

#include "file_source.hpp"

namespace dovu {

// The files open on the descriptors this program was started with: the judge's own, such
// as a jury answer redirected to standard input or left open by mistake. A link to
// /dev/stdin or /proc/self/fd/N leads to them, and whoever can leave such a link where the
// answer belongs would have the judge's file judged as theirs.
class InheritedDescriptors {
public:
    // Looks at every descriptor open now. Called before the program opens a file of its
    // own, and after the closed standard streams are filled, for listing takes a descriptor.
    static InheritedDescriptors of_this_process();

    // Whether the file open on `fd` is one of them, whatever name it was opened by.
    bool hold_file_of(int fd) const;

private:
    struct FileId {
        unsigned long long device;
        unsigned long long inode;
    };

    void add(int fd);

    std::vector<FileId> files_;
};

// The contestant's answer at `path`, opened as FileSource::open opens it, and refused as
// unreadable when it is one of the files `judges` holds.
std::variant<FileSource, ReadFailure> open_answer(const char* path,
                                                  const InheritedDescriptors& judges);

// Whether two open files are the same file, whatever names they were opened by.
bool same_file(const FileSource& one, const FileSource& other);

}  // namespace dovu
