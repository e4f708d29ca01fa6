#pragma once

#include <variant>
#include <vector>

#include "file_source.hpp"

namespace dovu {

// A file, whatever name or descriptor it is reached by.
struct FileId {
    unsigned long long device;
    unsigned long long inode;
    bool operator==(const FileId& other) const {
        return device == other.device && inode == other.inode;
    }
};

// The files open on the descriptors this program was started with: the judge's own, such
// as a jury answer redirected to standard input or left open by mistake. A link to
// /dev/stdin or /proc/self/fd/N leads to them, and whoever can leave such a link where the
// answer belongs would have the judge's file judged as theirs.
class InheritedDescriptors {
public:
    // Looks at every descriptor open now. Called before the program opens a file of its
    // own, and after the closed standard streams are filled, for listing takes a descriptor.
    static InheritedDescriptors of_this_process();

    // Whether `file`, opened at `path`, is one of them reached through a link. A judge may
    // hold the contestant's output open itself, and then `path` names that very file.
    bool lead_to(const char* path, const FileSource& file) const;

private:
    std::vector<FileId> files_;
};

// The contestant's answer at `path`, opened as FileSource::open opens it, and refused as
// unreadable when it is one of the files `judges` holds, reached through a link.
std::variant<FileSource, ReadFailure> open_answer(const char* path,
                                                  const InheritedDescriptors& judges);

// Whether two open files are the same file, whatever names they were opened by.
bool same_file(const FileSource& one, const FileSource& other);

}  // namespace dovu
