# cmake -DROOT=<dir> -DGENERATED_ROOT=<dir> -DLIST=<file> -DOUTPUT=<file.cpp> -P embed_files.cmake
#
# Writes OUTPUT, a C++ source that holds as text the files LIST names, one a line, relative
# to ROOT, for a program that writes them out again wherever it is installed. A file the
# build wrote is read from GENERATED_ROOT under the same path.
file(STRINGS "${LIST}" files)
set(entries "")
foreach(file IN LISTS files)
    if(EXISTS "${GENERATED_ROOT}/${file}")
        file(READ "${GENERATED_ROOT}/${file}" text)
    else()
        file(READ "${ROOT}/${file}" text)
    endif()
    string(APPEND entries "    {\"${file}\"sv, R\"embedded(${text})embedded\"sv},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Written by cmake/embed_files.cmake from the files of the repository.
#include \"embedded_files.hpp\"

namespace dovu {
namespace {

// Each literal's length is the compiler's to know: counted in a constant expression, the
// texts would exceed what clang evaluates.
using namespace std::string_view_literals;

constexpr EmbeddedFile files[] = {
${entries}};

}  // namespace

std::span<const EmbeddedFile> embedded_files() {
    return files;
}

}  // namespace dovu
")
