#include "inherited_descriptors.hpp"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace dovu {

#ifdef _WIN32

// Windows has no links into a process's descriptors.
InheritedDescriptors InheritedDescriptors::of_this_process() {
    return {};
}

bool InheritedDescriptors::lead_to(const char*, const FileSource&) const {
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

// Regular files only: no other kind is ever opened to be judged.
std::optional<FileId> id_of(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileId{static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino)};
}

std::optional<FileId> id_of_descriptor(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? id_of(info) : std::nullopt;
}

}  // namespace

InheritedDescriptors InheritedDescriptors::of_this_process() {
    InheritedDescriptors inherited;
    const auto add = [&inherited](int fd) {
        if (const auto id = id_of_descriptor(fd)) {
            inherited.files_.push_back(*id);
        }
    };
    DIR* listing = ::opendir("/proc/self/fd");
    if (listing == nullptr) {
        for (int fd = 0; fd < descriptors_looked_at; ++fd) {
            add(fd);
        }
        return inherited;
    }
    const int own = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && fd != own) {
            add(static_cast<int>(fd));
        }
    }
    ::closedir(listing);
    return inherited;
}

bool InheritedDescriptors::lead_to(const char* path, const FileSource& file) const {
    const auto opened = id_of_descriptor(file.descriptor());
    if (!opened || std::find(files_.begin(), files_.end(), *opened) == files_.end()) {
        return false;
    }
    // Not through a link when the name is itself the file.
    struct stat named {};
    const auto at_name = ::lstat(path, &named) == 0 ? id_of(named) : std::nullopt;
    return !at_name || !(*at_name == *opened);
}

bool same_file(const FileSource& one, const FileSource& other) {
    const auto one_id = id_of_descriptor(one.descriptor());
    const auto other_id = id_of_descriptor(other.descriptor());
    return one_id && other_id && *one_id == *other_id;
}

#endif

std::variant<FileSource, ReadFailure> open_answer(const char* path,
                                                  const InheritedDescriptors& judges) {
    auto opened = FileSource::open(path);
    if (const auto* file = std::get_if<FileSource>(&opened);
        file != nullptr && judges.lead_to(path, *file)) {
        return ReadFailure{ReadFailure::Cause::unreadable_file, "A file the judge holds open"};
    }
    return opened;
}

}  // namespace dovu
