# What Debian asks of the package beyond the programs: the copyright in its machine-readable
# form, the changelog, a maintainer and a description (docs/install.md).

set(DOVU_PACKAGE_MAINTAINER "The dovu checker authors <dovu@example.org>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")

set(debian_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
set(debian_out ${PROJECT_BINARY_DIR}/debian)

# The changelog's newest entry is this release: a package whose changelog lags misleads.
file(STRINGS ${debian_dir}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^dovu \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog does not begin with release "
                        "${PROJECT_VERSION}: ${changelog_top}")
endif()

# The copyright file holds LICENSE from the line after its copyright, indented as the
# format wants, blank lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(DOVU_LICENSE_TEXT)
foreach(line IN LISTS license_lines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
        set(DOVU_COPYRIGHT ${CMAKE_MATCH_1})
    elseif(DOVU_COPYRIGHT AND (DOVU_LICENSE_TEXT OR NOT line STREQUAL ""))
        if(line STREQUAL "")
            set(line ".")
        endif()
        string(APPEND DOVU_LICENSE_TEXT "\n ${line}")
    endif()
endforeach()
string(SUBSTRING "${DOVU_LICENSE_TEXT}" 1 -1 DOVU_LICENSE_TEXT)
configure_file(${debian_dir}/copyright.in ${debian_out}/copyright @ONLY)

find_program(GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT ${debian_out}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${debian_dir}/changelog ${debian_out}/changelog
    COMMAND ${GZIP} -9nf ${debian_out}/changelog
    DEPENDS ${debian_dir}/changelog
    VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_out}/changelog.gz)
install(FILES ${debian_out}/copyright ${debian_out}/changelog.gz DESTINATION share/doc/dovu)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DOVU_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION
    "The checker of the contest task dovu, a system of difference constraints
value[a] - value[b] <= c over N variables, answered by N integers that satisfy
every constraint and include a 0, or by NO SOLUTION. The checker decides by
itself whether the task has a solution and prints one verdict.

checker-testlib, checker-icpc and checker-cms judge the same way under the
protocols of testlib (Polygon, Codeforces-style systems, ejudge, DMOJ), of the
ICPC problem package format (Kattis, DOMjudge, BAPCtools) and of CMS.

The jury's tools give the rest of a contest with the task: dovu-solve answers
a task, dovu-validate checks a test, dovu-gen writes tests and dovu-package
writes problem packages and the one-file sources that judge systems compile.")
