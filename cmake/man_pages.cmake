# A manual page for each installed program, made by help2man from the program's --help, so
# that the page and the usage are one text. Without help2man the build goes on without them.

# What each program is, for the page's NAME line.
set(man_page_names
    "checker|judge an answer to the dovu task in the current directory"
    "checker-testlib|judge an answer to the dovu task under the testlib checker protocol"
    "checker-icpc|judge an answer to the dovu task as an ICPC output validator"
    "checker-cms|judge an answer to the dovu task under the CMS checker protocol"
    "dovu-solve|write the jury's answer to a dovu task"
    "dovu-validate|check that a dovu test keeps to the task's format and limits"
    "dovu-gen|write a dovu test of a family, with its jury answer"
    "dovu-package|write a problem package for the dovu task, or one part of it")

find_program(HELP2MAN help2man)
find_program(GZIP gzip)
set(DOVU_MAN_PAGES OFF)
if(NOT HELP2MAN OR NOT GZIP)
    message(STATUS "help2man or gzip is missing: the manual pages are not made")
    return()
endif()
set(DOVU_MAN_PAGES ON)

set(man_dir ${PROJECT_BINARY_DIR}/man)
set(man_pages)
foreach(entry IN LISTS man_page_names)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 program)
    list(GET entry 1 name)
    set(page ${man_dir}/${program}.1)
    # The version is the release alone; the commit stays with --version.
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
        COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1
            --version-string=${PROJECT_VERSION} --name=${name} --output=${page}
            $<TARGET_FILE:${program}>
        COMMAND ${GZIP} -9nf ${page}
        DEPENDS ${program}
        VERBATIM)
    list(APPEND man_pages ${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION share/man/man1)
