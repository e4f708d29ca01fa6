#pragma once

#include <variant>

#include "file_source.hpp"

namespace dovu {

// The contestant's answer at `path`, opened as FileSource::open opens a file but by a rule
// the kernel keeps: a contestant can leave links where the answer belongs, and must not
// reach the judge's files through them. So
// - no magic link of /proc is followed anywhere on the way (`/dev/stdin`, `/proc/*/fd/*`,
//   `/proc/*/cwd`, `/proc/*/root`), as they hand over a file the judge holds open or a
//   directory of the judge's;
// - the answer's own name, where it is a link, leads only beneath the directory that holds
//   it: no absolute target, no `..` above that directory.
// A refused answer is an unreadable file; a machine that fails on the way is a machine fault.
// On Windows, which has neither kind of link, this is FileSource::open.
std::variant<FileSource, ReadFailure> open_answer(const char* path);

#if !defined(_WIN32)
// The same rule kept by following each name in turn, where the kernel cannot resolve a path
// by such rules itself (before Linux 5.6, or a sandbox that refuses openat2); open_answer
// falls back on it there.
std::variant<FileSource, ReadFailure> open_answer_name_by_name(const char* path);
#endif

}  // namespace dovu
