#include "inherited_descriptors.hpp"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

#include <cstdlib>

namespace dovu {

#ifdef _WIN32

// Windows has no links into a process's descriptors.
InheritedDescriptors InheritedDescriptors::of_this_process() {
    return {};
}

bool InheritedDescriptors::hold_file_of(int) const {
    return false;
}

bool same_file(const FileSource&, const FileSource&) {
    return false;
}

#else

namespace {

// Where the descriptors are looked at one by one when they cannot be listed (no /proc, or
// no descriptor to spare): a judge's leaked descriptors are low ones, and each look costs a
// system call.
constexpr int descriptors_looked_at = 1024;

}  // namespace

InheritedDescriptors InheritedDescriptors::of_this_process() {
    InheritedDescriptors inherited;
    DIR* listing = ::opendir("/proc/self/fd");
    if (listing == nullptr) {
        for (int fd = 0; fd < descriptors_looked_at; ++fd) {
            inherited.add(fd);
        }
        return inherited;
    }
    const int own = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && fd != own) {
            inherited.add(static_cast<int>(fd));
        }
    }
    ::closedir(listing);
    return inherited;
}

void InheritedDescriptors::add(int fd) {
    struct stat info {};
    // Only a regular file is ever opened as an answer, so the rest need no keeping.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        files_.push_back({static_cast<unsigned long long>(info.st_dev),
                          static_cast<unsigned long long>(info.st_ino)});
    }
}

bool InheritedDescriptors::hold_file_of(int fd) const {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    for (const FileId& file : files_) {
        if (file.device == static_cast<unsigned long long>(info.st_dev) &&
            file.inode == static_cast<unsigned long long>(info.st_ino)) {
            return true;
        }
    }
    return false;
}

bool same_file(const FileSource& one, const FileSource& other) {
    struct stat one_info {};
    struct stat other_info {};
    return ::fstat(one.descriptor(), &one_info) == 0 &&
           ::fstat(other.descriptor(), &other_info) == 0 && one_info.st_dev == other_info.st_dev &&
           one_info.st_ino == other_info.st_ino;
}

#endif

std::variant<FileSource, ReadFailure> open_answer(const char* path,
                                                  const InheritedDescriptors& judges) {
    auto opened = FileSource::open(path);
    if (const auto* file = std::get_if<FileSource>(&opened);
        file != nullptr && judges.hold_file_of(file->descriptor())) {
        return ReadFailure{ReadFailure::Cause::unreadable_file, "A file the judge holds open"};
    }
    return opened;
}

}  // namespace dovu
