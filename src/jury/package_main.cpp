// dovu-package DIR [--format icpc|2025-09] [--license LICENSE] [--rights-owner OWNER]
//              [--max-n N] [--max-m M] [--max-abs-c C] [--time-limit SECONDS]
// dovu-package --input-validator DIR | --output-validator DIR | --submissions DIR
// dovu-package --testlib-checker FILE | --testlib-generator FILE
// dovu-package --testlib-validator FILE [--max-n N] [--max-m M] [--max-abs-c C]
// dovu-package --version
//
// Writes a complete problem package for this task into DIR, which must be missing or
// empty, in the ICPC problem package format (Kattis, DOMjudge, BAPCtools): problem.yaml
// with a fresh uuid and custom validation, the statement in LaTeX, the sample and secret
// tests of the default plan with their jury answers, the input and output validators as
// sources that the judge system builds, a reference solution and two wrong ones. --format
// 2025-09 lays it out in that version of the format, which BAPCtools reads; by default it is
// the legacy version. --license (one the format knows) and --rights-owner fill in the two
// fields the setter chooses. The limits options, as dovu-validate takes them, set the limits of
// the contest, and the statement, the input validator's flags, the tests and the submissions
// follow from them; by default they are the contest's N and M and the 32 bits of bounds the
// checker reads. --time-limit gives the time limit in whole seconds, 1 by default, where
// each format and DOMjudge read it. For a package made some other way, the options write one part
// of it into DIR: a validator's sources side by side with the script that builds them, or
// the submissions' folders. --testlib-checker, --testlib-validator and --testlib-generator
// write checker-testlib, validator-testlib and generator-testlib as one source file each
// that a bare `g++ -O2 FILE` builds, for the systems that compile a single file a program.
// The validator's limits options, as dovu-validate takes them, are written into its file,
// since Polygon runs a validator with none.
//
// Exit status: 0 when it was written; 1 when it could not be; 2 on bad arguments.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "limit_options.hpp"
#include "package_settings.hpp"
#include "standard_streams.hpp"
#include "version.hpp"
#include "write_package.hpp"

namespace {

constexpr const char* usage =
    "usage: dovu-package DIR [--format icpc|2025-09] [--license LICENSE] [--rights-owner OWNER]\n"
    "                        [--max-n N] [--max-m M] [--max-abs-c C] [--time-limit SECONDS]\n"
    "                                                 a complete ICPC problem package\n"
    "       dovu-package --input-validator DIR        dovu-validate as sources, with build\n"
    "       dovu-package --output-validator DIR       checker-icpc as sources, with build\n"
    "       dovu-package --submissions DIR            accepted/ and wrong_answer/\n"
    "       dovu-package --testlib-checker FILE       checker-testlib as one source file\n"
    "       dovu-package --testlib-validator FILE [--max-n N] [--max-m M] [--max-abs-c C]\n"
    "                                                 validator-testlib as one source file\n"
    "       dovu-package --testlib-generator FILE     generator-testlib as one source file\n";

struct Part {
    std::string_view option;
    std::string_view folder;  // within a complete package
};

struct SingleSource {
    std::string_view option;
    std::string_view main;
};

constexpr SingleSource single_sources[] = {
    {"--testlib-checker", "src/checker/testlib_main.cpp"},
    {"--testlib-generator", "src/jury/testlib_generator_main.cpp"},
};

constexpr Part parts[] = {
    {"--input-validator", "input_validators/dovu/"},
    {"--output-validator", "output_validators/dovu/"},
    {"--submissions", "submissions/"},
};

// --testlib-validator FILE and limits options, checked as dovu-validate checks them.
std::optional<std::string> write_testlib_validator(int argc, char** argv) {
    std::vector<std::string> limits;
    dovu::InputLimits checked;
    for (int i = 3; i < argc; i += 2) {
        if (i + 1 >= argc || !dovu::take_limit_option(argv[i], argv[i + 1], checked)) {
            return std::nullopt;
        }
        limits.insert(limits.end(), {argv[i], argv[i + 1]});
    }
    return dovu::write_testlib_validator(argv[2], limits);
}

// The settings of a complete package from the options after DIR, each given at most once;
// nothing when they are not such options, after saying why when the values are wrong.
std::optional<dovu::PackageSettings> package_settings(int argc, char** argv) {
    dovu::PackageSettings settings;
    bool format_given = false;
    bool time_limit_given = false;
    std::vector<std::string_view> limits_given;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        const bool limit_given =
            std::find(limits_given.begin(), limits_given.end(), option) != limits_given.end();
        if (!limit_given && dovu::take_limit_option(option, value, settings.limits)) {
            limits_given.push_back(option);
        } else if (option == "--format" && !format_given) {
            const std::optional<dovu::PackageFormat> format = dovu::package_format_named(value);
            if (!format) {
                return std::nullopt;
            }
            settings.format = *format;
            format_given = true;
        } else if (option == "--time-limit" && !time_limit_given) {
            const std::string_view text = value;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(),
                                                      settings.time_limit_seconds);
            if (error != std::errc() || end != text.data() + text.size()) {
                return std::nullopt;
            }
            time_limit_given = true;
        } else if (option == "--license" && !settings.license) {
            settings.license = value;
        } else if (option == "--rights-owner" && !settings.rights_owner) {
            settings.rights_owner = value;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 != 0) {
        return std::nullopt;
    }
    if (const std::optional<std::string> fault = dovu::settings_fault(settings)) {
        std::fprintf(stderr, "dovu-package: %s\n", fault->c_str());
        return std::nullopt;
    }
    return settings;
}

// Writes what the arguments ask for: why it could not, or nothing; no value when they ask
// for nothing this program writes.
std::optional<std::string> write(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc > 1 && !first.starts_with("--")) {
        const std::optional<dovu::PackageSettings> settings = package_settings(argc, argv);
        return settings ? std::optional(dovu::write_package(argv[1], *settings)) : std::nullopt;
    }
    if (first == "--testlib-validator" && argc >= 3) {
        return write_testlib_validator(argc, argv);
    }
    if (argc != 3) {
        return std::nullopt;
    }
    for (const auto& [option, main] : single_sources) {
        if (first == option) {
            return dovu::write_single_source(main, argv[2]);
        }
    }
    for (const auto& [option, folder] : parts) {
        if (first == option) {
            return dovu::write_package_folder(folder, argv[2]);
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "dovu-package: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("dovu-package");
    }
    try {
        const std::optional<std::string> error = write(argc, argv);
        if (!error) {
            std::fputs(usage, stderr);
            return 2;
        }
        if (!error->empty()) {
            std::fprintf(stderr, "dovu-package: %s\n", error->c_str());
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "dovu-package: out of memory\n");
        return 1;
    }
    return 0;
}
